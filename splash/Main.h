#pragma once

#include "forms/form.h"
#include "ui_Main.h"

// The first promotional screen and the splash program's main window. A click on the
// picture or a typed key hands over to the second screen; when that one is done, this
// window closes and the program ends.
class TSplash1 : public forms::Form, private Ui::TSplash1
{
    Q_OBJECT

public:
    explicit TSplash1(QWidget *parent = nullptr);

protected:
    void FormShow() override;
    void FormKeyPress(char key) override;

private:
    void Image1Click();
};

extern TSplash1 *Splash1;
