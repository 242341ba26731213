// SPDX-License-Identifier: MIT
// The committed art against the windows that show it: sizes and formats, the yellow mask
// only outside each window's outline, every control inside the outline, the words under
// the click regions and plain black under the other controls. The controls' rectangles
// come from the window classes themselves, so a control moved without new art fails here.

#include "launcher/SetupMain.h"
#include "launcher/SetupSub.h"
#include "tests/designsize.h"
#include "tests/sourcedir.h"
#include "ui_SetupMain.h"
#include "ui_SetupSub.h"
#include "ui_splashscreen.h"

#include <QFile>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The splash program's pictures are not in the launcher's resources; they are read from
// the source tree.
const QString sourceAssets = sourcePath("assets/");

bool isYellow(QRgb c)
{
    return (c & 0xffffffu) == 0xffff00u;
}

bool isBlack(QRgb c)
{
    return (c & 0xffffffu) == 0u;
}

// The amber of the words drawn under click regions. Their glow is darker, and nothing
// else near them but the mask is this colour.
bool isWordInk(QRgb c)
{
    return qRed(c) >= 200 && qGreen(c) >= 60 && qBlue(c) + 30 <= qRed(c) && !isYellow(c);
}

QString where(QPoint p)
{
    return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
}

QString where(const std::optional<QPoint> &p)
{
    return p ? where(*p) : QString();
}

// The first pixel of rect (cut to the image) whose colour fails ok.
std::optional<QPoint> firstFailing(const QImage &img, const QRect &rect,
                                   const std::function<bool(QRgb)> &ok)
{
    const QRect area = rect & img.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!ok(img.pixel(x, y)))
                return QPoint(x, y);
    return std::nullopt;
}

// How a picture file is stored, read from its header: "PNG <bit depth> <colour type>" (colour
// type 2 RGB, 3 paletted, 6 RGBA) or "BMP <bits per pixel>"; empty when it is neither.
QString storedFormat(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(30);
    if (head.size() >= 26 && head.startsWith("\x89PNG\r\n\x1a\n") && head.mid(12, 4) == "IHDR")
        return QStringLiteral("PNG %1 %2").arg(uchar(head.at(24))).arg(uchar(head.at(25)));
    if (head.size() >= 30 && head.startsWith("BM"))
        return QStringLiteral("BMP %1").arg(uchar(head.at(28)) | uchar(head.at(29)) << 8);
    return {};
}

struct Control
{
    QString name;
    QRect rect;
};

// Every named control of a window, in window coordinates and cut to the window: a control
// may reach past the window's edge, where nothing of it is seen. Windows this one owns
// and their controls are not among them.
std::vector<Control> controlsOf(QWidget &window)
{
    std::vector<Control> controls;
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (w->window() != &window || w->objectName().isEmpty()
            || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QRect rect(w->mapTo(&window, QPoint(0, 0)), w->size());
        controls.push_back({w->objectName(), rect & window.rect()});
    }
    return controls;
}

} // namespace

class TestArt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void pictureFormats_data();
    void pictureFormats();
    void artFillsItsWindow_data();
    void artFillsItsWindow();
    void yellowOnlyOutsideTheOutline_data();
    void yellowOnlyOutsideTheOutline();
    void cutOuts_data();
    void cutOuts();
    void dragPoints_data();
    void dragPoints();
    void controlsInsideTheOutline_data();
    void controlsInsideTheOutline();
    void wordsUnderTheClickRegions_data();
    void wordsUnderTheClickRegions();
    void plainBlackUnderTheOtherControls_data();
    void plainBlackUnderTheOtherControls();
    void cursorAndIconsOnTransparency_data();
    void cursorAndIconsOnTransparency();

private:
    // A shaped window of the launcher and the art it shows.
    struct Window
    {
        std::unique_ptr<QWidget> widget;
        QString artFile;
        QString background; // the control showing the art
        QStringList clickRegions; // transparent controls over words of the art
        QImage art; // as RGB32
        std::vector<Control> controls;

        std::optional<QRect> rect(const QString &name) const;
    };
    void addWindowRows();
    const Window &window() const;

    std::map<QString, Window> m_windows;
};

std::optional<QRect> TestArt::Window::rect(const QString &name) const
{
    for (const Control &control : controls)
        if (control.name == name)
            return control.rect;
    return std::nullopt;
}

