#pragma once

#include "form.h"

class TAboutForm : public forms::Form
{
    Q_OBJECT
public:
    explicit TAboutForm(QWidget *parent = nullptr);
};

extern TAboutForm *AboutForm;
