#include "launcher/SetupMain.h"

#include "forms/batchfile.h"
#include "launcher/About.h"
#include "launcher/SetupSub.h"
#include "launcher/pointer.h"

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
    // A batch file that cannot be started is reported, and the launcher stays open so the
    // player can put it right, pick the other mode or leave.
    const forms::Result result = forms::BatchFile::start(gameBatchFile());
    if (!result)
        throw std::runtime_error(result.error.toStdString());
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
