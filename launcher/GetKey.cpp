#include "launcher/GetKey.h"

#include "forms/virtualkeys.h"

TGetKeyForm *GetKeyForm = nullptr;

TGetKeyForm::TGetKeyForm(QWidget *parent)
    : forms::Form(parent)
{
    setupUi(this);
    designLoaded();
}

bool TGetKeyForm::isAcceptedKey(int key)
{
    return (key >= forms::vk::Key0 && key <= forms::vk::Key9)
            || (key >= forms::vk::KeyA && key <= forms::vk::KeyZ);
}

void TGetKeyForm::FormKeyDown(int key)
{
    // Keypad digits, function keys and every other key cancel: only keys that stand for
    // themselves in a bind line are accepted.
    if (isAcceptedKey(key)) {
        NewKey = char(key);
        setModalResult(forms::mrOk);
    } else {
        setModalResult(forms::mrCancel);
    }
}
