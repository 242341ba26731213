// SPDX-License-Identifier: MIT
#include "splash/splashscreen.h"

#include "ui_splashscreen.h"

#include <QPixmap>

TSplashScreen::TSplashScreen(const QString &name, const QString &picture, QWidget *parent)
    : forms::Form(parent)
    , ui(std::make_unique<Ui::TSplashScreen>())
    , m_picture(picture)
{
    ui->setupUi(this);
    designLoaded();
    setObjectName(name);
    setWindowTitle(name);
    connect(ui->Image1, &forms::ClickLabel::clicked, this, &TSplashScreen::Image1Click);
}

TSplashScreen::~TSplashScreen() = default;

void TSplashScreen::FormShow()
{
    // Each screen decodes its picture when first shown, so start-up decodes only the first.
    if (!ui->Image1->pixmap().isNull())
        return;
    const QPixmap pixmap(m_picture);
    if (pixmap.isNull())
        forms::showError(this, tr("Cannot load picture %1").arg(m_picture));
    ui->Image1->setPixmap(pixmap);
}

void TSplashScreen::FormKeyPress(char key)
{
    Q_UNUSED(key);
    Image1Click();
}

void TSplashScreen::Image1Click()
{
    if (m_next) {
        // Only one screen is ever on view: this one goes before the next one comes. The
        // call returns once the later screens are done, whether clicked through or closed.
        hide();
        m_next->exec();
    }
    // A screen shown modally ends its modal state; the first screen, the main window,
    // closes (hidden as it may be), which ends the program.
    if (isModal())
        done(forms::mrOk);
    else
        close();
}
