#pragma once

#include "form.h"

class TSetupSubForm : public forms::Form
{
    Q_OBJECT
public:
    explicit TSetupSubForm(QWidget *parent = nullptr);
};

extern TSetupSubForm *SetupSubForm;
