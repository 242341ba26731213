#include "splash/Main3.h"

#include "splash/entry.h"

TSplash3 *Splash3 = nullptr;

TSplash3::TSplash3(QWidget *parent)
    : forms::Form(parent)
{
    setupUi(this);
    designLoaded();

    bind(Image1, &forms::ClickLabel::clicked, &TSplash3::Image1Click);
}

void TSplash3::FormShow()
{
    // Decoded when first needed: a screen the player never reaches costs nothing.
    if (Image1->pixmap().isNull())
        Image1->setPixmap(splash::picture(QStringLiteral(":/splash/splash3.png")));
}

void TSplash3::FormKeyPress(char key)
{
    Q_UNUSED(key);
    Image1Click();
}

void TSplash3::Image1Click()
{
    setModalResult(forms::mrOk);
}
