// SPDX-License-Identifier: MIT
#pragma once

#include "forms/form.h"

#include <memory>

namespace Ui {
class TVantorixSetupMain;
}
class TAboutForm;
class TSetupSubForm;

// The launcher's main window: a shaped panel of art where the player picks the graphics
// mode, opens the key setup or the about window, starts the game or leaves. It owns the
// windows it opens, built when first needed.
class TVantorixSetupMain : public forms::Form
{
    Q_OBJECT

public:
    explicit TVantorixSetupMain(QWidget *parent = nullptr);
    ~TVantorixSetupMain() override;

    // The batch file that starts the game in the chosen graphics mode.
    QString gameBatchFile() const;

    TSetupSubForm *setupForm();
    TAboutForm *aboutForm();

protected:
    void FormShow() override;

private:
    void GoClick();
    void CloseSetupClick();
    void SetupClick();
    void AboutLabelClick();

    std::unique_ptr<Ui::TVantorixSetupMain> ui;
    TSetupSubForm *m_setupForm = nullptr;
    TAboutForm *m_aboutForm = nullptr;
    // True from a click on Start until it is known whether the game got going.
    bool m_starting = false;
};
