// SPDX-License-Identifier: MIT
#include "splash/entry.h"

#include "splash/splashscreen.h"

namespace splash {

std::unique_ptr<TSplashScreen> createScreens()
{
    auto splash1 = std::make_unique<TSplashScreen>(QStringLiteral("Splash1"),
                                                   QStringLiteral(":/splash/splash1.bmp"));
    // Set on the first screen alone: Qt passes a style sheet down to child widgets, and the later
    // screens descend from this one.
    splash1->setStyleSheet(forms::styleSheet(QStringLiteral(":/splash.qss")));
    auto *splash2 = new TSplashScreen(QStringLiteral("Splash2"),
                                      QStringLiteral(":/splash/splash2.bmp"), splash1.get());
    auto *splash3 = new TSplashScreen(QStringLiteral("Splash3"),
                                      QStringLiteral(":/splash/splash3.bmp"), splash2);
    // Parentage settles only lifetime; these links settle what a click opens. The third gets none,
    // so its click just ends it.
    splash1->setNext(splash2);
    splash2->setNext(splash3);
    return splash1;
}

int run(int argc, char **argv)
{
    // createScreens is passed uncalled, since widgets need an application object first.
    return forms::runProgram(argc, argv, QString::fromUtf8(applicationTitle), createScreens);
}

} // namespace splash
