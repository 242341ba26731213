// SPDX-License-Identifier: MIT
// Load and save of the binding file against the least any program must do for
// the same work, measured in the same run:
// - load against a plain QFile read of the file (open, readAll);
// - save against a bare QSaveFile write of the same bytes (open, write, flush,
//   commit): the floor for a save that never leaves a half-written config.
// The aim is at most 1.5x for each. Measured on the sample file of the game
// folder (the size a player has) and on generated files of the size given.
//
// Usage: bench_bindingfile [megabytes=10] [rounds=7]

#include "bench/benchsupport.h"
#include "core/bindingfile.h"
#include "tests/sourcedir.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

using bench::bareSaveFileWrite;
using bench::plainRead;
using bench::medianMs;
using bench::timeInTurns;
using bench::Timing;

constexpr double aim = 1.5;

// About 20 bytes a line, like a config the game has appended to for years.
QByteArray makeConfig(qsizetype bytes, const char *lineEnd)
{
    static const char *const commands[] = {
            "\"use Pistol\"", "\"ExtView\"", "\"Zoom\"", "\"use Radar\"", "+attack", "say gg",
    };
    QByteArray out;
    out.reserve(bytes + 64);
    out.append("// generated").append(lineEnd);
    for (int i = 0; out.size() < bytes; ++i) {
        out.append("bind ").append(char('A' + i % 26)).append(' ');
        out.append(commands[i % 6]).append(lineEnd);
    }
    return out;
}

void require(const core::Result &result)
{
    if (!result.ok()) {
        std::printf("  failed: %s\n", qPrintable(result.error));
        std::exit(1);
    }
}

struct Ratios
{
    double load;
    double save;
};

Ratios runCase(const char *name, const QByteArray &bytes, const QString &dir, int rounds)
{
    const QString source = dir + QStringLiteral("/source.cfg");
    const QString target = dir + QLatin1String("/") + QLatin1String(binding::fileName);
    bareSaveFileWrite(source, bytes);
    bareSaveFileWrite(target, bytes);
    // Small files in batches of runs, large ones one run at a time.
    const int batch = int(std::clamp<qsizetype>(1'000'000 / (bytes.size() + 1), 1, 200));

    binding::BindingFile file;
    require(file.load(source));
    std::printf("%s: %lld bytes, %d lines\n", name, static_cast<long long>(bytes.size()),
                file.lineCount());

    volatile qsizetype sink = 0;
    const Timing load = timeInTurns(
            rounds, batch, [&] { require(file.load(source)); },
            [&] { sink = sink + plainRead(source).size(); });
    const double parseOnly = medianMs(rounds, batch, [&] { file.parse(bytes); });

    for (const binding::Slot &s : binding::slotTable)
        file.store(s.number, 'K');
    const QByteArray expected = file.serialize();
    const Timing save = timeInTurns(
            rounds, batch, [&] { require(file.save(target)); },
            [&] { bareSaveFileWrite(target, expected); });
    const double serializeOnly
            = medianMs(rounds, batch, [&] { sink = sink + file.serialize().size(); });
    if (plainRead(target) != expected) {
        std::printf("  save wrote different bytes\n");
        std::exit(1);
    }

    const Ratios ratios {load.ours / load.floor, save.ours / save.floor};
    std::printf("  load %9.3f ms   plain QFile read      %9.3f ms   ratio %5.2f %s"
                "   (parse alone %.3f ms)\n",
                load.ours, load.floor, ratios.load,
                ratios.load <= aim ? "within 1.5x" : "OVER 1.5x", parseOnly);
    std::printf("  save %9.3f ms   bare QSaveFile write  %9.3f ms   ratio %5.2f %s"
                "   (serialize alone %.3f ms)\n",
                save.ours, save.floor, ratios.save,
                ratios.save <= aim ? "within 1.5x" : "OVER 1.5x", serializeOnly);
    return ratios;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const double megabytes = argc > 1 ? std::atof(argv[1]) : 10.0;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::printf("cannot create a temporary folder\n");
        return 1;
    }

    const QByteArray sample = plainRead(sourcePath("examples/vantorix.cfg"));
    const qsizetype bytes = qsizetype(megabytes * 1e6);
    const Ratios small = runCase("sample file (examples/vantorix.cfg)", sample, dir.path(), rounds);
    const Ratios crLf = runCase("generated, CR LF", makeConfig(bytes, "\r\n"), dir.path(), rounds);
    const Ratios lf = runCase("generated, LF", makeConfig(bytes, "\n"), dir.path(), rounds);

    // A benchmark, not a test: the verdict is printed, the exit code only
    // reports a broken run.
    const auto verdict = [](const Ratios &r) {
        return r.load <= aim && r.save <= aim ? "within 1.5x" : "over 1.5x";
    };
    std::printf("load and save: sample file %s; %.1f MB CR LF %s; %.1f MB LF %s\n", verdict(small),
                megabytes, verdict(crLf), megabytes, verdict(lf));
    return 0;
}
