// SPDX-License-Identifier: MIT
#pragma once

// Helpers of the benchmarks: medians of batches of runs, an operation timed in turns with the
// floor it is held against, and the floors for reading and safely writing a file.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

namespace bench {

// The time of one run of a batch, in milliseconds. Small files are timed in
// batches of runs, so that runs of a few microseconds are above the timer's noise.
inline double batchMs(int batch, const std::function<void()> &run)
{
    QElapsedTimer timer;
    timer.start();
    for (int k = 0; k < batch; ++k)
        run();
    return timer.nsecsElapsed() / 1e6 / batch;
}

inline double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

inline double medianMs(int rounds, int batch, const std::function<void()> &run)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i)
        times.push_back(batchMs(batch, run));
    return median(times);
}

struct Timing
{
    double ours; // median of our operation
    double floor; // median of the floor it is held against
};

// Times an operation and its floor run by run in turns, after one run of
// each, so that both see the same machine load, caches and disk: a round is a
// batch of such pairs, and each side's time of a round is its mean run.
inline Timing timeInTurns(int rounds, int batch, const std::function<void()> &ours,
                   const std::function<void()> &floor)
{
    ours();
    floor();
    std::vector<double> oursTimes;
    std::vector<double> floorTimes;
    for (int i = 0; i < rounds; ++i) {
        double oursMs = 0;
        double floorMs = 0;
        for (int k = 0; k < batch; ++k) {
            // Which goes first changes from pair to pair.
            if ((i + k) % 2 == 0)
                floorMs += batchMs(1, floor);
            oursMs += batchMs(1, ours);
            if ((i + k) % 2 == 1)
                floorMs += batchMs(1, floor);
        }
        oursTimes.push_back(oursMs / batch);
        floorTimes.push_back(floorMs / batch);
    }
    return {median(oursTimes), median(floorTimes)};
}

inline QByteArray plainRead(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

// The floor for a safe save: QSaveFile writes a new file, syncs it to disk
// and renames it over the old one.
inline void bareSaveFileWrite(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()
        || !file.commit())
        std::abort();
}

} // namespace bench
