// Load and save of a large binding file against plain QFile reads and writes
// of the same bytes. The target is at most 2x the plain time for each. Save
// is also shown against a bare QSaveFile write: QSaveFile syncs the new file
// to disk before renaming it, which a plain QFile write does not, so that
// part of the cost is the price of never leaving a half-written config.
//
// Usage: bench_bindingfile [megabytes=10] [rounds=7]

#include "launcher/bindingfile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr double limit = 2.0;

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

double medianMs(int rounds, const std::function<void()> &run)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

QByteArray plainRead(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

void plainWrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
}

// What any all-or-nothing save costs at least: QSaveFile writes a new file,
// syncs it to disk and renames it over the old one.
void saveFileWrite(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        std::abort();
}

bool runCase(const char *name, const QByteArray &bytes, const QString &dir, int rounds)
{
    const QString source = dir + QStringLiteral("/source.cfg");
    const QString target = dir + QLatin1String("/") + QLatin1String(binding::fileName);
    plainWrite(source, bytes);
    plainWrite(target, bytes);

    binding::BindingFile file;
    file.load(source);
    std::printf("%s: %.1f MB, %d lines\n", name, bytes.size() / 1e6, file.lineCount());

    volatile qsizetype sink = 0;
    const double qfileRead = medianMs(rounds, [&] { sink = sink + plainRead(source).size(); });
    const double load = medianMs(rounds, [&] { file.load(source); });
    const double parseOnly = medianMs(rounds, [&] { file.parse(bytes); });
    const double indexAll = medianMs(rounds, [&] {
        file.parse(bytes);
        sink = sink + file.lineCount();
    });

    for (const binding::Slot &s : binding::slotTable)
        file.store(s.number, 'K');
    const QByteArray expected = file.serialize();
    const double qfileWrite = medianMs(rounds, [&] { plainWrite(target, expected); });
    const double save = medianMs(rounds, [&] { file.save(target); });
    const double saveFileOnly = medianMs(rounds, [&] { saveFileWrite(target, expected); });
    const double serializeOnly = medianMs(rounds, [&] { sink = sink + file.serialize().size(); });

    if (plainRead(target) != expected) {
        std::printf("  save wrote different bytes\n");
        std::exit(1);
    }

    const double loadRatio = load / qfileRead;
    const double saveRatio = save / qfileWrite;
    std::printf("  load  %8.2f ms   QFile read  %8.2f ms   ratio %5.2f   (parse alone %.2f ms)\n",
                load, qfileRead, loadRatio, parseOnly);
    std::printf(
            "  save  %8.2f ms   QFile write %8.2f ms   ratio %5.2f   (serialize alone %.2f ms)\n",
            save, qfileWrite, saveRatio, serializeOnly);
    std::printf("  save against a bare QSaveFile write of the same bytes (%.2f ms): ratio %.2f\n",
                saveFileOnly, save / saveFileOnly);
    std::printf("  parse plus a full line index (lineCount): %.2f ms\n", indexAll);
    const bool ok = loadRatio <= limit && saveRatio <= limit;
    std::printf("  load %s 2x of a QFile read; save %s 2x of a QFile write, %s 2x of a bare "
                "QSaveFile write\n",
                loadRatio <= limit ? "within" : "OVER", saveRatio <= limit ? "within" : "OVER",
                save / saveFileOnly <= limit ? "within" : "OVER");
    return ok;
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

    const qsizetype bytes = qsizetype(megabytes * 1e6);
    bool ok = runCase("CR LF file", makeConfig(bytes, "\r\n"), dir.path(), rounds);
    ok = runCase("LF file", makeConfig(bytes, "\n"), dir.path(), rounds) && ok;
    // A benchmark, not a test: the verdict is printed, the exit code only
    // reports a broken run.
    std::printf("%s\n",
                ok ? "load and save within 2x of plain QFile in every case"
                   : "some case over 2x of plain QFile");
    return 0;
}
