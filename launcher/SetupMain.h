#pragma once

#include "forms/form.h"
#include "forms/formshaper.h"
#include "ui_SetupMain.h"

// The launcher's main window: a shaped panel of art where the player picks the graphics
// mode, opens the key setup or the about window, starts the game or leaves.
class TVantorixSetupMain : public forms::Form, private Ui::TVantorixSetupMain
{
    Q_OBJECT

public:
    explicit TVantorixSetupMain(QWidget *parent = nullptr);

    // The batch file that starts the game in the chosen graphics mode.
    QString gameBatchFile() const;

protected:
    void FormShow() override;

private:
    void GoClick();
    void CloseSetupClick();
    void SetupClick();
    void AboutLabelClick();

    forms::FormShaper *BackgroundShape = nullptr;
};

extern TVantorixSetupMain *VantorixSetupMain;
