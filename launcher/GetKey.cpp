// SPDX-License-Identifier: MIT
#include "launcher/GetKey.h"

#include "forms/virtualkeys.h"
#include "ui_GetKey.h"

TGetKeyForm::TGetKeyForm(QWidget *parent)
    : forms::Form(parent)
    , ui(std::make_unique<Ui::TGetKeyForm>())
{
    ui->setupUi(this);
    designLoaded();
}

TGetKeyForm::~TGetKeyForm() = default;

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
        done(forms::mrOk);
    } else {
        done(forms::mrCancel);
    }
}
