#include "About.h"

TAboutForm *AboutForm = nullptr;

TAboutForm::TAboutForm(QWidget *parent)
    : forms::Form(parent)
{
    resize(242, 153);
    designLoaded();
}