void TestArt::initTestCase()
{
    Window &main = m_windows[QStringLiteral("main")];
    main.widget = std::make_unique<TVantorixSetupMain>();
    main.artFile = QStringLiteral(":/launcher/main.png");
    main.background = QStringLiteral("Background");
    main.clickRegions
            = {QStringLiteral("Setup"), QStringLiteral("Go"), QStringLiteral("CloseSetup")};

    Window &setup = m_windows[QStringLiteral("setup")];
    setup.widget = std::make_unique<TSetupSubForm>();
    setup.artFile = QStringLiteral(":/launcher/setup.png");
    setup.background = QStringLiteral("SetupBackground");
    setup.clickRegions = {QStringLiteral("Ok"), QStringLiteral("Cancel")};

    for (auto &[name, w] : m_windows) {
        w.art = QImage(w.artFile).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!w.art.isNull(), qPrintable(w.artFile));
        w.controls = controlsOf(*w.widget);
        QStringList expected = w.clickRegions;
        expected << w.background;
        for (const QString &control : expected)
            QVERIFY2(w.rect(control), qPrintable(name + QStringLiteral(": no control ") + control));
    }
}

void TestArt::addWindowRows()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main") << QStringLiteral("main");
    QTest::newRow("setup") << QStringLiteral("setup");
}

const TestArt::Window &TestArt::window() const
{
    QFETCH(QString, window);
    return m_windows.at(window);
}

void TestArt::pictureFormats_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("format");

    const QString paletted = QStringLiteral("PNG 8 3");
    const QString withAlpha = QStringLiteral("PNG 8 6");
    // The window pictures are as large as the windows their designs describe.
    QTest::newRow("main") << QStringLiteral(":/launcher/main.png")
                          << testsupport::designedSize<Ui::TVantorixSetupMain>() << paletted;
    QTest::newRow("setup") << QStringLiteral(":/launcher/setup.png")
                           << testsupport::designedSize<Ui::TSetupSubForm>() << paletted;
    QTest::newRow("pointer") << QStringLiteral(":/launcher/pointer.png") << QSize(32, 32)
                             << withAlpha;
    QTest::newRow("icon32") << QStringLiteral(":/icon32.png") << QSize(32, 32) << withAlpha;
    QTest::newRow("icon256") << QStringLiteral(":/icon256.png") << QSize(256, 256) << withAlpha;
    // The splash screens, each filling its window: 24 bits a pixel, in the format the
    // program decodes fastest.
    for (int i = 1; i <= 3; ++i)
        QTest::addRow("splash%d", i)
                << sourceAssets + QStringLiteral("splash/splash%1.bmp").arg(i)
                << testsupport::designedSize<Ui::TSplashScreen>() << QStringLiteral("BMP 24");
}

void TestArt::pictureFormats()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(QString, format);

    QCOMPARE(storedFormat(file), format);
    const QImage img(file);
    QCOMPARE(img.size(), size);
    QCOMPARE(img.hasAlphaChannel(), format == QLatin1String("PNG 8 6"));
    if (format == QLatin1String("PNG 8 3"))
        QCOMPARE(img.format(), QImage::Format_Indexed8);
}

void TestArt::artFillsItsWindow_data()
{
    addWindowRows();
}

void TestArt::artFillsItsWindow()
{
    const Window &w = window();
    QCOMPARE(w.art.size(), w.widget->size());
    QCOMPARE(*w.rect(w.background), w.widget->rect());
}

void TestArt::yellowOnlyOutsideTheOutline_data()
{
    addWindowRows();
}

