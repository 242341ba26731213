#pragma once

#include "forms/form.h"
#include "ui_Main3.h"

// The last promotional screen, shown modally by the second. A click on the picture or a
// typed key ends its modal state, and with it the program.
class TSplash3 : public forms::Form, private Ui::TSplash3
{
    Q_OBJECT

public:
    explicit TSplash3(QWidget *parent = nullptr);

protected:
    void FormShow() override;
    void FormKeyPress(char key) override;

private:
    void Image1Click();
};

extern TSplash3 *Splash3;
