// SPDX-License-Identifier: MIT
// The baselines for bench/startup.py: the least a Qt Widgets program does to put a window on
// the screen. One empty, borderless 640 x 480 window titled "BareQt"; with --label, the
// same window titled "BareQtLabel" showing one line of text, the least a program that shows
// text does (its first frame loads a font). --size WxH gives the window another size. With
// --launcher, titled "BareQtLauncher", the launcher's main window's content in plain Qt: its
// form (the art, the labels, the radio buttons) on a plain frameless dialog, with no style
// sheet and no shape cut from the art. Shown until the program is killed or the window is
// closed.

#include "ui_SetupMain.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    bool withLabel = false;
    QSize size(640, 480);
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--launcher") == 0) {
            QDialog window(nullptr, Qt::Window | Qt::FramelessWindowHint);
            Ui::TVantorixSetupMain ui;
            ui.setupUi(&window);
            window.setWindowTitle(QStringLiteral("BareQtLauncher"));
            window.setFixedSize(window.size());
            ui.VerLabel->setText(QStringLiteral("Ver 1.0.1"));
            window.show();
            return app.exec();
        }
        if (qstrcmp(argv[i], "--label") == 0) {
            withLabel = true;
        } else if (qstrcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            const QList<QByteArray> wh = QByteArray(argv[++i]).split('x');
            if (wh.size() == 2)
                size = QSize(wh[0].toInt(), wh[1].toInt());
        }
    }
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(withLabel ? QStringLiteral("BareQtLabel") : QStringLiteral("BareQt"));
    window.setFixedSize(size);
    if (withLabel) {
        auto *label = new QLabel(QStringLiteral("Vantorix"), &window);
        label->move(8, 8);
    }
    window.show();
    return app.exec();
}