// The outside of a window is the yellow reaching the picture's edge. A yellow pixel cut off
// from it would be a hole punched into the window.
void TestArt::yellowOnlyOutsideTheOutline()
{
    const QImage &art = window().art;
    const int w = art.width();
    const int h = art.height();
    std::vector<bool> outside(size_t(w * h));
    std::vector<QPoint> todo;
    auto reach = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h || outside[size_t(y * w + x)]
            || !isYellow(art.pixel(x, y)))
            return;
        outside[size_t(y * w + x)] = true;
        todo.push_back({x, y});
    };
    for (int x = 0; x < w; ++x) {
        reach(x, 0);
        reach(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        reach(0, y);
        reach(w - 1, y);
    }
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        reach(p.x() - 1, p.y());
        reach(p.x() + 1, p.y());
        reach(p.x(), p.y() - 1);
        reach(p.x(), p.y() + 1);
    }

    int holes = 0;
    QPoint first;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (isYellow(art.pixel(x, y)) && !outside[size_t(y * w + x)] && holes++ == 0)
                first = QPoint(x, y);
        }
    }
    QVERIFY2(holes == 0,
             qPrintable(QStringLiteral("%1 yellow pixels inside the outline, the first at %2")
                                .arg(holes)
                                .arg(where(first))));
}

void TestArt::cutOuts_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QRect>("area");
    // "top-left" or "top-right": only the triangle of a square area at that corner.
    QTest::addColumn<QString>("corner");

    // The art keeps its parts to the edges of the window: places at the right or the
    // bottom are taken from there.
    const QString main = QStringLiteral("main");
    const QSize m = m_windows.at(main).widget->size();
    QTest::newRow("main: top-left corner")
            << main << QRect(0, 0, 14, 14) << QStringLiteral("top-left");
    QTest::newRow("main: top-right corner")
            << main << QRect(m.width() - 14, 0, 14, 14) << QStringLiteral("top-right");
    QTest::newRow("main: notch left of the crest") << main << QRect(66, 0, 20, 30) << QString();
    QTest::newRow("main: notch right of the crest")
            << main << QRect(m.width() - 86, 0, 20, 30) << QString();
    QTest::newRow("main: left of the control strip")
            << main << QRect(0, m.height() - 54, 8, 54) << QString();
    QTest::newRow("main: below the control strip")
            << main << QRect(0, m.height() - 3, m.width(), 3) << QString();
    QTest::newRow("main: right column") << main << QRect(m.width() - 1, 0, 1, m.height()) << QString();

    const QString setup = QStringLiteral("setup");
    const int setupWidth = m_windows.at(setup).widget->width();
    QTest::newRow("setup: left of the emblem") << setup << QRect(0, 0, 6, 34) << QString();
    QTest::newRow("setup: above the plate") << setup << QRect(130, 0, 160, 32) << QString();
    QTest::newRow("setup: above the title tab")
            << setup << QRect(setupWidth - 230, 0, 230, 8) << QString();
    QTest::newRow("setup: top-right corner")
            << setup << QRect(setupWidth - 19, 8, 19, 19) << QStringLiteral("top-right");
}

void TestArt::cutOuts()
{
    QFETCH(QRect, area);
    QFETCH(QString, corner);
    const QImage &art = window().art;
    QVERIFY(art.rect().contains(area));

    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int dx = x - area.left();
            const int dy = y - area.top();
            if (corner == u"top-left" && dx + dy >= area.width())
                continue;
            if (corner == u"top-right" && (area.width() - 1 - dx) + dy >= area.width())
                continue;
            QVERIFY2(isYellow(art.pixel(x, y)),
                     qPrintable(QStringLiteral("not cut out at ") + where({x, y})));
        }
    }
}

void TestArt::dragPoints_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPoint>("point");

    const int mainWidth = m_windows.at(QStringLiteral("main")).widget->width();
    const int setupWidth = m_windows.at(QStringLiteral("setup")).widget->width();
    QTest::newRow("main: left wing") << QStringLiteral("main") << QPoint(38, 26);
    QTest::newRow("main: viewport") << QStringLiteral("main") << QPoint((mainWidth - 1) / 2, 96);
    QTest::newRow("main: right wing") << QStringLiteral("main") << QPoint(mainWidth - 39, 26);
    QTest::newRow("setup: plate") << QStringLiteral("setup") << QPoint(250, 70);
    QTest::newRow("setup: title tab") << QStringLiteral("setup") << QPoint(setupWidth - 90, 72);
}

// Where a press drags the window: art, with no control over it.
void TestArt::dragPoints()
{
    QFETCH(QPoint, point);
    const Window &w = window();
    QVERIFY(!isYellow(w.art.pixel(point)));
    for (const Control &control : w.controls) {
        if (control.name != w.background)
            QVERIFY2(!control.rect.contains(point), qPrintable(control.name));
    }
}

