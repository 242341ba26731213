// SPDX-License-Identifier: MIT
#include "forms/clicklabel.h"
#include "forms/form.h"
#include "forms/formshaper.h"
#include "forms/virtualkeys.h"
#include "tests/modaldriver.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// A window that records what reaches its hooks.
class ProbeForm : public forms::Form
{
public:
    ProbeForm()
    {
        resize(120, 80);
        designLoaded();
        button = new forms::ClickLabel(this);
        button->setGeometry(10, 10, 40, 20);
        connect(button, &forms::ClickLabel::clicked, this, &ProbeForm::buttonClick);
    }

    QList<int> keysDown;
    QByteArray typed;
    int shows = 0;
    int clicks = 0;
    bool failOnClick = false;
    forms::ClickLabel *button;

protected:
    void FormShow() override { ++shows; }
    void FormKeyDown(int key) override { keysDown.append(key); }
    void FormKeyPress(char key) override { typed.append(key); }

private:
    void buttonClick()
    {
        ++clicks;
        if (failOnClick)
            forms::showError(this, QStringLiteral("Something went wrong"));
    }
};

// The window role a window with this caption has: only X11 builds of Qt keep roles.
QString roleOf(const QString &caption)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    return caption;
#else
    Q_UNUSED(caption);
    return QString();
#endif
}

} // namespace

class TestForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        forms::setErrorBox([this](const QString &message) { m_errors.append(message); });
    }
    void cleanupTestCase() { forms::setErrorBox({}); }
    void init() { m_errors.clear(); }

    void keyEventsReachHooks_data();
    void keyEventsReachHooks();
    void escapeDoesNotCloseAForm();
    void modalResults();
    void closingAModalFormCancels();
    void showModalOnVisibleFormIsReported();
    void errorInHandlerIsReportedAndProgramCarriesOn();
    void showCentresAndRunsFormShow();
    void windowSystemShowsTheProgramTitle();
    void shaperCutsOutTheMaskColour();
    void shapedWindowPaintsNothingOutsideItsOutline();
    void closingTheMainWindowEndsTheLoop();

private:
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
    QCOMPARE(testsupport::runModal(&form, [&] {
                 QVERIFY(form.isVisible());
                 form.done(forms::mrOk);
             }),
             int(forms::mrOk));
    QVERIFY(!form.isVisible());
    QCOMPARE(form.shows, 1);
}

void TestForms::closingAModalFormCancels()
{
    ProbeForm form;
    QCOMPARE(testsupport::runModal(&form, [&] { form.close(); }), int(forms::mrCancel));
    QVERIFY(!form.isVisible());
}

void TestForms::showModalOnVisibleFormIsReported()
{
    ProbeForm form;
    form.show();
    QCOMPARE(form.exec(), int(forms::mrNone));
    QCOMPARE(m_errors, QStringList {QStringLiteral("Cannot make a visible window modal")});
    QVERIFY(form.isVisible());
}

void TestForms::errorInHandlerIsReportedAndProgramCarriesOn()
{
    ProbeForm form;
    form.show();
    form.failOnClick = true;
    QTest::mouseClick(form.button, Qt::LeftButton);
    QCOMPARE(m_errors, QStringList {QStringLiteral("Something went wrong")});
    form.failOnClick = false;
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

void TestForms::windowSystemShowsTheProgramTitle()
{
    // Qt would hand the window system "caption — program title"; every window gives the
    // program's title alone, and keeps its caption for itself and as its role.
    const QString program = QStringLiteral("Vantorix Test Program");
    QGuiApplication::setApplicationDisplayName(program);
    ProbeForm owner;
    owner.setWindowTitle(QStringLiteral("Main"));
    auto *dialog = new ProbeForm;
    dialog->setParent(&owner, dialog->windowFlags());
    dialog->setWindowTitle(QStringLiteral("Setup"));
    for (ProbeForm *form : {&owner, dialog}) {
        const QString caption = form->windowTitle();
        form->show();
        QVERIFY(form->windowHandle());
        QCOMPARE(form->windowHandle()->title(), program);
        QCOMPARE(form->windowTitle(), caption);
        QCOMPARE(form->windowRole(), roleOf(caption));
    }
    // A caption set while the window is up changes neither the title nor the caption's use.
    dialog->setWindowTitle(QStringLiteral("Setup 2"));
    QCOMPARE(dialog->windowHandle()->title(), program);
    QCOMPARE(dialog->windowRole(), roleOf(QStringLiteral("Setup 2")));
    // Shown again after its window was made anew (a change of flags does that).
    dialog->setAlwaysOnTop(true);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowHandle()->title(), program);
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

void TestForms::closingTheMainWindowEndsTheLoop()
{
    // Closed from inside a modal window's loop, the main window ends that loop and the
    // program's; the other windows it leaves behind do not keep the program going.
    ProbeForm main;
    auto *modal = new ProbeForm;
    modal->setParent(&main, modal->windowFlags());
    auto *other = new ProbeForm;
    other->setParent(&main, other->windowFlags());
    QTimer::singleShot(0, &main, [&] {
        QTRY_VERIFY(main.isVisible());
        other->show();
        // Driven by hand: the loop must end by the main window's close alone.
        QTimer::singleShot(0, modal, [&] {
            QTRY_VERIFY(modal->isVisible());
            main.close();
        });
        modal->exec();
    });
    QTimer watchdog;
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    QCOMPARE(forms::exec(main), 0);
    QVERIFY(!main.isVisible());
}

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
