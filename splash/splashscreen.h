// SPDX-License-Identifier: MIT
#pragma once

#include "forms/form.h"

#include <QPointer>

#include <memory>

namespace Ui {
class TSplashScreen;
}

// One promotional screen. A click on the picture or a typed key hands over to the next
// screen, if there is one, and waits for it; then the screen ends: a screen shown modally
// ends its modal state, the first screen closes, which ends the program.
class TSplashScreen : public forms::Form
{
    Q_OBJECT

public:
    // name: the window's name ("Splash1"), which is also its caption; picture: the resource
    // shown, decoded when the screen is first shown; next: the screen that comes after.
    TSplashScreen(const QString &name, const QString &picture, QWidget *parent = nullptr);
    ~TSplashScreen() override;

    void setNext(TSplashScreen *next) { m_next = next; }
    TSplashScreen *next() const { return m_next; }

protected:
    void FormShow() override;
    void FormKeyPress(char key) override;

private:
    void Image1Click();

    std::unique_ptr<Ui::TSplashScreen> ui;
    QString m_picture;
    QPointer<TSplashScreen> m_next;
};
