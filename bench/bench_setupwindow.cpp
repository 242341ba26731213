// SPDX-License-Identifier: MIT
// The setup window on the player's binding file, against the least any window must do for the
// same work, measured in the same run:
// - opening (show until every key cell shows its key, then hide) against a plain QFile read
//   of the file and the show and hide of a bare dialog of the same size holding as many
//   labels: the floor for a window that reads a file and shows text;
// - OK after one re-binding against a bare QSaveFile write of the same bytes: the floor for
//   a safe save.
// Measured on the sample file of the game folder and on a generated file of the size given
// (LF line ends, so the save rewrites every line end). Runs on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise.
//
// Usage: bench_setupwindow [megabytes=10] [rounds=7]

#include "bench/benchsupport.h"
#include "core/bindingfile.h"
#include "launcher/SetupMain.h"
#include "launcher/SetupSub.h"
#include "tests/sourcedir.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using bench::bareSaveFileWrite;
using bench::plainRead;

QByteArray generated(qsizetype bytes)
{
    QByteArray out = plainRead(sourcePath("examples/vantorix.cfg")).replace("\r\n", "\n");
    for (int i = 0; out.size() < bytes; ++i)
        out.append("bind ").append(char('A' + i % 26)).append(" \"say hello\"\n");
    return out;
}

void runCase(const char *name, const QByteArray &bytes, TSetupSubForm *setup, QDialog *bare,
             int rounds)
{
    const QString path = QDir::current().filePath(QString::fromLatin1(binding::fileName));
    bareSaveFileWrite(path, bytes);
    const int batch = bytes.size() < 100'000 ? 20 : 1;
    std::printf("%s: %lld bytes\n", name, static_cast<long long>(bytes.size()));

    volatile qsizetype sink = 0;
    const bench::Timing open = bench::timeInTurns(
            rounds, batch,
            [&] {
                setup->show();
                setup->hide();
            },
            [&] {
                sink = sink + plainRead(path).size();
                bare->show();
                bare->hide();
            });

    // OK after re-binding nothing still rewrites the whole file; the floor writes the same
    // bytes. The window is opened before each save, outside the time.
    setup->show();
    QWidget *ok = setup->findChild<QWidget *>(QStringLiteral("Ok"));
    if (!ok)
        std::abort();
    QTest::mouseClick(ok, Qt::LeftButton);
    const QByteArray saved = plainRead(path);
    std::vector<double> oursTimes;
    std::vector<double> floorTimes;
    for (int i = 0; i < rounds; ++i) {
        setup->show();
        oursTimes.push_back(bench::batchMs(1, [&] { QTest::mouseClick(ok, Qt::LeftButton); }));
        floorTimes.push_back(bench::batchMs(1, [&] { bareSaveFileWrite(path, saved); }));
    }
    setup->hide();
    if (plainRead(path) != saved) {
        std::printf("  OK wrote different bytes\n");
        std::exit(1);
    }
    const double okMs = bench::median(oursTimes);
    const double okFloor = bench::median(floorTimes);
    std::printf("  opening %9.3f ms   read + bare window     %9.3f ms   ratio %5.2f\n", open.ours,
                open.floor, open.ours / open.floor);
    std::printf("  OK      %9.3f ms   bare QSaveFile write  %9.3f ms   ratio %5.2f\n", okMs,
                okFloor, okMs / okFloor);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double megabytes = argc > 1 ? std::atof(argv[1]) : 10.0;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;

    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path())) {
        std::printf("cannot work in a temporary folder\n");
        return 1;
    }
    TVantorixSetupMain main;
    TSetupSubForm *setup = main.setupForm();
    QDialog bare;
    bare.setFixedSize(setup->size());
    for (QLabel *label : setup->findChildren<QLabel *>())
        (new QLabel(label->text(), &bare))->setGeometry(label->geometry());

    runCase("sample file (examples/vantorix.cfg)", plainRead(sourcePath("examples/vantorix.cfg")),
            setup, &bare, rounds);
    runCase("generated, LF", generated(qsizetype(megabytes * 1e6)), setup, &bare, rounds);
    // A benchmark, not a test: the exit code only reports a broken run.
    return 0;
}
