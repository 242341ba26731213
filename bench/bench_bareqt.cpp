// SPDX-License-Identifier: MIT
// The baselines for bench/startup.py: the least a Qt Widgets program does to put a window on
// the screen. One empty, borderless 640 x 480 window titled "BareQt"; with --label, the
// same window titled "BareQtLabel" showing one line of text, the least a program that shows
// text does (its first frame loads a font). Shown until the program is killed or the window
// is closed.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const bool withLabel = argc > 1 && qstrcmp(argv[1], "--label") == 0;
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(withLabel ? QStringLiteral("BareQtLabel") : QStringLiteral("BareQt"));
    window.setFixedSize(640, 480);
    if (withLabel) {
        auto *label = new QLabel(QStringLiteral("Vantorix"), &window);
        label->move(8, 8);
    }
    window.show();
    return app.exec();
}
