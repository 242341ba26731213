// The baseline for bench/startup.py: the least a Qt Widgets program does to put a window
// on the screen. One empty, borderless 640 x 480 window titled "BareQt", shown until the
// program is killed or the window is closed.

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("BareQt"));
    window.setFixedSize(640, 480);
    window.show();
    return app.exec();
}
