#pragma once

#include "forms/form.h"
#include "ui_Main2.h"

// The second promotional screen, shown modally by the first. A click on the picture or a
// typed key hands over to the third screen; when that one is done, this screen's modal
// state ends.
class TSplash2 : public forms::Form, private Ui::TSplash2
{
    Q_OBJECT

public:
    explicit TSplash2(QWidget *parent = nullptr);

protected:
    void FormShow() override;
    void FormKeyPress(char key) override;

private:
    void Image1Click();
};

extern TSplash2 *Splash2;
