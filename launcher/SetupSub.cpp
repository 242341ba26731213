#include "SetupSub.h"

TSetupSubForm *SetupSubForm = nullptr;

TSetupSubForm::TSetupSubForm(QWidget *parent)
    : forms::Form(parent)
{
    resize(550, 250);
    designLoaded();
}
