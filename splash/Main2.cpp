/*
 * Shows the second picture and, on a click or a key, runs Splash3 in its place before ending its
 * own modal state; Splash3 must have been created by then.
 */
#include "splash/Main2.h"

#include "splash/Main3.h"
#include "splash/entry.h"

TSplash2 *Splash2 = nullptr;

TSplash2::TSplash2(QWidget *parent)
    : forms::Form(parent)
{
    setupUi(this);
    designLoaded();

    bind(Image1, &forms::ClickLabel::clicked, &TSplash2::Image1Click);
}

void TSplash2::FormShow()
{
    // Decoded when first needed: a screen the player never reaches costs nothing.
    if (Image1->pixmap().isNull())
        Image1->setPixmap(splash::picture(QStringLiteral(":/splash/splash2.png")));
}

void TSplash2::FormKeyPress(char key)
{
    Q_UNUSED(key);
    Image1Click();
}

void TSplash2::Image1Click()
{
    hide();
    Splash3->showModal();
    // Set last, so the first screen resumes only after the third is done.
    setModalResult(forms::mrOk);
}