void TestArt::controlsInsideTheOutline_data()
{
    addWindowRows();
}

void TestArt::controlsInsideTheOutline()
{
    const Window &w = window();
    for (const Control &control : w.controls) {
        if (control.name == w.background)
            continue;
        const auto cut = firstFailing(w.art, control.rect, [](QRgb c) { return !isYellow(c); });
        QVERIFY2(!cut, qPrintable(control.name + QStringLiteral(" is cut out at ") + where(cut)));
    }
}

void TestArt::wordsUnderTheClickRegions_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");

    for (const auto &[name, w] : m_windows)
        for (const QString &control : w.clickRegions)
            QTest::addRow("%s: %s", qPrintable(name), qPrintable(control)) << name << control;
}

// A word lies wholly under each click region, centred across it, so a click on the word
// is a click on the region.
void TestArt::wordsUnderTheClickRegions()
{
    QFETCH(QString, control);
    const Window &w = window();
    const QRect region = *w.rect(control);

    int ink = 0;
    QRect inkBox;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (isWordInk(w.art.pixel(x, y))) {
                ++ink;
                inkBox |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY2(ink >= 50, qPrintable(QStringLiteral("%1 pixels of a word").arg(ink)));
    QVERIFY2(qAbs(inkBox.center().x() - region.center().x()) <= 2,
             qPrintable(QStringLiteral("word across x %1..%2 in a region across %3..%4")
                                .arg(inkBox.left())
                                .arg(inkBox.right())
                                .arg(region.left())
                                .arg(region.right())));

    // No ink just around the region, except under a neighbouring click region.
    const QRect around = region.adjusted(-4, -4, 4, 4) & w.art.rect();
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x) {
            const QPoint p(x, y);
            const bool underARegion
                    = std::any_of(w.clickRegions.begin(), w.clickRegions.end(),
                                  [&](const QString &name) { return w.rect(name)->contains(p); });
            QVERIFY2(underARegion || !isWordInk(w.art.pixel(p)),
                     qPrintable(QStringLiteral("the word reaches out of the region at ")
                                + where(p)));
        }
    }
}

void TestArt::plainBlackUnderTheOtherControls_data()
{
    addWindowRows();
}

// Labels and buttons draw on black: nothing of the art may show around their text.
void TestArt::plainBlackUnderTheOtherControls()
{
    const Window &w = window();
    int checked = 0;
    for (const Control &control : w.controls) {
        if (control.name == w.background || w.clickRegions.contains(control.name))
            continue;
        ++checked;
        const auto notBlack = firstFailing(w.art, control.rect, isBlack);
        QVERIFY2(!notBlack,
                 qPrintable(control.name + QStringLiteral(" is not on black at ")
                            + where(notBlack)));
    }
    QVERIFY(checked > 0);
}

void TestArt::cursorAndIconsOnTransparency_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<QPoint>>("solid");
    QTest::addColumn<QList<QPoint>>("clear");

    // The pointer's hotspot is its tip at (0, 0): solid, so the tip reads as the point.
    QTest::newRow("pointer") << QStringLiteral(":/launcher/pointer.png") << QList<QPoint> {{0, 0}}
                             << QList<QPoint> {{31, 0}, {0, 31}, {31, 31}};
    QTest::newRow("icon32") << QStringLiteral(":/icon32.png") << QList<QPoint> {{16, 16}}
                            << QList<QPoint> {{0, 0}, {31, 0}, {0, 31}, {31, 31}};
    QTest::newRow("icon256") << QStringLiteral(":/icon256.png") << QList<QPoint> {{128, 128}}
                             << QList<QPoint> {{0, 0}, {255, 0}, {0, 255}, {255, 255}};
}

void TestArt::cursorAndIconsOnTransparency()
{
    QFETCH(QString, file);
    QFETCH(QList<QPoint>, solid);
    QFETCH(QList<QPoint>, clear);

    const QImage img(file);
    QVERIFY(!img.isNull());
    for (const QPoint &p : solid)
        QVERIFY2(qAlpha(img.pixel(p)) == 255, qPrintable(where(p)));
    for (const QPoint &p : clear)
        QVERIFY2(qAlpha(img.pixel(p)) == 0, qPrintable(where(p)));
}

QTEST_MAIN(TestArt)
#include "tst_art.moc"
