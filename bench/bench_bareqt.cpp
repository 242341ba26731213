// SPDX-License-Identifier: MIT
// The baselines for bench/startup.py: the least a Qt Widgets program does to put a window on
// the screen. One empty, borderless 640 x 480 window titled "BareQt"; with --label, the
// same window titled "BareQtLabel" showing one line of text, the least a program that shows
// text does (its first frame loads a font). --size WxH gives the window another size. With
// --launcher, titled "BareQtLauncher", the launcher's main window's content in plain Qt: its
// form (the art, the labels, the radio buttons) on a plain frameless dialog, with no style
// sheet and no shape cut from the art. With --launcher-fonts, titled "BareQtLauncherFonts",
// the same with its text in the fonts the launcher's style sheet gives it, set the plain way
// (QWidget::setFont): the launcher cannot draw its text in those fonts sooner than plain Qt
// does. Shown until the program is killed or the window is closed.

#include "programfacts.h"
#include "ui_SetupMain.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

// Gives the controls of the launcher's main window the fonts its style sheet names for them
// ("TVantorixSetupMain > CLASS { font: SIZEpx "FAMILY"; ...}"), read from the launcher's own
// style sheet. A sheet without such rules, or with one for a class the form does not hold,
// ends the program: the floor would draw other fonts.
void setLauncherFonts(QWidget *window)
{
    QFile sheet(QStringLiteral(":/launcher.qss"));
    if (!sheet.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_bareqt: the launcher's style sheet is missing\n");
        std::exit(2);
    }
    static const QRegularExpression rule(
            QStringLiteral(R"re(TVantorixSetupMain > ([\w-]+) \{ font: (\d+)px "([^"]+)";)re"));
    int rules = 0;
    for (const QRegularExpressionMatch &m : rule.globalMatch(QString::fromUtf8(sheet.readAll()))) {
        const QString className = m.captured(1).replace(QLatin1String("--"), QLatin1String("::"));
        QFont font(m.captured(3));
        font.setPixelSize(m.captured(2).toInt());
        int controls = 0;
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (QLatin1String(widget->metaObject()->className()) == className) {
                widget->setFont(font);
                ++controls;
            }
        }
        if (controls == 0) {
            std::fprintf(stderr, "bench_bareqt: the main window has no %s for its font rule\n",
                         qPrintable(className));
            std::exit(2);
        }
        ++rules;
    }
    if (rules == 0) {
        std::fprintf(stderr, "bench_bareqt: no fonts for the main window in the launcher's style sheet\n");
        std::exit(2);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    bool withLabel = false;
    QSize size(640, 480);
    for (int i = 1; i < argc; ++i) {
        const bool launcherFonts = qstrcmp(argv[i], "--launcher-fonts") == 0;
        if (launcherFonts || qstrcmp(argv[i], "--launcher") == 0) {
            QDialog window(nullptr, Qt::Window | Qt::FramelessWindowHint);
            Ui::TVantorixSetupMain ui;
            ui.setupUi(&window);
            // The design's layout makes the picture after the controls; it lies below them.
            ui.Background->lower();
            if (launcherFonts)
                setLauncherFonts(&window);
            window.setWindowTitle(launcherFonts ? QStringLiteral("BareQtLauncherFonts")
                                                : QStringLiteral("BareQtLauncher"));
            window.setFixedSize(window.size());
            ui.VerLabel->setText(QStringLiteral("Ver %1").arg(QLatin1String(vantorix::version)));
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
