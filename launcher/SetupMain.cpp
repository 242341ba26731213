#include "launcher/SetupMain.h"

#include "launcher/About.h"
#include "launcher/SetupSub.h"
#include "launcher/pointer.h"
#include "forms/shell.h"

#include <stdexcept>

TVantorixSetupMain *VantorixSetupMain = nullptr;

TVantorixSetupMain::TVantorixSetupMain(QWidget *parent)
    : forms::Form(parent)
{
    setupUi(this);
    designLoaded();
    BackgroundShape = new forms::FormShaper(this, Background, Background->pixmap().toImage());
    Choice3dfx->setFocus();

    bind(Go, &forms::ClickRegion::clicked, &TVantorixSetupMain::GoClick);
    bind(CloseSetup, &forms::ClickRegion::clicked, &TVantorixSetupMain::CloseSetupClick);
    bind(Setup, &forms::ClickRegion::clicked, &TVantorixSetupMain::SetupClick);
    bind(AboutLabel, &forms::ClickLabel::clicked, &TVantorixSetupMain::AboutLabelClick);
    bind(VerLabel, &forms::ClickLabel::clicked, &TVantorixSetupMain::AboutLabelClick);
}

void TVantorixSetupMain::FormShow()
{
    launcher::registerPointerCursor();
    const QCursor pointer = forms::Application::instance()->cursor(launcher::pointerCursor);
    Setup->setCursor(pointer);
    Go->setCursor(pointer);
    CloseSetup->setCursor(pointer);
    AboutLabel->setCursor(pointer);
    VerLabel->setText(QStringLiteral("Ver " VANTORIX_VERSION));
}

QString TVantorixSetupMain::gameBatchFile() const
{
    return Choice3dfx->isChecked() ? QStringLiteral("3dfxrun.bat") : QStringLiteral("decafrun.bat");
}

void TVantorixSetupMain::GoClick()
{
    const QString file = gameBatchFile();
    // A batch file that is missing or that the shell will not open is reported, and the
    // launcher stays open so the player can pick the other mode or leave.
    if (!forms::Shell::open(file))
        throw std::runtime_error("Cannot open file " + file.toStdString());
    close();
}

void TVantorixSetupMain::CloseSetupClick()
{
    close();
}

void TVantorixSetupMain::SetupClick()
{
    SetupSubForm->showModal();
}

void TVantorixSetupMain::AboutLabelClick()
{
    AboutForm->showModal();
}
