// SPDX-License-Identifier: MIT
#pragma once

#include "forms/form.h"

#include <memory>

namespace Ui {
class TGetKeyForm;
}

// The small dialog that asks for one key press: a digit or letter key is accepted and
// handed back in NewKey (result 1); any other key cancels (result 2).
class TGetKeyForm : public forms::Form
{
    Q_OBJECT

public:
    explicit TGetKeyForm(QWidget *parent = nullptr);
    ~TGetKeyForm() override;

    // The accepted key; meaningful after the dialog ended with result 1.
    char NewKey = 0;

    // Digit keys give "0" to "9", letter keys upper-case "A" to "Z".
    static bool isAcceptedKey(int key);

protected:
    void FormKeyDown(int key) override;

private:
    std::unique_ptr<Ui::TGetKeyForm> ui;
};
