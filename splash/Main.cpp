#include "splash/Main.h"

#include "splash/Main2.h"
#include "splash/entry.h"

TSplash1 *Splash1 = nullptr;

TSplash1::TSplash1(QWidget *parent)
    : forms::Form(parent)
{
    setupUi(this);
    designLoaded();

    bind(Image1, &forms::ClickLabel::clicked, &TSplash1::Image1Click);
}

void TSplash1::FormShow()
{
    // Each screen decodes its picture when first shown, so start-up decodes only this one.
    if (Image1->pixmap().isNull())
        Image1->setPixmap(splash::picture(QStringLiteral(":/splash/splash1.png")));
}

void TSplash1::FormKeyPress(char key)
{
    Q_UNUSED(key);
    Image1Click();
}

void TSplash1::Image1Click()
{
    // Only one screen is ever on view: this one goes before the next one comes.
    hide();
    // Returns once the later screens are done, whether clicked through or closed.
    Splash2->showModal();
    // Closing the main window, hidden as it is, ends the program.
    close();
}
