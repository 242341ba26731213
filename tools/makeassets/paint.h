// SPDX-License-Identifier: MIT
#pragma once

// Painting helpers shared by all the art: colour arithmetic, seeded noise, pixel loops,
// glows, lettering, space scenery and machined metal. Every random choice comes from a
// seed the caller gives, so the same calls always paint the same pixels.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cmath>
#include <functional>

namespace art {

// ---------------------------------------------------------------------------
// Maths and colours

inline double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

inline double smoothstep(double edge0, double edge1, double v)
{
    const double t = clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

inline double lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

// Linear colour in 0..1 per channel; values above 1 clip when stored.
struct Col
{
    double r = 0;
    double g = 0;
    double b = 0;
};

inline Col operator+(Col a, Col b)
{
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}

inline Col operator*(Col a, double s)
{
    return {a.r * s, a.g * s, a.b * s};
}

inline Col mix(Col a, Col b, double t)
{
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t)};
}

inline Col rgb(int r, int g, int b)
{
    return {r / 255.0, g / 255.0, b / 255.0};
}

inline Col fromQRgb(QRgb c)
{
    return {qRed(c) / 255.0, qGreen(c) / 255.0, qBlue(c) / 255.0};
}

inline QRgb toQRgb(Col c)
{
    auto channel = [](double v) { return int(std::lround(clamp01(v) * 255.0)); };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

// ---------------------------------------------------------------------------
// Randomness and noise

// SplitMix64: a small generator whose sequence depends on the seed alone.
class Rng
{
public:
    explicit Rng(quint64 seed)
        : m_state(seed)
    { }

    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double a, double b) { return a + (b - a) * uniform(); }
    int below(int n) { return int(next() % quint64(n)); }

private:
    quint64 m_state;
};

// Fractal sum of value noise, normalised to roughly 0..1.
double fbm(double x, double y, quint32 seed, int octaves, double gain = 0.5);

// ---------------------------------------------------------------------------
// Pixels and glows

// Calls fn(x, y, pixel) for every pixel of an RGB32 / ARGB32 image inside rect.
void forEachPixel(QImage &img, QRect rect, const std::function<void(int, int, QRgb &)> &fn);

// A soft halo around a shape, added onto what the painter has drawn so far.
void drawGlow(QPainter &p, const QPainterPath &shape, const QColor &colour, double spread,
              int radius, double opacity = 1.0);

// ---------------------------------------------------------------------------
// Lettering

// The family the art is designed in; another family draws different pixels.
extern const QString artFamily;

QFont artFont(int pixelSize, QFont::Weight weight = QFont::Bold, double letterSpacing = 0);

// Outline of text with its baseline at y = 0 and its pen start at x = 0.
QPainterPath textPath(const QString &text, const QFont &font);

// Scales (and optionally shears) a path so that its bounding box fills box.
QPainterPath fitPath(const QPainterPath &path, const QRectF &box, double shear = 0);

// Text path centred in rect: horizontally by its ink, vertically on the cap height
// so that words with and without descenders share a baseline.
QPainterPath centredText(const QString &text, const QFont &font, const QRectF &rect);

// Text path whose ink ends at right, vertically centred like centredText.
QPainterPath rightAlignedText(const QString &text, const QFont &font, double right, double centreY);

// Chrome lettering: drop shadow, dark outline, banded steel gradient, warm rim.
void drawChrome(QPainter &p, const QPainterPath &path, double outline, const QColor &rim,
                double shadow = 2.0);

// ---------------------------------------------------------------------------
// Space

void fillVertical(QImage &img, const QRect &rect, Col top, Col bottom);

void addNebula(QImage &img, const QRect &rect, Col a, Col b, double scale, quint32 seed,
               double strength, double low = 0.42, double high = 0.82);

void drawStars(QImage &img, const QRect &rect, int count, quint64 seed, double brightness = 1.0);

// A bright sun or flare: core, soft halo and a horizontal lens streak.
void addFlare(QImage &img, double cx, double cy, double radius, Col colour, double streak = 1.0);

struct PlanetLook
{
    Col deep;
    Col mid;
    Col high;
    Col atmosphere;
    double lx = 0.6;
    double ly = -0.5;
    double lz = 0.4;
    double bands = 0; // > 0: a banded gas giant; 0: rocky continents
    double texScale = 3.0;
    double haze = 0.10; // width of the outer halo, in radii
    double ambient = 0.02;
    double rim = 1.0; // strength of the lit limb
    Col lights; // glow of cities / fires on the night side
    quint32 seed = 1;
};

void drawPlanet(QImage &img, double cx, double cy, double r, const PlanetLook &look);

// A thin tilted ring around a planet; front: the half in front of the planet.
void drawRing(QImage &img, double cx, double cy, double r, double tilt, Col colour, bool front,
              double planetR);

// ---------------------------------------------------------------------------
// Metal

// Gunmetal with brushed streaks, a little grime and a top-lit gradient.
void fillMetal(QImage &img, const QRect &rect, Col base, quint32 seed, double contrast = 1.0);

// Engraved seam along a path: dark groove with a lit lower lip.
void drawSeam(QPainter &p, const QPainterPath &path, double alpha = 1.0);

void drawRivet(QPainter &p, QPointF c, double r = 2.2);

// Slanted ventilation slots.
void drawVents(QPainter &p, QPointF origin, int count, double w, double h, double step,
               double slant);

// Orange and black warning chevrons inside rect.
void drawHazard(QPainter &p, const QRectF &rect, double stripe = 5.0);

void drawLamp(QPainter &p, QPointF c, const QColor &colour, double r = 1.8);

// ---------------------------------------------------------------------------
// Shapes

QPainterPath polygonPath(const QPolygonF &poly);

QPolygonF hexagon(QPointF c, double r, double rotation = -90.0);

} // namespace art
