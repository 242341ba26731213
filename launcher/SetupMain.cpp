// SPDX-License-Identifier: MIT
#include "launcher/SetupMain.h"

#include "core/batchfile.h"
#include "core/gamefiles.h"
#include "forms/formshaper.h"
#include "launcher/About.h"
#include "launcher/SetupSub.h"
#include "launcher/pointer.h"
#include "programfacts.h"
#include "ui_SetupMain.h"

#include <QApplication>

TVantorixSetupMain::TVantorixSetupMain(QWidget *parent)
    : forms::Form(parent)
    , ui(std::make_unique<Ui::TVantorixSetupMain>())
{
    // The launcher's look; the windows this one opens are its children and take it too.
    setStyleSheet(forms::styleSheet(QStringLiteral(":/launcher.qss")));
    ui->setupUi(this);
    designLoaded();
    new forms::FormShaper(this, ui->Background, ui->Background->pixmap().toImage());
    ui->Choice3dfx->setFocus();

    connect(ui->Go, &forms::ClickLabel::clicked, this, &TVantorixSetupMain::GoClick);
    connect(ui->CloseSetup, &forms::ClickLabel::clicked, this,
            &TVantorixSetupMain::CloseSetupClick);
    connect(ui->Setup, &forms::ClickLabel::clicked, this, &TVantorixSetupMain::SetupClick);
    connect(ui->AboutLabel, &forms::ClickLabel::clicked, this,
            &TVantorixSetupMain::AboutLabelClick);
    connect(ui->VerLabel, &forms::ClickLabel::clicked, this, &TVantorixSetupMain::AboutLabelClick);
}

TVantorixSetupMain::~TVantorixSetupMain() = default;

TSetupSubForm *TVantorixSetupMain::setupForm()
{
    if (!m_setupForm)
        m_setupForm = new TSetupSubForm(this);
    return m_setupForm;
}

TAboutForm *TVantorixSetupMain::aboutForm()
{
    if (!m_aboutForm)
        m_aboutForm = new TAboutForm(this);
    return m_aboutForm;
}

void TVantorixSetupMain::FormShow()
{
    const QCursor &pointer = launcher::pointerCursor();
    ui->Setup->setCursor(pointer);
    ui->Go->setCursor(pointer);
    ui->CloseSetup->setCursor(pointer);
    ui->AboutLabel->setCursor(pointer);
    ui->VerLabel->setText(tr("Ver %1").arg(QLatin1String(vantorix::version)));
}

QString TVantorixSetupMain::gameBatchFile() const
{
    return QString::fromLatin1(ui->Choice3dfx->isChecked() ? core::batchFile3dfx
                                                           : core::batchFileOther);
}

void TVantorixSetupMain::GoClick()
{
    // While the start is watched, a busy cursor; another click on Start starts nothing.
    if (m_starting)
        return;
    m_starting = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    core::BatchFile::start(gameBatchFile(), this, [this](const core::Result &started) {
        QApplication::restoreOverrideCursor();
        m_starting = false;
        // A game that did not get going is reported, and the launcher stays open so the
        // player can put it right, pick the other mode or leave.
        if (!started) {
            forms::showError(this, started.error);
            return;
        }
        close();
    });
}

void TVantorixSetupMain::CloseSetupClick()
{
    close();
}

void TVantorixSetupMain::SetupClick()
{
    // The launcher closes when the start succeeds: no window opens meanwhile.
    if (m_starting)
        return;
    setupForm()->exec();
}

void TVantorixSetupMain::AboutLabelClick()
{
    if (m_starting)
        return;
    aboutForm()->exec();
}
