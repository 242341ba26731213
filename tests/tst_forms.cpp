#include "forms/application.h"
#include "forms/clickcontrols.h"
#include "forms/form.h"
#include "forms/formshaper.h"
#include "forms/timer.h"
#include "forms/virtualkeys.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

// A window that records what reaches its hooks.
class ProbeForm : public forms::Form
{
public:
    ProbeForm()
    {
        resize(120, 80);
        designLoaded();
        button = new forms::ClickRegion(this);
        button->setGeometry(10, 10, 40, 20);
        bind(button, &forms::ClickRegion::clicked, &ProbeForm::buttonClick);
    }

    QList<int> keysDown;
    QByteArray typed;
    int shows = 0;
    int clicks = 0;
    bool throwOnClick = false;
    forms::ClickRegion *button;

protected:
    void FormShow() override { ++shows; }
    void FormKeyDown(int key) override { keysDown.append(key); }
    void FormKeyPress(char key) override { typed.append(key); }

private:
    void buttonClick()
    {
        ++clicks;
        if (throwOnClick)
            throw std::runtime_error("Something went wrong");
    }
};

} // namespace

class TestForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_app = new forms::Application;
        m_app->setTitle(QStringLiteral("Kit Test"));
        m_app->setErrorSink([this](const QString &message) { m_errors.append(message); });
    }
    void cleanupTestCase() { delete m_app; }
    void init() { m_errors.clear(); }

    void keyEventsReachHooks_data();
    void keyEventsReachHooks();
    void escapeDoesNotCloseAForm();
    void modalResults();
    void closingAModalFormCancels();
    void showModalOnVisibleFormIsReported();
    void exceptionInHandlerIsReportedAndProgramCarriesOn();
    void showCentresAndRunsFormShow();
    void timerFiresAtMost64TimesASecond();
    void shaperCutsOutTheMaskColour();
    void shapedWindowPaintsNothingOutsideItsOutline();
    void cursorTable();

private:
    forms::Application *m_app = nullptr;
    QStringList m_errors;
};

void TestForms::keyEventsReachHooks_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("typed");
    QTest::newRow("a") << int(Qt::Key_A) << 0 << 65 << QByteArray("a");
    QTest::newRow("5") << int(Qt::Key_5) << 0 << 53 << QByteArray("5");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << 27 << QByteArray("\x1b");
    QTest::newRow("Return") << int(Qt::Key_Return) << 0 << 13 << QByteArray("\r");
    QTest::newRow("Space") << int(Qt::Key_Space) << 0 << 32 << QByteArray(" ");
    QTest::newRow("Shift") << int(Qt::Key_Shift) << 0 << 16 << QByteArray();
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << 37 << QByteArray();
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << 112 << QByteArray();
}

void TestForms::keyEventsReachHooks()
{
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    QFETCH(QByteArray, typed);
    ProbeForm form;
    form.show();
    QTest::keyClick(&form, Qt::Key(qtKey), Qt::KeyboardModifiers(modifiers));
    // A modifier held with the key arrives first, as a key of its own.
    QVERIFY(!form.keysDown.isEmpty());
    QCOMPARE(form.keysDown.last(), code);
    QCOMPARE(form.typed, typed);
}

void TestForms::escapeDoesNotCloseAForm()
{
    ProbeForm form;
    form.show();
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(form.isVisible());
}

void TestForms::modalResults()
{
    ProbeForm form;
    QTimer::singleShot(0, &form, [&] {
        QTRY_VERIFY(form.isVisible());
        QVERIFY(form.isModal());
        form.setModalResult(forms::mrOk);
    });
    QCOMPARE(form.showModal(), int(forms::mrOk));
    QVERIFY(!form.isVisible());
    QCOMPARE(form.shows, 1);
}

void TestForms::closingAModalFormCancels()
{
    ProbeForm form;
    QTimer::singleShot(0, &form, [&] {
        QTRY_VERIFY(form.isVisible());
        form.close();
    });
    QCOMPARE(form.showModal(), int(forms::mrCancel));
    QVERIFY(!form.isVisible());
}

void TestForms::showModalOnVisibleFormIsReported()
{
    ProbeForm form;
    form.show();
    m_app->guard([&] { form.showModal(); });
    QCOMPARE(m_errors, QStringList {QStringLiteral("Cannot make a visible window modal")});
    QVERIFY(form.isVisible());
}

