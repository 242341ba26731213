#pragma once

#include "forms/form.h"
#include "ui_About.h"

// The about window: the maker, the game and its credits rolling upward in a box. OK or
// Escape close it; the credits start again from below the box each time it opens.
class TAboutForm : public forms::Form, private Ui::TAboutForm
{
    Q_OBJECT

public:
    explicit TAboutForm(QWidget *parent = nullptr);

protected:
    void FormShow() override;
    void FormKeyDown(int key) override;

private:
    void OKLabelClick();
};

extern TAboutForm *AboutForm;
