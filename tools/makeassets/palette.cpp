// SPDX-License-Identifier: MIT
#include "tools/makeassets/palette.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace art {

namespace {

using Colour = std::array<int, 3>;
using Centre = std::array<double, 3>;

struct Entry
{
    Colour c;
    int count;
};

// Each colour of the pixels inside the outline once, with the number of its pixels.
std::vector<Entry> colourCounts(const QImage &art, const std::vector<quint8> &inside)
{
    const int w = art.width();
    const int h = art.height();
    std::vector<QRgb> pixels;
    pixels.reserve(size_t(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (inside[size_t(y * w + x)])
                pixels.push_back(art.pixel(x, y) | 0xff000000u);
    std::sort(pixels.begin(), pixels.end());

    std::vector<Entry> entries;
    for (size_t i = 0; i < pixels.size();) {
        size_t j = i;
        while (j < pixels.size() && pixels[j] == pixels[i])
            ++j;
        entries.push_back({{qRed(pixels[i]), qGreen(pixels[i]), qBlue(pixels[i])}, int(j - i)});
        i = j;
    }
    return entries;
}

// Median cut into at most `size` boxes; returns the pixel-weighted mean of each box. Sorts
// the entries within each box as it splits them.
std::vector<Centre> medianCut(std::vector<Entry> &entries, size_t size)
{
    struct Box
    {
        size_t begin;
        size_t end;
    };
    // How much a box wants splitting (its widest span, green weighted up, times the square
    // root of its pixel count; -1 when it holds a single colour) and along which axis.
    auto score = [&entries](const Box &b, int *axis) {
        std::array<int, 3> lo {255, 255, 255};
        std::array<int, 3> hi {0, 0, 0};
        long long n = 0;
        for (size_t i = b.begin; i < b.end; ++i) {
            for (size_t k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], entries[i].c[k]);
                hi[k] = std::max(hi[k], entries[i].c[k]);
            }
            n += entries[i].count;
        }
        const std::array<int, 3> span {hi[0] - lo[0], (hi[1] - lo[1]) * 6 / 5, hi[2] - lo[2]};
        *axis = int(std::max_element(span.begin(), span.end()) - span.begin());
        const int s = span[size_t(*axis)];
        return (b.end - b.begin) < 2 ? -1.0 : double(s) * std::sqrt(double(n));
    };

    std::vector<Box> boxes {{0, entries.size()}};
    while (boxes.size() < size) {
        int bestAxis = 0;
        size_t bestBox = 0;
        double bestScore = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            int axis = 0;
            const double s = score(boxes[i], &axis);
            if (s > bestScore) {
                bestScore = s;
                bestBox = i;
                bestAxis = axis;
            }
        }
        if (bestScore <= 0)
            break;
        // Split at the pixel median along the chosen axis.
        const Box b = boxes[bestBox];
        const auto first = entries.begin() + std::ptrdiff_t(b.begin);
        const auto last = entries.begin() + std::ptrdiff_t(b.end);
        std::stable_sort(first, last, [bestAxis](const Entry &l, const Entry &r) {
            return l.c[size_t(bestAxis)] < r.c[size_t(bestAxis)];
        });
        long long total = 0;
        for (auto it = first; it != last; ++it)
            total += it->count;
        long long run = 0;
        size_t cut = b.begin + 1;
        for (size_t i = b.begin; i < b.end - 1; ++i) {
            run += entries[i].count;
            cut = i + 1;
            if (run * 2 >= total)
                break;
        }
        boxes[bestBox] = {b.begin, cut};
        boxes.push_back({cut, b.end});
    }

    std::vector<Centre> palette;
    for (const Box &b : boxes) {
        Centre sum {0, 0, 0};
        double n = 0;
        for (size_t i = b.begin; i < b.end; ++i) {
            for (size_t k = 0; k < 3; ++k)
                sum[k] += double(entries[i].c[k]) * entries[i].count;
            n += entries[i].count;
        }
        palette.push_back({sum[0] / n, sum[1] / n, sum[2] / n});
    }
    return palette;
}

// The palette entry closest to c, the eye's weaker red and blue weighted down.
size_t nearest(const std::vector<Centre> &palette, const Colour &c)
{
    size_t best = 0;
    double bestD = 1e300;
    for (size_t i = 0; i < palette.size(); ++i) {
        const double dr = c[0] - palette[i][0];
        const double dg = c[1] - palette[i][1];
        const double db = c[2] - palette[i][2];
        const double d = dr * dr * 0.8 + dg * dg + db * db * 0.7;
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}

// k-means rounds: each entry moves to the pixel-weighted mean of the colours nearest to it.
void refine(std::vector<Centre> &palette, const std::vector<Entry> &entries, int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::array<double, 4>> acc(palette.size(), {0, 0, 0, 0});
        for (const Entry &entry : entries) {
            auto &a = acc[nearest(palette, entry.c)];
            for (size_t k = 0; k < 3; ++k)
                a[k] += double(entry.c[k]) * entry.count;
            a[3] += entry.count;
        }
        for (size_t i = 0; i < palette.size(); ++i)
            if (acc[i][3] > 0)
                palette[i] = {acc[i][0] / acc[i][3], acc[i][1] / acc[i][3], acc[i][2] / acc[i][3]};
    }
}

} // namespace

QImage quantiseMasked(const QImage &art, const std::vector<quint8> &inside)
{
    std::vector<Entry> entries = colourCounts(art, inside);
    std::vector<Centre> palette = medianCut(entries, 255);
    refine(palette, entries, 6);

    QList<QRgb> table {maskYellow};
    for (const Centre &c : palette) {
        QRgb q = qRgb(int(std::lround(c[0])), int(std::lround(c[1])), int(std::lround(c[2])));
        if ((q & 0xffffffu) == (maskYellow & 0xffffffu))
            q = qRgb(255, 250, 0); // keeps the mask entry the only yellow one
        table.push_back(q);
    }

    const int w = art.width();
    const int h = art.height();
    QImage out(w, h, QImage::Format_Indexed8);
    out.setColorTable(table);
    std::unordered_map<QRgb, uchar> cache;
    for (int y = 0; y < h; ++y) {
        uchar *line = out.scanLine(y);
        for (int x = 0; x < w; ++x) {
            if (!inside[size_t(y * w + x)]) {
                line[x] = 0;
                continue;
            }
            const QRgb c = art.pixel(x, y) | 0xff000000u;
            auto it = cache.find(c);
            if (it == cache.end()) {
                const uchar index = uchar(1 + nearest(palette, {qRed(c), qGreen(c), qBlue(c)}));
                it = cache.emplace(c, index).first;
            }
            line[x] = it->second;
        }
    }
    return out;
}

} // namespace art