void TestForms::exceptionInHandlerIsReportedAndProgramCarriesOn()
{
    ProbeForm form;
    form.show();
    form.throwOnClick = true;
    QTest::mouseClick(form.button, Qt::LeftButton);
    QCOMPARE(m_errors, QStringList {QStringLiteral("Something went wrong")});
    form.throwOnClick = false;
    QTest::mouseClick(form.button, Qt::LeftButton);
    QCOMPARE(form.clicks, 2);
    QCOMPARE(m_errors.size(), 1);
}

void TestForms::showCentresAndRunsFormShow()
{
    ProbeForm form;
    form.move(3, 4);
    form.show();
    const QRect screen = form.screen()->geometry();
    QCOMPARE(form.geometry().center().x(), screen.center().x());
    QCOMPARE(form.size(), QSize(120, 80));
    QCOMPARE(form.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
    form.hide();
    form.show();
    QCOMPARE(form.shows, 2);
}

void TestForms::timerFiresAtMost64TimesASecond()
{
    forms::Timer timer;
    int ticks = 0;
    connect(&timer, &forms::Timer::timeout, this, [&] { ++ticks; });
    timer.setInterval(1);
    timer.setEnabled(true);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 500)
        QTest::qWait(10);
    timer.setEnabled(false);
    const double perSecond = ticks * 1000.0 / clock.elapsed();
    QVERIFY2(perSecond <= 66, qPrintable(QString::number(perSecond)));
    QVERIFY2(perSecond >= 20, qPrintable(QString::number(perSecond)));
    const int before = ticks;
    QTest::qWait(100);
    QCOMPARE(ticks, before);
}

void TestForms::shaperCutsOutTheMaskColour()
{
    QImage art(20, 10, QImage::Format_RGB32);
    art.fill(Qt::black);
    for (int y = 0; y < 10; ++y)
        art.setPixel(0, y, qRgb(255, 255, 0)); // left column cut out
    art.setPixel(10, 5, qRgb(255, 255, 0)); // a hole
    art.setPixel(11, 5, qRgb(254, 255, 0)); // near-yellow stays
    const QRegion outline = forms::FormShaper::outline(art, QColor(255, 255, 0));
    QVERIFY(!outline.contains(QPoint(0, 3)));
    QVERIFY(!outline.contains(QPoint(10, 5)));
    QVERIFY(outline.contains(QPoint(11, 5)));
    QVERIFY(outline.contains(QPoint(1, 0)));
    QVERIFY(outline.contains(QPoint(19, 9)));
    QCOMPARE(outline.boundingRect(), QRect(1, 0, 19, 10));
}

void TestForms::shapedWindowPaintsNothingOutsideItsOutline()
{
    // A window of the base (its own background is black) with a background picture whose
    // left column and top row are cut out.
    ProbeForm form;
    QImage art(120, 80, QImage::Format_RGB32);
    art.fill(qRgb(40, 90, 160));
    for (int i = 0; i < 120; ++i)
        art.setPixel(i, 0, qRgb(255, 255, 0));
    for (int i = 0; i < 80; ++i)
        art.setPixel(0, i, qRgb(255, 255, 0));
    auto *background = new QLabel(&form);
    background->setPixmap(QPixmap::fromImage(art));
    background->setGeometry(0, 0, 120, 80);
    background->lower();
    new forms::FormShaper(&form, background, art);

    // What the window paints where, as on Wayland, the window mask does not clip drawing:
    // nothing in the cut-outs, the picture elsewhere.
    form.clearMask();
    QImage shown(120, 80, QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    form.render(&shown, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    for (const QPoint p : {QPoint(0, 0), QPoint(50, 0), QPoint(0, 40), QPoint(119, 0)})
        QCOMPARE(shown.pixel(p), qRgba(0, 0, 0, 0));
    for (const QPoint p : {QPoint(1, 1), QPoint(60, 40), QPoint(119, 79)})
        QCOMPARE(shown.pixel(p), qRgb(40, 90, 160));
    QVERIFY(form.testAttribute(Qt::WA_TranslucentBackground));
}

void TestForms::cursorTable()
{
    QCOMPARE(m_app->cursor(8).shape(), Qt::ArrowCursor);
    m_app->setCursor(8, QCursor(Qt::PointingHandCursor));
    QCOMPARE(m_app->cursor(8).shape(), Qt::PointingHandCursor);
}

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
