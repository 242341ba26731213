// SPDX-License-Identifier: MIT
#pragma once

#include "forms/form.h"

#include <memory>

namespace Ui {
class TAboutForm;
}

// The about window: the maker, the game and its credits rolling upward in a box. OK or
// Escape close it; the credits start again from below the box each time it opens, and
// stand still, costing nothing, while it is closed.
class TAboutForm : public forms::Form
{
    Q_OBJECT

public:
    explicit TAboutForm(QWidget *parent = nullptr);
    ~TAboutForm() override;

protected:
    void FormShow() override;
    void FormKeyDown(int key) override;

private:
    void OKLabelClick();

    std::unique_ptr<Ui::TAboutForm> ui;
};
