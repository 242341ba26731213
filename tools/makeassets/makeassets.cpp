// makeassets: draws the launcher, splash and icon art of
// "Vantorix : The Sel'var Threat" (Kestrel Forge) from code.
//
//     makeassets <output folder>
//
// (Re)writes, relative to the output folder:
//     launcher/main.png     406 x 180, 8-bit paletted, yellow (255,255,0) = outside the window
//     launcher/setup.png    550 x 250, 8-bit paletted, same mask rule
//     launcher/pointer.png  32 x 32 ARGB cursor, hotspot at pixel (0, 0)
//     icon32.png, icon256.png
//     splash/splash1.png .. splash3.png   640 x 480, 24-bit RGB
//
//     makeassets --check <folder>
//
// only verifies files written earlier (formats, sizes, the mask rule and the
// control areas the launcher lays over the art) and exits non-zero on a fault.
//
// Every random choice comes from fixed seeds and nothing depends on the clock,
// so a rerun writes byte-identical files. Each file is written through
// QSaveFile: a failed run leaves the previous file in place.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <unordered_map>
#include <vector>

namespace {

// Opaque yellow that marks pixels outside an irregular window. quantiseMasked stores it as palette
// entry 0 and keeps it out of the other entries, and isYellow tests for it when the written files
// are read back. Comparisons mask off the top byte, so alpha plays no part in them.
constexpr QRgb kMaskYellow = 0xffffff00u;
constexpr double kPi = std::numbers::pi;

// ---------------------------------------------------------------------------
// Maths, colours and noise

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

// The edges may be given in falling order, which turns the ramp round: smoothstep(3.0, 1.0, d) is
// 0 at d = 3, 0.5 at d = 2 and 1 at d = 1. Many fades here are written that way. The two edges
// must differ, since their difference is the divisor.
double smoothstep(double edge0, double edge1, double v)
{
    const double t = clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

double lerp(double a, double b, double t)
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

Col operator+(Col a, Col b)
{
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}

Col operator*(Col a, double s)
{
    return {a.r * s, a.g * s, a.b * s};
}

Col mix(Col a, Col b, double t)
{
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t)};
}

Col rgb(int r, int g, int b)
{
    return {r / 255.0, g / 255.0, b / 255.0};
}

// The stored bytes are just divided by 255, with no gamma step, so mixing and adding light happen
// on the values as stored. toQRgb is the matching way back.
Col fromQRgb(QRgb c)
{
    return {qRed(c) / 255.0, qGreen(c) / 255.0, qBlue(c) / 255.0};
}

// Clamps each channel before rounding, so sums of light above 1 become 255 and negative values
// become 0 instead of wrapping into a neighbouring channel. qRgb sets alpha to 255, so a pixel
// written through here is opaque.
QRgb toQRgb(Col c)
{
    auto channel = [](double v) { return int(std::lround(clamp01(v) * 255.0)); };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

// Three-stop colour ramp.
Col ramp3(Col a, Col b, Col c, double t)
{
    // Both halves meet at b: t = 0.25 gives halfway between a and b, t = 0.5 gives b itself, and t
    // = 0.75 gives halfway between b and c.
    t = clamp01(t);
    return t < 0.5 ? mix(a, b, t * 2.0) : mix(b, c, (t - 0.5) * 2.0);
}

// A SplitMix64 generator, written out here because the standard library's distributions may give
// different numbers from one implementation to the next. Each draw advances the state, so adding,
// removing or reordering draws in a drawing routine changes everything that the same instance
// draws afterwards.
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
    // Keeps the top 53 bits, as many as a double holds exactly, and scales by 2 to the power -53.
    // The result is at least 0 and stays below 1, so range(a, b) with a < b starts at a.
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double a, double b) { return a + (b - a) * uniform(); }
    // Gives 0 to n - 1. n must be positive: zero would divide by zero, and a negative n would turn
    // into a huge unsigned number. The slight bias of the remainder is negligible for the small
    // ranges used here.
    int below(int n) { return int(next() % quint64(n)); }

private:
    quint64 m_state;
};

// Turns a lattice point and a seed into a repeatable 32-bit value without keeping any state. The
// coordinates are cast to unsigned first, so negative ones are valid and the multiplications wrap
// in a defined way.
quint32 hash32(qint32 x, qint32 y, quint32 seed)
{
    quint32 h = seed * 0x9E3779B1u + 0x7F4A7C15u;
    h ^= quint32(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= quint32(y) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// Blends the random values at the four lattice points around (x, y). At a whole-number position
// the result is that point's own value, and in between it stays within the range of the four
// corners, hence between 0 and 1.
double valueNoise(double x, double y, quint32 seed)
{
    // Floor, not a plain cast to int, which rounds towards zero. For x = -0.25 it gives cell -1
    // and a fraction of 0.75; a cast would give cell 0 and a fraction of -0.25, and the noise
    // would break at the axes.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = int(fx);
    const int iy = int(fy);
    double tx = x - fx;
    double ty = y - fy;
    // The curve 6t^5 - 15t^4 + 10t^3 has zero slope and zero curvature at 0 and 1. Neighbouring
    // cells therefore join without the visible creases that straight interpolation would leave
    // along the lattice lines.
    tx = tx * tx * tx * (tx * (tx * 6.0 - 15.0) + 10.0);
    ty = ty * ty * ty * (ty * (ty * 6.0 - 15.0) + 10.0);
    auto at = [seed](int px, int py) { return hash32(px, py, seed) * (1.0 / 4294967296.0); };
    const double a = lerp(at(ix, iy), at(ix + 1, iy), tx);
    const double b = lerp(at(ix, iy + 1), at(ix + 1, iy + 1), tx);
    return lerp(a, b, ty);
}

// Fractal sum of value noise, normalised to roughly 0..1.
double fbm(double x, double y, quint32 seed, int octaves, double gain = 0.5)
{
    // Adds octaves of falling weight and divides by the sum of the weights. With the default gain
    // and three octaves the weights are 0.5, 0.25 and 0.125, so the sum is divided by 0.875. At
    // least one octave is needed, or the divisor is zero.
    double sum = 0;
    double amp = 0.5;
    double norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * valueNoise(x, y, seed + quint32(i) * 1013u);
        norm += amp;
        amp *= gain;
        // Rotate a little between octaves so the lattice does not show.
        const double nx = x * 1.6 - y * 1.2;
        // The factors 1.6 and 1.2 form a vector of length 2, so each octave doubles the frequency
        // while turning the plane by about 37 degrees. Both new coordinates come from the old x
        // and y, which is why they are held in nx and ny before either is overwritten.
        const double ny = x * 1.2 + y * 1.6;
        x = nx + 17.3;
        y = ny - 9.1;
    }
    return sum / norm;
}

// Calls fn(x, y, pixel) for every pixel of an RGB32 / ARGB32 image inside rect.
void forEachPixel(QImage &img, QRect rect, const std::function<void(int, int, QRgb &)> &fn)
{
    // Clipping here lets callers pass boxes that hang over the image, as planets and flares near
    // an edge do. If nothing overlaps, the intersection is an empty rectangle and the loops do not
    // run.
    rect = rect.intersected(img.rect());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        // Treats the row as an array of 32-bit pixels, so the image must be in a 32-bit format.
        // This is why the splash screens are painted as RGB32 and converted to RGB888 at the very
        // end.
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x)
            fn(x, y, line[x]);
    }
}

void addLight(QImage &img, int x, int y, Col c)
{
    // Positions off the image are dropped, so drawStars can add the arms of a star near the border
    // without checking them itself.
    if (!img.rect().contains(x, y))
        return;
    auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
    line[x] = toQRgb(fromQRgb(line[x]) + c);
}

// Box blur, three passes, on an ARGB32_Premultiplied layer.
void blur(QImage &img, int radius)
{
    // A radius below 1 leaves the layer untouched. Premultiplied pixels are required: averaging
    // all four channels alike keeps colour at or below alpha, and transparent pixels add no colour
    // of their own to the mix.
    if (radius < 1)
        return;
    const int w = img.width();
    const int h = img.height();
    // One line buffer serves both directions, so it is as long as the longer side of the image.
    std::vector<std::array<int, 4>> buf(size_t(std::max(w, h)));
    auto pass = [&](bool horizontal) {
        const int outer = horizontal ? h : w;
        const int inner = horizontal ? w : h;
        for (int o = 0; o < outer; ++o) {
            // Reaches pixel i of the current line, which is row o in the horizontal pass and
            // column o in the vertical one, so that the same code below blurs both ways.
            auto px = [&](int i) -> QRgb & {
                return horizontal ? reinterpret_cast<QRgb *>(img.scanLine(o))[i]
                                  : reinterpret_cast<QRgb *>(img.scanLine(i))[o];
            };
            // The line is copied before anything is written. The result goes back into the same
            // pixels, and the sliding window still has to subtract the original values it has
            // already passed.
            for (int i = 0; i < inner; ++i) {
                const QRgb c = px(i);
                buf[size_t(i)] = {qAlpha(c), qRed(c), qGreen(c), qBlue(c)};
            }
            // The first window is centred on pixel 0, and positions off the line repeat the end
            // pixel. With radius 2 it sums entries 0, 0, 0, 1 and 2, and the span is 5.
            std::array<int, 4> sum {0, 0, 0, 0};
            const int span = 2 * radius + 1;
            for (int i = -radius; i <= radius; ++i) {
                const auto &v = buf[size_t(std::clamp(i, 0, inner - 1))];
                for (int k = 0; k < 4; ++k)
                    sum[size_t(k)] += v[size_t(k)];
            }
            for (int i = 0; i < inner; ++i) {
                // Writes the average, then slides the window one step: the value radius + 1 ahead
                // enters and the one radius behind leaves. The cost per pixel is the same for any
                // radius. The array order is alpha, red, green, blue, hence sum[0] as the last
                // argument.
                px(i) = qRgba(sum[1] / span, sum[2] / span, sum[3] / span, sum[0] / span);
                const auto &add = buf[size_t(std::min(i + radius + 1, inner - 1))];
                const auto &sub = buf[size_t(std::max(i - radius, 0))];
                for (int k = 0; k < 4; ++k)
                    sum[size_t(k)] += add[size_t(k)] - sub[size_t(k)];
            }
        }
    };
    // Three box blurs in a row come close to a Gaussian falloff. A halo therefore reaches up to
    // three times the radius beyond the shape, not just one radius.
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
}

// A soft halo around a shape, to be drawn with CompositionMode_Plus or SourceOver.
QImage glowLayer(QSize size, const QPainterPath &shape, const QColor &colour, double spread,
                 int radius)
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(shape, colour);
    // The stroke is centred on the outline, so it widens the shape by half of spread on each side
    // before the blur. Without it a thin letter would blur away to almost nothing.
    if (spread > 0)
        p.strokePath(shape, QPen(colour, spread, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The painter is closed first because blur reads and writes the pixels of the layer directly.
    p.end();
    blur(layer, radius);
    return layer;
}

// Renders the halo on a layer as large as the whole device, then adds it to what is already
// painted. Call it before painting the shape itself, or the halo brightens the shape too. Each
// call blurs a full-size layer, which makes it one of the costlier steps.
void drawGlow(QPainter &p, const QPainterPath &shape, const QColor &colour, double spread,
              int radius, double opacity = 1.0)
{
    const QSize size(p.device()->width(), p.device()->height());
    // The path is mapped to device pixels here and the painter's transform is reset before the
    // layer is drawn. Without the reset the shape would be transformed twice. It also means that
    // spread and radius are device pixels, whatever scale the painter has.
    const QImage layer = glowLayer(size, p.transform().map(shape), colour, spread, radius);
    p.save();
    p.resetTransform();
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.setOpacity(opacity);
    p.drawImage(0, 0, layer);
    p.restore();
}

// ---------------------------------------------------------------------------
// Text

const QString kSans = QStringLiteral("Liberation Sans");

QFont artFont(int pixelSize, QFont::Weight weight = QFont::Bold, double letterSpacing = 0)
{
    // Sizes are in pixels, so the result does not depend on a screen's dots per inch, and hinting
    // is turned off so that outlines keep their true shape. If the first family is missing the
    // second may be used; main then warns that the art will differ.
    QFont font(kSans);
    font.setFamilies({kSans, QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

// Outline of text with its baseline at y = 0 and its pen start at x = 0.
QPainterPath textPath(const QString &text, const QFont &font)
{
    QPainterPath path;
    path.addText(QPointF(0, 0), font, text);
    return path;
}

// Scales (and optionally shears) a path so that its bounding box fills box.
QPainterPath fitPath(const QPainterPath &path, const QRectF &box, double shear = 0)
{
    // The slant is applied before measuring, so the slanted letters fill the box exactly. With y
    // pointing down, a shear of -0.14 leans the tops to the right: a point 30 px above the
    // baseline moves 4.2 px.
    QPainterPath sheared = QTransform().shear(shear, 0).map(path);
    const QRectF b = sheared.boundingRect();
    // Qt applies these steps last to first: move the box of the path to the origin, scale it, then
    // move it to the target. The two scale factors are independent, so the proportions may change.
    // The path needs some width and height, since both are divisors.
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width() / b.width(), box.height() / b.height());
    t.translate(-b.left(), -b.top());
    return t.map(sheared);
}

// Text path centred in rect: horizontally by its ink, vertically on the cap height
// so that words with and without descenders share a baseline.
QPainterPath centredText(const QString &text, const QFont &font, const QRectF &rect)
{
    const QPainterPath path = textPath(text, font);
    const QRectF ink = path.boundingRect();
    const double cap = QFontMetricsF(font).capHeight();
    const double x = rect.center().x() - ink.center().x();
    // Puts the baseline half a cap height below the middle. With a cap height of 10 and a middle
    // at y = 20, the baseline is at 25 and capitals fill 15 to 25. Descenders simply hang lower
    // and do not shift the word.
    const double y = rect.center().y() + cap / 2.0;
    return path.translated(x, y);
}

// Text path whose ink ends at right, vertically centred like centredText.
QPainterPath rightAlignedText(const QString &text, const QFont &font, double right, double centreY)
{
    const QPainterPath path = textPath(text, font);
    const QRectF ink = path.boundingRect();
    const double cap = QFontMetricsF(font).capHeight();
    // Aligns the right edge of the ink, not the end of the advance width, so the blank space after
    // the last letter does not push the text away from the given x.
    return path.translated(right - ink.right(), centreY + cap / 2.0);
}

// Chrome lettering: drop shadow, dark outline, banded steel gradient, warm rim.
void drawChrome(QPainter &p, const QPainterPath &path, double outline, const QColor &rim,
                double shadow = 2.0)
{
    // Paints from the back to the front: shadow, dark stroke, gradient fill, then the coloured
    // rim. The gradient spans the bounding box of the path, so the dark band across the middle
    // sits at the same relative height at any letter size.
    const QRectF b = path.boundingRect();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (shadow > 0)
        p.fillPath(path.translated(shadow, shadow * 1.3), QColor(0, 0, 0, 170));
    // The pen is twice the wanted outline because half of a stroke lies inside the shape, where
    // the gradient fill then covers it. What remains visible is outline pixels wide.
    p.strokePath(
            path,
            QPen(QColor(6, 8, 14), outline * 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0.00, QColor(255, 255, 255));
    g.setColorAt(0.18, QColor(222, 232, 246));
    g.setColorAt(0.47, QColor(128, 146, 176));
    g.setColorAt(0.50, QColor(34, 42, 66));
    g.setColorAt(0.58, QColor(78, 94, 128));
    g.setColorAt(0.82, QColor(196, 210, 230));
    g.setColorAt(1.00, QColor(236, 242, 252));
    p.fillPath(path, g);
    // With the clip set to the letters, only the inner half of the rim stroke shows and the dark
    // outline outside stays dark. The restore below also removes the clip.
    p.setClipPath(path);
    p.strokePath(path, QPen(rim, std::max(1.0, outline * 0.9)));
    p.restore();
}

// The clickable words of the launcher windows: bold amber with a dark edge and
// a faint ember glow, readable on black.
void drawClickWord(QPainter &p, const QString &word, const QRectF &rect, int pixelSize = 15)
{
    const QFont font = artFont(pixelSize, QFont::Black, 0.6);
    const QPainterPath path = centredText(word, font, rect);
    // The glow goes down first, so the dark edge and the amber fill are painted over it. The 2 px
    // stroke that follows leaves a 1 px edge once the fill has covered its inner half.
    drawGlow(p, path, QColor(255, 90, 10, 150), 2.0, 2, 0.9);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.strokePath(path, QPen(QColor(40, 10, 0), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QRectF b = path.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0.0, QColor(255, 226, 196));
    g.setColorAt(0.45, QColor(255, 164, 70));
    g.setColorAt(1.0, QColor(222, 92, 16));
    p.fillPath(path, g);
    p.restore();
}

// ---------------------------------------------------------------------------
// Space

void fillVertical(QImage &img, const QRect &rect, Col top, Col bottom)
{
    // Divides by height - 1 so that the last row gets exactly the bottom colour. The lower limit
    // of 1 keeps a rectangle of a single row from dividing by zero.
    const double h = std::max(1, rect.height() - 1);
    forEachPixel(img, rect, [&](int, int y, QRgb &px) {
        px = toQRgb(mix(top, bottom, (y - rect.top()) / h));
    });
}

void addNebula(QImage &img, const QRect &rect, Col a, Col b, double scale, quint32 seed,
               double strength, double low = 0.42, double high = 0.82)
{
    forEachPixel(img, rect, [&](int x, int y, QRgb &px) {
        // One noise field decides how dense the cloud is and a second, with another scale and
        // seed, picks the mix of a and b, so colour does not follow density. The noise uses image
        // coordinates, so moving rect uncovers a different part of the same cloud.
        const double n = fbm(x * scale, y * scale, seed, 6);
        const double m = fbm(x * scale * 1.7 + 31.0, y * scale * 1.7 - 11.0, seed + 77u, 4);
        const double v = smoothstep(low, high, n);
        // Below the low threshold the sky is left exactly as it was. Raising low or high therefore
        // thins the cloud into separate wisps instead of dimming all of it.
        if (v <= 0)
            return;
        const Col c = mix(a, b, smoothstep(0.3, 0.7, m)) * (v * strength);
        px = toQRgb(fromQRgb(px) + c);
    });
}

void drawStars(QImage &img, const QRect &rect, int count, quint64 seed, double brightness = 1.0)
{
    // Each star takes four draws in a fixed order: x, y, brightness and tint. Raising count with
    // the same seed keeps the earlier stars where they are and adds new ones after them. The
    // rectangle must not be empty, because its sides are passed to below().
    Rng rng(seed);
    const std::array<Col, 4> tints {rgb(255, 255, 255), rgb(190, 210, 255), rgb(255, 214, 180),
                                    rgb(170, 240, 255)};
    for (int i = 0; i < count; ++i) {
        const int x = rect.left() + rng.below(rect.width());
        const int y = rect.top() + rng.below(rect.height());
        // The power makes most stars faint: a draw of 0.5 becomes about 0.16. At full brightness
        // roughly one star in five passes 0.55 and gets short arms, and about six in a hundred
        // pass 0.85 and get the long ones. With brightness 0.8 none can reach the long arms.
        const double b = std::pow(rng.uniform(), 2.6) * brightness;
        const Col tint = tints[size_t(rng.below(4))];
        addLight(img, x, y, tint * b);
        if (b > 0.55) {
            const double arm = (b - 0.4) * 0.5;
            addLight(img, x - 1, y, tint * arm);
            addLight(img, x + 1, y, tint * arm);
            addLight(img, x, y - 1, tint * arm);
            addLight(img, x, y + 1, tint * arm);
        }
        if (b > 0.85) {
            for (int k = 2; k <= 4; ++k) {
                const double s = (b - 0.8) * 0.6 / k;
                addLight(img, x - k, y, tint * s);
                addLight(img, x + k, y, tint * s);
                addLight(img, x, y - k, tint * s);
                addLight(img, x, y + k, tint * s);
            }
        }
    }
}

// A bright sun or flare: core, soft halo and a horizontal lens streak.
void addFlare(QImage &img, double cx, double cy, double radius, Col colour, double streak = 1.0)
{
    // The box matches where the light fades out: the halo reaches zero three radii from the centre
    // and the streak six radii to either side. Widening either fade below without enlarging the
    // box would show as a straight cut.
    const QRect box
            = QRect(int(cx - radius * 6), int(cy - radius * 3), int(radius * 12), int(radius * 6));
    forEachPixel(img, box, [&](int x, int y, QRgb &px) {
        const double dx = x + 0.5 - cx;
        const double dy = y + 0.5 - cy;
        const double d = std::sqrt(dx * dx + dy * dy) / radius;
        double v = 1.0 / (1.0 + d * d * 3.0) * smoothstep(3.0, 1.0, d);
        v += 1.2 * smoothstep(0.35, 0.0, d);
        // The streak falls off very fast above and below the centre line, by a factor of e for
        // each 0.08 radius, and slowly along it. A streak of 0 leaves just the core and halo,
        // which makeSplash1 uses for a wide, soft second flare.
        const double s = std::exp(-std::abs(dy) / (radius * 0.08))
                * smoothstep(6.0, 0.0, std::abs(dx) / radius);
        v += s * 0.5 * streak;
        px = toQRgb(fromQRgb(px) + colour * v);
    });
}

struct PlanetLook
{
    Col deep;
    Col mid;
    Col high;
    Col atmosphere;
    // Direction towards the light: x to the right, y down, z towards the viewer. drawPlanet
    // normalises it, so the length does not matter, but the three must not all be zero. A negative
    // lz puts the light behind the planet, leaving mostly a lit rim.
    double lx = 0.6;
    double ly = -0.5;
    double lz = 0.4;
    double bands = 0; // > 0: a banded gas giant; 0: rocky continents
    double texScale = 3.0;
    // Must stay above zero, because the halo falloff divides by it.
    double haze = 0.10; // width of the outer halo, in radii
    double ambient = 0.02;
    double rim = 1.0; // strength of the lit limb
    // Left at its default of black, this adds nothing, so a planet has no night lights unless a
    // colour is set.
    Col lights; // glow of cities / fires on the night side
    quint32 seed = 1;
};

void drawPlanet(QImage &img, double cx, double cy, double r, const PlanetLook &look)
{
    const double ll = std::sqrt(look.lx * look.lx + look.ly * look.ly + look.lz * look.lz);
    const double lx = look.lx / ll;
    const double ly = look.ly / ll;
    const double lz = look.lz / ll;
    // Four halo widths past the edge the falloff is down to about 2 percent, so the box can end
    // there. The 2 px extra leave room for the soft edge when the planet is small.
    const double reach = r * (1.0 + look.haze * 4.0) + 2.0;
    const QRect box(int(cx - reach), int(cy - reach), int(reach * 2) + 1, int(reach * 2) + 1);
    forEachPixel(img, box, [&](int x, int y, QRgb &px) {
        const double ux = (x + 0.5 - cx) / r;
        const double uy = (y + 0.5 - cy) / r;
        const double d = std::sqrt(ux * ux + uy * uy);
        const Col bg = fromQRgb(px);
        Col out = bg;
        // Goes one pixel past the radius so that the partly covered pixels on the edge get a
        // surface colour to blend with.
        if (d < 1.0 + 1.0 / r) {
            // Treats the disc as a sphere seen head-on: nz is how far the surface faces the
            // viewer, 1 in the middle and 0 at the rim. The lower limit of 0 handles the edge
            // pixels, where d is slightly above 1 and the square root would otherwise fail.
            const double nz = std::sqrt(std::max(0.0, 1.0 - d * d));
            // Texture is looked up by longitude and latitude, not by screen position, so it is
            // squeezed towards the rim as on a real ball. The clamp on uy is needed because asin
            // is undefined beyond 1, which edge pixels can slightly exceed.
            const double u = std::atan2(ux, nz + 1e-9);
            const double v = std::asin(std::clamp(uy, -1.0, 1.0));
            double t;
            if (look.bands > 0) {
                // Noise shifts the phase of the sine that forms the bands, so their borders waver
                // instead of running as straight lines, and a second noise field adds unevenness
                // within them.
                const double warp = fbm(u * 2.0, v * 5.0, look.seed, 4) - 0.5;
                t = 0.5 + 0.32 * std::sin(v * look.bands + warp * 5.0)
                        + 0.35 * (fbm(u * 1.5, v * look.bands * 0.9, look.seed + 5u, 5) - 0.5);
            } else {
                t = fbm(u * look.texScale + 4.0, v * look.texScale, look.seed, 6);
                // Fractal noise crowds around the middle of its range. Stretching 0.25 to 0.75
                // over the full ramp brings out the deep and high colours, which would otherwise
                // hardly appear.
                t = smoothstep(0.25, 0.75, t);
            }
            const Col surf = ramp3(look.deep, look.mid, look.high, t);
            const double ndl = ux * lx + uy * ly + nz * lz;
            // Light starts slightly past the geometric day and night border, at -0.12, and rises
            // smoothly, which gives a soft terminator. The ambient share is added below, so the
            // dark side keeps a trace of the surface.
            const double diff = smoothstep(-0.12, 0.9, ndl);
            Col c = surf * (look.ambient + diff * 1.05);
            // Runs from 0 on the lit side to 1 deep in the night, the reverse of the daylight
            // ramp. The two noise lookups for the lights are skipped where it is zero.
            const double night = smoothstep(0.05, -0.25, ndl);
            if (night > 0) {
                // Clusters of small lights along the coasts.
                const double spots
                        = smoothstep(0.6, 0.74, fbm(u * 80.0, v * 80.0, look.seed + 99u, 3));
                const double cluster
                        = smoothstep(0.5, 0.66, fbm(u * 9.0, v * 9.0, look.seed + 98u, 4));
                const double land = smoothstep(0.35, 0.6, t);
                c = c + look.lights * (spots * cluster * land * night * 1.6);
            }
            // Grows from 0 in the middle of the disc to 1 at the rim, where one looks through more
            // air. Multiplied by the light direction, it gives a bright atmosphere along the lit
            // limb and little on the far side.
            const double fres = std::pow(1.0 - nz, 2.2);
            c = c + look.atmosphere * (fres * smoothstep(-0.35, 0.5, ndl) * look.rim);
            // (1 - d) * r is the distance inside the edge in pixels. A pixel centre right on the
            // edge gets a cover of 0.5, half a pixel further in gets 1 and half a pixel further
            // out gets 0, which smooths the outline.
            const double cover = clamp01((1.0 - d) * r + 0.5);
            out = mix(bg, c, cover);
        }
        // The halo fades in over the last tenth of the radius and then decays outside the disc, so
        // there is no dark gap between surface and glow. It is weighted towards the lit side, and
        // a light with positive lz widens that side a little.
        if (d > 0.9) {
            const double beyond = std::max(0.0, d - 1.0);
            const double halo = std::exp(-beyond / look.haze) * smoothstep(0.9, 1.0, d);
            const double side
                    = smoothstep(-0.5, 0.8, (ux * lx + uy * ly) / std::max(d, 1e-6) + lz * 0.3);
            out = out + look.atmosphere * (halo * side * 0.75 * look.rim);
        }
        px = toQRgb(out);
    });
}

// A thin tilted ring around a planet; front: the half in front of the planet.
void drawRing(QImage &img, double cx, double cy, double r, double tilt, Col colour, bool front,
              double planetR)
{
    const double a = r;
    // The ring is a circle squashed vertically by tilt. Dividing dx and dy by the two half axes
    // below turns it back into a circle, with d = 1 along the middle of the ring and the ring
    // itself running from 0.78 to 1.22.
    const double b = r * tilt;
    const QRect box(int(cx - a * 1.25) - 2, int(cy - b * 1.25) - 2, int(a * 2.5) + 5,
                    int(b * 2.5) + 5);
    forEachPixel(img, box, [&](int x, int y, QRgb &px) {
        const double dx = (x + 0.5 - cx) / a;
        const double dy = (y + 0.5 - cy) / b;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d < 0.78 || d > 1.22)
            return;
        // The lower half of the image counts as the near half. Callers draw in three steps, the
        // far half, the planet and then the near half, with the same centre and size, so that the
        // ring seems to pass around the planet.
        const bool isFront = (y + 0.5) > cy;
        if (isFront != front)
            return;
        if (!front) {
            // behind: hidden by the planet disc
            const double px0 = x + 0.5 - cx;
            const double py0 = y + 0.5 - cy;
            if (px0 * px0 + py0 * py0 < planetR * planetR)
                return;
        }
        // Two sine waves of different frequency give uneven bright and dark grooves between 0.1
        // and 1.0. The edge factor below fades the ring in and out over a few hundredths of its
        // radius.
        const double band = 0.55 + 0.45 * std::sin(d * 38.0) * std::sin(d * 11.0 + 1.0);
        const double edge = smoothstep(0.78, 0.84, d) * smoothstep(1.22, 1.14, d);
        px = toQRgb(mix(fromQRgb(px), colour * (0.6 + 0.6 * band), edge * 0.85));
    });
}

// ---------------------------------------------------------------------------
// Metal

// Gunmetal with brushed streaks, a little grime and a top-lit gradient.
void fillMetal(QImage &img, const QRect &rect, Col base, quint32 seed, double contrast = 1.0)
{
    forEachPixel(img, rect, [&](int x, int y, QRgb &px) {
        // Slow change along x and fast change along y stretch this noise into horizontal brush
        // marks. The grime noise varies slowly both ways, and the speck comes from the hash of the
        // pixel itself, which gives fine grain.
        const double brushed = fbm(x * 0.02, y * 0.9, seed, 3) - 0.5;
        const double grime = fbm(x * 0.045, y * 0.06, seed + 9u, 4) - 0.5;
        const double speck = (hash32(x, y, seed + 3u) & 0xff) / 255.0 - 0.5;
        // Brightness runs from 1.09 in the top row to about 0.91 in the bottom one. It is measured
        // within rect, so a shorter panel gets the same change over fewer rows.
        const double light
                = 1.0 + 0.18 * (0.5 - double(y - rect.top()) / std::max(1, rect.height()));
        const double f = light + contrast * (brushed * 0.22 + grime * 0.30 + speck * 0.05);
        px = toQRgb(base * f);
    });
}

// Engraved seam along a path: dark groove with a lit lower lip.
void drawSeam(QPainter &p, const QPainterPath &path, double alpha = 1.0)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The light line is drawn first, shifted down and right, and the dark groove then covers most
    // of it. The sliver that remains reads as the lit lower lip. Alpha scales both lines and
    // should stay within 0 to 1, so that the products remain valid colour values.
    p.strokePath(path.translated(0.6, 0.8), QPen(QColor(190, 200, 215, int(90 * alpha)), 1.0));
    p.strokePath(path, QPen(QColor(8, 10, 14, int(220 * alpha)), 1.2));
    p.restore();
}

void drawRivet(QPainter &p, QPointF c, double r = 2.2)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawEllipse(c + QPointF(0.7, 0.9), r + 0.3, r + 0.3);
    // The highlight sits up and to the left and the shadow drawn before it falls down and to the
    // right. Seams, vents and bevels follow the same light, so a new ornament should too.
    QRadialGradient g(c - QPointF(r * 0.4, r * 0.45), r * 1.4);
    g.setColorAt(0.0, QColor(240, 244, 250));
    g.setColorAt(0.45, QColor(136, 146, 162));
    g.setColorAt(1.0, QColor(34, 38, 48));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.restore();
}

// Slanted ventilation slots.
void drawVents(QPainter &p, QPointF origin, int count, double w, double h, double step,
               double slant)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < count; ++i) {
        const QPointF o = origin + QPointF(i * step, 0);
        QPolygonF slot;
        // The lower edge is shifted sideways by slant, so a negative value leans the foot of the
        // slot to the left. The left and right wings of the main window pass opposite signs to
        // mirror each other.
        slot << o << o + QPointF(w, 0) << o + QPointF(w + slant, h) << o + QPointF(slant, h);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 200, 215, 110));
        p.drawPolygon(slot.translated(0.7, 0.9));
        p.setBrush(QColor(6, 7, 10));
        p.drawPolygon(slot);
    }
    p.restore();
}

// Orange and black warning chevrons inside rect.
void drawHazard(QPainter &p, const QRectF &rect, double stripe = 5.0)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(rect);
    p.fillRect(rect, QColor(18, 14, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 104, 22));
    // Each band leans right by the height of the rectangle, that is at 45 degrees. Starting one
    // height before the left edge is what fills the upper left corner. The clip trims the
    // overhang. stripe must be positive, or x would not advance and the loop would not end.
    for (double x = rect.left() - rect.height(); x < rect.right() + rect.height();
         x += stripe * 2) {
        QPolygonF band;
        band << QPointF(x, rect.bottom()) << QPointF(x + stripe, rect.bottom())
             << QPointF(x + stripe + rect.height(), rect.top())
             << QPointF(x + rect.height(), rect.top());
        p.drawPolygon(band);
    }
    // Half of the 1 px border lies outside the rectangle and would be cut off, so clipping is
    // switched off before drawing it. The restore brings back the clip the caller had.
    p.setClipping(false);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect);
    p.restore();
}

void drawLamp(QPainter &p, QPointF c, const QColor &colour, double r = 1.8)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient halo(c, r * 4);
    // The same colour, made translucent, serves as the middle of a halo four times the lamp's
    // radius. A dark disc 1 px larger than the lamp is then laid over the halo, so the lamp
    // appears to sit in a socket.
    QColor h = colour;
    h.setAlpha(110);
    halo.setColorAt(0, h);
    halo.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, r * 4, r * 4);
    p.setBrush(QColor(10, 10, 12));
    p.drawEllipse(c, r + 1, r + 1);
    QRadialGradient core(c - QPointF(r * 0.3, r * 0.3), r);
    core.setColorAt(0, QColor(255, 255, 255));
    core.setColorAt(0.5, colour);
    core.setColorAt(1, colour.darker(180));
    p.setBrush(core);
    p.drawEllipse(c, r, r);
    p.restore();
}

QPainterPath polygonPath(const QPolygonF &poly)
{
    QPainterPath path;
    path.addPolygon(poly);
    // Adding a polygon leaves the path open. Closing it makes a stroke run along the last side as
    // well and join at the first corner instead of ending in two caps.
    path.closeSubpath();
    return path;
}

// ---------------------------------------------------------------------------
// Window outlines and the paletted, yellow-masked output

// The outline of an irregular window: a union of polygons in pixel edge
// coordinates. A pixel belongs to the window when its centre does.
class Outline
{
public:
    Outline(int width, int height)
        : m_width(width)
        , m_height(height)
    { }

    // Shapes are tested one by one in containsPixel, so where two of them overlap the pixel stays
    // inside. Put into a single polygon with the odd-even rule, the overlap would become a hole.
    void add(const QPolygonF &poly) { m_shapes.push_back(poly); }

    bool containsPixel(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
            return false;
        // Coordinates name the edges between pixels, so the test uses the pixel's centre. With a
        // right edge at x = 405, pixel 404 has its centre at 404.5 and is inside, while pixel 405
        // is outside.
        const QPointF c(x + 0.5, y + 0.5);
        const auto hit
                = [&c](const QPolygonF &poly) { return poly.containsPoint(c, Qt::OddEvenFill); };
        return std::any_of(m_shapes.begin(), m_shapes.end(), hit);
    }

    std::vector<quint8> bits() const
    {
        // One byte per pixel, row by row. bevelEdge and quantiseMasked index it as y * width + x,
        // so the outline must have exactly the size of the art it is used with.
        std::vector<quint8> inside(size_t(m_width * m_height));
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                inside[size_t(y * m_width + x)] = containsPixel(x, y) ? 1 : 0;
        return inside;
    }

private:
    int m_width;
    int m_height;
    std::vector<QPolygonF> m_shapes;
};

// A 2 px bevel that follows the irregular edge: a dark rim, then a highlight
// where the edge faces up/left and a shade where it faces down/right.
void bevelEdge(QImage &art, const std::vector<quint8> &inside, int belowY)
{
    const int w = art.width();
    const int h = art.height();
    const QImage source = art.copy();
    // Positions beyond the image count as outside, so a window edge that coincides with the image
    // border gets a bevel like the rest.
    auto isIn = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && inside[size_t(y * w + x)];
    };
    // Rows from belowY down are not touched. makeSetupArt passes 98 to keep the key list below its
    // header plain black, while makeMainArt passes the full height.
    for (int y = 0; y < std::min(h, belowY); ++y) {
        for (int x = 0; x < w; ++x) {
            if (!isIn(x, y))
                continue;
            // Becomes the distance, counted in square rings, to the nearest pixel outside the
            // window. The value 99 stands for none found, and such a pixel is skipped as interior.
            int best = 99;
            double vx = 0;
            double vy = 0;
            for (int dy = -3; dy <= 3; ++dy) {
                for (int dx = -3; dx <= 3; ++dx) {
                    if ((dx || dy) && !isIn(x + dx, y + dy)) {
                        best = std::min(best, std::max(std::abs(dx), std::abs(dy)));
                        // Sums the directions towards outside pixels, near ones counting more, so
                        // (vx, vy) ends up pointing out of the window across the edge. The search
                        // goes 3 px out although the bevel is 2 px wide; the extra ring steadies
                        // the direction.
                        const double wgt = 1.0 / (dx * dx + dy * dy);
                        vx += dx * wgt;
                        vy += dy * wgt;
                    }
                }
            }
            if (best > 2)
                continue;
            const double len = std::hypot(vx, vy);
            // The cosine of the angle between the outward direction and up-left: 1 for an edge
            // facing up-left, about 0.71 for a plain top edge, 0 for one facing up-right, and -1
            // for down-right. If the directions cancel out it is 0, and the second ring keeps its
            // colour.
            const double lit = len > 0 ? -(vx + vy) / (len * std::numbers::sqrt2) : 0.0;
            Col c = fromQRgb(source.pixel(x, y));
            if (best == 1)
                c = mix(c, rgb(12, 14, 20), 0.8);
            else if (lit > 0)
                c = mix(c, rgb(214, 224, 240), 0.6 * lit);
            else
                c = mix(c, rgb(6, 8, 12), 0.55 * -lit);
            art.setPixel(x, y, toQRgb(c));
        }
    }
}

// Reduces the art to at most 255 colours (median cut refined by a few k-means
// rounds) and writes it as Indexed8 with palette entry 0 = mask yellow. Pixels
// outside the outline get entry 0; inside pixels are only ever mapped to the
// other entries, so no inside pixel can come out yellow.
QImage quantiseMasked(const QImage &art, const std::vector<quint8> &inside)
{
    const int w = art.width();
    const int h = art.height();
    // Collects just the pixels inside the outline, so the art hidden under the mask uses up no
    // palette entries. At least one pixel must be inside, because the averages further down divide
    // by the pixel count.
    std::vector<QRgb> pixels;
    pixels.reserve(size_t(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (inside[size_t(y * w + x)])
                pixels.push_back(art.pixel(x, y) | 0xff000000u);
    std::sort(pixels.begin(), pixels.end());

    struct Entry
    {
        // A distinct colour and how many pixels have it. After sorting, equal pixels stand
        // together, so a run such as a, a, b becomes (a, 2) and (b, 1). The steps below work on
        // these entries, which are far fewer than the pixels.
        std::array<int, 3> c;
        int count;
    };
    std::vector<Entry> entries;
    for (size_t i = 0; i < pixels.size();) {
        size_t j = i;
        while (j < pixels.size() && pixels[j] == pixels[i])
            ++j;
        entries.push_back({{qRed(pixels[i]), qGreen(pixels[i]), qBlue(pixels[i])}, int(j - i)});
        i = j;
    }

    // Median cut.
    struct Box
    {
        // A half-open range of positions in entries. The boxes divide that list between them
        // without gaps or overlaps, and a split sorts just the range of its own box, so the
        // positions held by other boxes remain valid.
        size_t begin;
        size_t end;
    };
    std::vector<Box> boxes {{0, entries.size()}};
    auto boxScore = [&](const Box &b, int *axis) {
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
        // Green counts a fifth more because the eye is more sensitive to it. With a span of 40 in
        // red and 36 in green, green becomes 43 and the box is cut along green.
        const std::array<int, 3> span {hi[0] - lo[0], (hi[1] - lo[1]) * 6 / 5, hi[2] - lo[2]};
        *axis = int(std::max_element(span.begin(), span.end()) - span.begin());
        const int s = span[size_t(*axis)];
        // Wide boxes with many pixels are split first, and the square root keeps large flat areas
        // from taking most of the palette. A box with a single colour scores -1 and so is not
        // chosen.
        return (b.end - b.begin) < 2 ? -1.0 : double(s) * std::sqrt(double(n));
    };
    // Stops at 255 boxes because an 8-bit palette has 256 entries and entry 0 belongs to the mask.
    while (boxes.size() < 255) {
        int bestAxis = 0;
        size_t bestBox = 0;
        double bestScore = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            int axis = 0;
            const double score = boxScore(boxes[i], &axis);
            if (score > bestScore) {
                bestScore = score;
                bestBox = i;
                bestAxis = axis;
            }
        }
        // Happens when each box is down to one colour, that is when the art has fewer than 255
        // distinct colours. The palette is then simply shorter.
        if (bestScore <= 0)
            break;
        const Box b = boxes[bestBox];
        const auto first = entries.begin() + std::ptrdiff_t(b.begin);
        const auto last = entries.begin() + std::ptrdiff_t(b.end);
        // A stable sort keeps entries with an equal channel value in their previous order. A plain
        // sort may order them differently between library versions, which could move the cut and
        // change the written file.
        std::stable_sort(first, last, [bestAxis](const Entry &l, const Entry &r) {
            return l.c[size_t(bestAxis)] < r.c[size_t(bestAxis)];
        });
        long long total = 0;
        for (auto it = first; it != last; ++it)
            total += it->count;
        long long run = 0;
        // Cuts after the entry at which half of the pixels have been passed. With counts 5, 1 and
        // 1 the first entry already reaches 5 * 2 >= 7, so it forms a box alone. Starting at begin
        // + 1 and stopping before the last entry leaves at least one colour on each side.
        size_t cut = b.begin + 1;
        for (size_t i = b.begin; i < b.end - 1; ++i) {
            run += entries[i].count;
            cut = i + 1;
            if (run * 2 >= total)
                break;
        }
        // The lower half replaces the box and the upper half is appended, so the number of boxes
        // grows by one per round.
        boxes[bestBox] = {b.begin, cut};
        boxes.push_back({cut, b.end});
    }

    std::vector<std::array<double, 3>> palette;
    for (const Box &b : boxes) {
        std::array<double, 3> sum {0, 0, 0};
        double n = 0;
        // The average is weighted by pixel count, so the palette colour lies near the shades that
        // cover the most area in the box.
        for (size_t i = b.begin; i < b.end; ++i) {
            for (size_t k = 0; k < 3; ++k)
                sum[k] += double(entries[i].c[k]) * entries[i].count;
            n += entries[i].count;
        }
        palette.push_back({sum[0] / n, sum[1] / n, sum[2] / n});
    }

    // Finds the closest palette colour by weighted squared distance, with green counting most. On
    // a tie the lower index wins. It refers to the palette instead of copying it, so it follows
    // the changes made in the refinement rounds.
    auto nearest = [&palette](const std::array<int, 3> &c) {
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
    };

    // k-means refinement.
    std::vector<size_t> owner(entries.size());
    // Assigns each colour to its nearest entry, then moves the entry to the mean of its colours.
    // The count of rounds is fixed, with no test for convergence. Since the last round moves the
    // entries once more, the pixel loop below looks colours up afresh and does not reuse owner.
    for (int round = 0; round < 6; ++round) {
        std::vector<std::array<double, 4>> acc(palette.size(), {0, 0, 0, 0});
        for (size_t i = 0; i < entries.size(); ++i) {
            owner[i] = nearest(entries[i].c);
            auto &a = acc[owner[i]];
            for (size_t k = 0; k < 3; ++k)
                a[k] += double(entries[i].c[k]) * entries[i].count;
            a[3] += entries[i].count;
        }
        // An entry that attracted no colour has a count of zero and keeps its old value, as there
        // is nothing to average.
        for (size_t i = 0; i < palette.size(); ++i)
            if (acc[i][3] > 0)
                palette[i] = {acc[i][0] / acc[i][3], acc[i][1] / acc[i][3], acc[i][2] / acc[i][3]};
    }

    QList<QRgb> table {kMaskYellow};
    for (const auto &c : palette) {
        QRgb q = qRgb(int(std::lround(c[0])), int(std::lround(c[1])), int(std::lround(c[2])));
        // A second yellow entry would make inside pixels look cut out to isYellow, which compares
        // colours and not palette indices.
        if ((q & 0xffffffu) == (kMaskYellow & 0xffffffu))
            q = qRgb(255, 250, 0); // never happens with this art, but the mask entry stays unique
        table.push_back(q);
    }

    QImage out(w, h, QImage::Format_Indexed8);
    out.setColorTable(table);
    // Remembers the palette index for each colour already met, so the scan over up to 255 entries
    // runs once per distinct colour and not once per pixel.
    std::unordered_map<QRgb, uchar> cache;
    for (int y = 0; y < h; ++y) {
        uchar *line = out.scanLine(y);
        for (int x = 0; x < w; ++x) {
            if (!inside[size_t(y * w + x)]) {
                line[x] = 0;
                continue;
            }
            const QRgb c = art.pixel(x, y) | 0xff000000u;
            // The stored index is the palette position plus 1, because entry 0 is the mask. The
            // highest possible value is 1 + 254 = 255, which still fits in the byte.
            auto it = cache.find(c);
            if (it == cache.end())
                it = cache.emplace(c, uchar(1 + nearest({qRed(c), qGreen(c), qBlue(c)}))).first;
            line[x] = it->second;
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// The launcher's control areas: the launcher places its own widgets over these,
// so the art must stay inside the outline there (and plain black where noted).

struct ControlArea
{
    const char *name;
    QRect rect;
    // If true, makeMainArt fills the area with black and checkMasked demands black in each pixel
    // of it. If false, checkMasked just requires that the area is not cut out.
    bool black;
};

const std::vector<ControlArea> &mainControls()
{
    // Two constructors are mixed here. A QRect made from two points includes both corners, so (8,
    // 140) to (404, 176) is 397 x 37 pixels, while the four-number form gives position and size.
    static const std::vector<ControlArea> areas {
            {"bottom strip", QRect(QPoint(8, 140), QPoint(404, 176)), false},
            {"Setup", QRect(16, 149, 57, 25), false},
            {"3D Card label", QRect(QPoint(78, 152), QPoint(156, 171)), false},
            {"radio 1", QRect(160, 152, 57, 19), true},
            {"radio 2", QRect(232, 152, 73, 19), true},
            {"Start", QRect(312, 144, 49, 30), false},
            {"Exit", QRect(360, 144, 43, 30), false},
            {"status labels", QRect(QPoint(330, 110), QPoint(402, 146)), true},
    };
    return areas;
}

// Rows 98 to 249 over the full width. makeSetupArt paints this black just below the header lip,
// and 98 is also the row at which it stops the metal and the bevel.
const QRect kSetupBlack(QPoint(0, 98), QPoint(549, 249));
// The part of the black field that checkFolder tests for plain black, leaving out the OK and
// Cancel rectangles, whose words are painted inside it.
const QRect kSetupLabels(QPoint(8, 100), QPoint(545, 240));
const QRect kSetupOk(432, 208, 49, 41);
const QRect kSetupCancel(480, 208, 70, 41);

const std::vector<ControlArea> &setupControls()
{
    // The lower field is not marked black because it contains the two words. checkFolder tests its
    // blackness separately, around them.
    static const std::vector<ControlArea> areas {
            {"lower field", kSetupBlack, false},
            {"OK", kSetupOk, false},
            {"Cancel", kSetupCancel, false},
    };
    return areas;
}

// Sample points printed for whoever wires up the window shape: where the window
// is see-through, and where a press may drag it.
struct SamplePoints
{
    // cutOut points must be mask yellow. drag points must be on the art and outside each control
    // area. checkMasked enforces both and printPoints prints them.
    std::vector<QPoint> cutOut;
    std::vector<QPoint> drag;
};

// Tied to mainOutline: (76, 14), for example, lies in the notch between the left wing and the
// crest. After changing the outline or the control areas, choose points that still satisfy
// checkMasked.
const SamplePoints kMainSamples {{{76, 14}, {5, 5}, {329, 14}}, {{38, 26}, {202, 96}, {367, 26}}};
const SamplePoints kSetupSamples {{{4, 4}, {230, 14}, {545, 3}}, {{250, 70}, {460, 72}}};
const QPoint kPointerHotspot(0, 0);

// ---------------------------------------------------------------------------
// launcher/main.png

Outline mainOutline()
{
    // A plate symmetric about x = 202.5 (edge 0..405): chamfered top corners,
    // a wing on each side, a notch, and the raised title crest in the middle.
    // The control strip along the bottom starts 8 px in on the left.
    Outline outline(406, 180);
    // With edge coordinates, 405 on the right and 177 at the bottom make column 404 and row 176
    // the last ones inside. That is exactly the lower right corner of the bottom strip in
    // mainControls, so the plate cannot shrink there without cutting into the strip.
    QPolygonF plate;
    plate << QPointF(0, 118) << QPointF(0, 38) << QPointF(26, 12) << QPointF(54, 12)
          << QPointF(64, 40) << QPointF(88, 40) << QPointF(104, 4) << QPointF(108, 0)
          << QPointF(297, 0) << QPointF(301, 4) << QPointF(317, 40) << QPointF(341, 40)
          << QPointF(351, 12) << QPointF(379, 12) << QPointF(405, 38) << QPointF(405, 177)
          << QPointF(8, 177) << QPointF(8, 126);
    outline.add(plate);
    return outline;
}

QImage makeMainArt(const Outline &outline)
{
    // The painting helpers that work on single pixels need this 32-bit format. The result is still
    // full colour and unmasked; main passes it to quantiseMasked together with the same outline.
    QImage img(406, 180, QImage::Format_RGB32);
    img.fill(qRgb(40, 44, 52));
    fillMetal(img, img.rect(), rgb(70, 78, 92), 11u);

    // The viewport: deep space with a rising alien world.
    QPolygonF view;
    view << QPointF(12, 56) << QPointF(20, 48) << QPointF(96, 48) << QPointF(100, 52)
         << QPointF(305, 52) << QPointF(309, 48) << QPointF(385, 48) << QPointF(393, 56)
         << QPointF(393, 98) << QPointF(387, 102) << QPointF(326, 102) << QPointF(320, 108)
         << QPointF(320, 130) << QPointF(316, 134) << QPointF(20, 134) << QPointF(12, 126);
    const QPainterPath viewPath = polygonPath(view);
    {
        // Stars, clouds and planets are written straight into pixels and know nothing of a
        // painter's clip. They are therefore drawn on an image of their own, which is then copied
        // through the viewport shape.
        QImage space(img.size(), QImage::Format_RGB32);
        fillVertical(space, space.rect(), rgb(6, 8, 22), rgb(2, 3, 8));
        addNebula(space, space.rect(), rgb(120, 40, 160), rgb(30, 120, 170), 0.018, 5u, 0.55);
        addNebula(space, space.rect(), rgb(200, 70, 40), rgb(120, 30, 110), 0.03, 21u, 0.25, 0.55,
                  0.9);
        drawStars(space, space.rect(), 420, 99u, 1.0);
        PlanetLook world;
        world.deep = rgb(18, 30, 52);
        world.mid = rgb(40, 96, 118);
        world.high = rgb(150, 176, 150);
        world.atmosphere = rgb(90, 200, 255);
        world.lx = 0.9;
        world.ly = -0.6;
        world.lz = 0.25;
        world.texScale = 2.6;
        world.haze = 0.06;
        world.seed = 4u;
        // The centre lies below the 180 px high image. With a radius of 118 the top of the disc is
        // at y = 78, so the world shows as a curved horizon rising in the viewport.
        drawPlanet(space, 60, 196, 118, world);
        PlanetLook moon;
        moon.deep = rgb(40, 20, 30);
        moon.mid = rgb(130, 70, 60);
        moon.high = rgb(220, 170, 140);
        moon.atmosphere = rgb(255, 140, 90);
        moon.lx = 0.9;
        moon.ly = -0.5;
        moon.lz = 0.3;
        moon.texScale = 4.0;
        moon.haze = 0.12;
        moon.rim = 0.6;
        moon.seed = 8u;
        drawPlanet(space, 180, 84, 9, moon);
        PlanetLook giant;
        giant.deep = rgb(40, 18, 54);
        giant.mid = rgb(130, 80, 150);
        giant.high = rgb(230, 190, 220);
        giant.atmosphere = rgb(200, 120, 255);
        giant.lx = -0.5;
        giant.ly = -0.4;
        giant.lz = 0.5;
        giant.bands = 9.0;
        giant.haze = 0.08;
        giant.rim = 0.7;
        giant.seed = 31u;
        // The far half of the ring, then the planet, then the near half. The order creates the
        // depth, and the centre, size and planet radius have to agree in all three calls.
        drawRing(space, 352, 76, 30, 0.28, rgb(190, 160, 200), false, 15);
        drawPlanet(space, 352, 76, 15, giant);
        drawRing(space, 352, 76, 30, 0.28, rgb(190, 160, 200), true, 15);
        addFlare(space, 236, 66, 5, rgb(120, 160, 255), 1.4);
        QPainter p(&img);
        p.setClipPath(viewPath);
        p.drawImage(0, 0, space);
        p.end();
    }

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Bezel around the viewport.
    p.strokePath(viewPath.translated(1, 1), QPen(QColor(200, 210, 226, 120), 1.2));
    // Painted after the light line, which is shifted by 1 px, so that the light remains visible
    // just along the lower and right side as a lit lip.
    p.strokePath(viewPath, QPen(QColor(6, 8, 12), 2.2));
    // Scanline glass sheen over the viewport.
    p.save();
    p.setClipPath(viewPath);
    // The sheen is gone after 30 percent of the way from 48 to 134, at about y = 74. The filled
    // rectangle is larger than the viewport, and the clip trims it.
    QLinearGradient sheen(QPointF(0, 48), QPointF(0, 134));
    sheen.setColorAt(0, QColor(140, 180, 255, 34));
    sheen.setColorAt(0.3, QColor(140, 180, 255, 0));
    p.fillRect(QRectF(0, 48, 406, 90), sheen);
    p.restore();

    // Wings: vents, warning stripes, rivets, lamps.
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        // Mirrors x about the middle of the plate for the right wing: 10 becomes 395. It maps
        // single points; shapes that extend to the right from a start point need separate care, as
        // the next lines show.
        auto mx = [left](double x) { return left ? x : 405.0 - x; };
        QPainterPath seam;
        seam.moveTo(mx(6), 40);
        seam.lineTo(mx(30), 16);
        seam.lineTo(mx(50), 16);
        seam.lineTo(mx(58), 40);
        drawSeam(p, seam);
        // The rectangle needs its left edge. On the left wing that is mx(10) = 10, and on the
        // right wing the mirrored order is reversed, so it is mx(58) = 347. Taking the smaller
        // gives the right one in both cases.
        drawHazard(p, QRectF(std::min(mx(10), mx(58)), 41, 48, 5), 4.0);
        if (left)
            drawVents(p, QPointF(22, 23), 5, 3.0, 12, 6.0, -3.0);
        else
            drawVents(p, QPointF(359, 23), 5, 3.0, 12, 6.0, 3.0);
        drawRivet(p, QPointF(mx(5), 52), 1.8);
        drawRivet(p, QPointF(mx(5), 112), 1.8);
        drawRivet(p, QPointF(mx(31), 19), 1.6);
        drawLamp(p, QPointF(mx(72), 46), left ? QColor(255, 70, 40) : QColor(60, 220, 120), 1.4);
    }

    // The crest plate carrying the title.
    QPolygonF crest;
    crest << QPointF(92, 46) << QPointF(108, 8) << QPointF(112, 4) << QPointF(293, 4)
          << QPointF(297, 8) << QPointF(313, 46) << QPointF(290, 50) << QPointF(115, 50);
    const QPainterPath crestPath = polygonPath(crest);
    {
        QLinearGradient g(QPointF(0, 4), QPointF(0, 50));
        g.setColorAt(0, QColor(36, 42, 56));
        g.setColorAt(1, QColor(14, 16, 24));
        p.fillPath(crestPath, g);
        p.strokePath(crestPath.translated(0.7, 0.8), QPen(QColor(200, 210, 226, 110), 1.0));
        p.strokePath(crestPath, QPen(QColor(4, 5, 8), 1.4));
        drawRivet(p, QPointF(114, 9), 1.5);
        drawRivet(p, QPointF(291, 9), 1.5);
    }

    // Title.
    QPainterPath title = textPath(QStringLiteral("VANTORIX"), artFont(48, QFont::Black, 1.0));
    title = fitPath(title, QRectF(110, 9, 186, 34), -0.14);
    QPainterPath cut;
    // A strip 1.3 px high that is taken out of the letters to slice them in two.
    cut.addRect(QRectF(100, 27.2, 210, 1.3));
    const QPainterPath titleCut = title.subtracted(cut);
    // The glow uses the uncut title and the chrome the cut one, so the orange light shows through
    // the slit.
    drawGlow(p, title, QColor(255, 110, 30, 200), 4.0, 4, 0.8);
    drawChrome(p, titleCut, 1.2, QColor(255, 150, 70, 150), 1.5);

    // Subtitle with rules on both sides.
    {
        const QFont sub = artFont(11, QFont::Bold, 1.6);
        const QPainterPath subPath
                = centredText(QStringLiteral("THE SEL'VAR THREAT"), sub, QRectF(100, 53, 206, 14));
        drawGlow(p, subPath, QColor(255, 90, 20, 160), 1.5, 2, 0.9);
        p.fillPath(subPath.translated(1, 1), QColor(0, 0, 0, 200));
        QLinearGradient g(QPointF(0, 55), QPointF(0, 65));
        g.setColorAt(0, QColor(255, 214, 170));
        g.setColorAt(1, QColor(255, 130, 50));
        p.fillPath(subPath, g);
        // The lines on both sides start from the measured ink of the subtitle, so they keep their
        // 6 px gap if the font or the wording changes.
        const QRectF sb = subPath.boundingRect();
        p.setPen(QPen(QColor(255, 140, 60, 200), 1.0));
        p.drawLine(QPointF(sb.left() - 30, sb.center().y()),
                   QPointF(sb.left() - 6, sb.center().y()));
        p.drawLine(QPointF(sb.right() + 6, sb.center().y()),
                   QPointF(sb.right() + 30, sb.center().y()));
    }

    // HUD ticks along the bottom of the viewport.
    p.setPen(QPen(QColor(120, 200, 255, 110), 1.0));
    for (int i = 0; i < 12; ++i) {
        // Ticks stand 14 px apart, from x = 120 to 274. Numbers 0, 4 and 8 are 6 px tall and the
        // rest 3 px.
        const double x = 120 + i * 14;
        p.drawLine(QPointF(x, 128), QPointF(x, i % 4 == 0 ? 122 : 125));
    }
    {
        const QFont hud = artFont(8, QFont::Bold, 0.8);
        p.setFont(hud);
        p.setPen(QColor(120, 200, 255, 170));
        p.drawText(QPointF(24, 66), QStringLiteral("SECTOR 7"));
        p.drawText(QPointF(24, 76), QStringLiteral("KESTREL FORGE"));
    }

    // The control deck: the strip along the bottom and the status box above its
    // right end, black with a bevelled rim.
    QPolygonF deck;
    deck << QPointF(8, 139) << QPointF(326, 139) << QPointF(326, 108) << QPointF(405, 108)
         << QPointF(405, 177) << QPointF(8, 177);
    const QPainterPath deckPath = polygonPath(deck);
    p.fillPath(deckPath, Qt::black);
    // Lines one pixel wide at whole coordinates would be smeared over two rows with antialiasing
    // on. It is switched off for the rim and the dividers and back on before the words are drawn.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(150, 160, 178));
    // The deck starts at y = 139, so the light line occupies the row just above it and the dark
    // one the row above that. Both follow the step up around the status box at the right.
    p.drawLine(8, 138, 325, 138);
    p.drawLine(325, 107, 325, 138);
    p.drawLine(325, 107, 404, 107);
    p.setPen(QColor(8, 9, 12));
    p.drawLine(8, 137, 324, 137);
    p.drawLine(324, 106, 324, 137);
    p.drawLine(324, 106, 404, 106);
    // Dividers between the control groups.
    p.setPen(QColor(58, 64, 78));
    // The dividers stand in the gaps between areas: x = 75 between Setup, which ends at 72, and
    // the label, which starts at 78; x = 308 between the second radio button, ending at 304, and
    // Start at 312.
    p.drawLine(75, 148, 75, 172);
    p.drawLine(308, 148, 308, 172);
    p.setRenderHint(QPainter::Antialiasing);

    // These rectangles repeat the Setup, Start and Exit entries of mainControls. If a control
    // moves, both places must change, or the word no longer sits under its click area.
    drawClickWord(p, QStringLiteral("Setup"), QRectF(16, 149, 57, 25));
    drawClickWord(p, QStringLiteral("Start"), QRectF(312, 144, 49, 30));
    drawClickWord(p, QStringLiteral("Exit"), QRectF(360, 144, 43, 30));
    {
        const QFont label = artFont(12, QFont::Bold, 0.3);
        // The label ends at x = 156, the last column of its area and 4 px short of the first radio
        // button. The height 161.5 is the middle of rows 152 to 171.
        const QPainterPath labelPath
                = rightAlignedText(QStringLiteral("3D Card :"), label, 156, 161.5);
        QLinearGradient g(QPointF(0, 155), QPointF(0, 167));
        g.setColorAt(0, QColor(226, 234, 246));
        g.setColorAt(1, QColor(140, 156, 182));
        p.fillPath(labelPath, g);
    }

    // The radio buttons and status labels paint over these; keep them black.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Runs after the other painting, so it also wipes glow and line ends that spilled into these
    // areas. checkMasked later fails if a single pixel there is not black.
    for (const ControlArea &area : mainControls())
        if (area.black)
            p.fillRect(area.rect, Qt::black);
    p.end();

    // Done last and after closing the painter, because it edits pixels directly. Its 2 px cover
    // columns 403 and 404 at the right edge, and the black status area ends at 402, so that area
    // stays black.
    bevelEdge(img, outline.bits(), img.height());
    return img;
}

// ---------------------------------------------------------------------------
// The Kestrel Forge emblem: a kestrel with raised wings over a hexagon.

QPolygonF hexagon(QPointF c, double r, double rotation = -90.0)
{
    QPolygonF poly;
    for (int i = 0; i < 6; ++i) {
        // With the default rotation the first corner is at the top, as y points down. For a centre
        // of (66, 50) and a radius of 44 the hexagon runs from y = 6 to y = 94.
        const double a = (rotation + i * 60.0) * kPi / 180.0;
        poly << c + QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    return poly;
}

QPolygonF kestrelWing(QPointF c, double s, bool left)
{
    // Shoulder, leading edge out to the wing tip, the spread primaries, then the
    // trailing edge back to the flank.
    const std::array<QPointF, 13> pts {QPointF(-7, -12),  QPointF(-18, -27), QPointF(-34, -39),
                                       QPointF(-56, -46), QPointF(-48, -35), QPointF(-60, -33),
                                       QPointF(-48, -25), QPointF(-57, -21), QPointF(-44, -15),
                                       QPointF(-50, -9),  QPointF(-35, -6),  QPointF(-21, -1),
                                       QPointF(-9, 5)};
    // The points describe the left wing around the emblem's centre, and the right wing negates x.
    // setupOutline and drawKestrel both use this function, so the cut-out edge of the window
    // follows the painted wing tips.
    QPolygonF poly;
    for (const QPointF &pt : pts)
        poly << c + QPointF(left ? pt.x() * s : -pt.x() * s, pt.y() * s);
    return poly;
}

QPainterPath kestrelBody(QPointF c, double s)
{
    auto poly = [&](std::initializer_list<QPointF> pts) {
        QPolygonF out;
        for (const QPointF &pt : pts)
            out << c + pt * s;
        return polygonPath(out);
    };
    QPainterPath head;
    head.addEllipse(c + QPointF(0, -23) * s, 7.0 * s, 7.5 * s);
    const QPainterPath body
            = poly({QPointF(0, -18), QPointF(9, -10), QPointF(11, 2), QPointF(7, 16),
                    QPointF(0, 20), QPointF(-7, 16), QPointF(-11, 2), QPointF(-9, -10)});
    const QPainterPath tail
            = poly({QPointF(-6, 13), QPointF(6, 13), QPointF(12, 34), QPointF(6, 31),
                    QPointF(0, 37), QPointF(-6, 31), QPointF(-12, 34)});
    // Merging the three shapes removes the lines where they overlap, so the dark stroke goes
    // around the whole silhouette and not across the neck and tail.
    return head.united(body).united(tail);
}

QPainterPath kestrelBeak(QPointF c, double s)
{
    QPolygonF beak;
    for (const QPointF &pt : {QPointF(-5, -26), QPointF(-13, -23), QPointF(-11, -18),
                              QPointF(-9, -20.5), QPointF(-4, -19)})
        beak << c + pt * s;
    return polygonPath(beak);
}

void drawKestrel(QPainter &p, QPointF c, double s)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // One gradient spans the bird from wing tips to tail, so wings and body take their shade from
    // the same height and look like one piece of metal.
    const QRectF box(c.x() - 60 * s, c.y() - 48 * s, 120 * s, 86 * s);
    QLinearGradient metal(box.topLeft(), box.bottomLeft());
    metal.setColorAt(0.0, QColor(255, 255, 255));
    metal.setColorAt(0.38, QColor(176, 188, 208));
    metal.setColorAt(0.48, QColor(74, 86, 112));
    metal.setColorAt(0.6, QColor(120, 134, 160));
    metal.setColorAt(1.0, QColor(210, 218, 232));
    const QPen edge(QColor(6, 8, 12), 2.0 * s, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    // The wings go down before the body, which then covers their inner ends. The breast, beak and
    // eye follow on top, so this order is also the depth order.
    for (bool left : {true, false}) {
        const QPainterPath wing = polygonPath(kestrelWing(c, s, left));
        p.strokePath(wing, edge);
        p.fillPath(wing, metal);
        // Covert feathers: a line across the wing.
        const double m = left ? -1 : 1;
        QPainterPath covert;
        // The feather line is written for the right side, and m flips its x for the left wing.
        covert.moveTo(c + QPointF(m * 12, -8) * s);
        covert.quadTo(c + QPointF(m * 30, -20) * s, c + QPointF(m * 46, -30) * s);
        p.strokePath(covert, QPen(QColor(20, 24, 34, 200), 1.2 * s));
    }
    const QPainterPath body = kestrelBody(c, s);
    p.strokePath(body, edge);
    p.fillPath(body, metal);
    // Ember breast.
    QPainterPath breast;
    breast.moveTo(c + QPointF(0, -14) * s);
    breast.lineTo(c + QPointF(6, -4) * s);
    breast.lineTo(c + QPointF(0, 14) * s);
    breast.lineTo(c + QPointF(-6, -4) * s);
    breast.closeSubpath();
    QLinearGradient fire(c + QPointF(0, -14) * s, c + QPointF(0, 14) * s);
    fire.setColorAt(0.0, QColor(255, 220, 180));
    fire.setColorAt(0.5, QColor(255, 130, 40));
    fire.setColorAt(1.0, QColor(180, 50, 10));
    p.fillPath(breast, fire);
    const QPainterPath beak = kestrelBeak(c, s);
    p.strokePath(beak, QPen(QColor(6, 8, 12), 1.4 * s));
    p.fillPath(beak, QColor(255, 150, 50));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 10, 14));
    p.drawEllipse(c + QPointF(-2.5, -24) * s, 2.2 * s, 2.2 * s);
    p.setBrush(QColor(255, 120, 30));
    p.drawEllipse(c + QPointF(-2.5, -24) * s, 1.2 * s, 1.2 * s);
    p.restore();
}

// ---------------------------------------------------------------------------
// launcher/setup.png

Outline setupOutline()
{
    Outline outline(550, 250);
    // The header plate, full width from y = 34 down; below y = 98 the window is a
    // plain rectangle for the key list.
    QPolygonF plate;
    plate << QPointF(0, 250) << QPointF(0, 46) << QPointF(12, 34) << QPointF(296, 34)
          << QPointF(316, 8) << QPointF(530, 8) << QPointF(550, 28) << QPointF(550, 250);
    outline.add(plate);
    // The emblem rises above the plate: hexagon plus the kestrel's wing tips.
    const QPointF logo(66, 50);
    // Hexagon and wings use the same centre and sizes as the emblem in makeSetupArt. They reach up
    // to y = 4, above the plate's edge at 34, so without them the top of the emblem would be
    // masked away.
    outline.add(hexagon(logo, 44));
    outline.add(kestrelWing(logo, 1.0, true));
    outline.add(kestrelWing(logo, 1.0, false));
    return outline;
}

QImage makeSetupArt(const Outline &outline)
{
    QImage img(550, 250, QImage::Format_RGB32);
    // The metal covers just the first 98 rows, so the rest of the window starts out black.
    img.fill(qRgb(0, 0, 0));
    fillMetal(img, QRect(0, 0, 550, 98), rgb(68, 76, 90), 41u);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Title tab: a dark inset panel.
    QPolygonF tab;
    tab << QPointF(314, 40) << QPointF(326, 14) << QPointF(526, 14) << QPointF(540, 28)
        << QPointF(540, 84) << QPointF(530, 92) << QPointF(304, 92) << QPointF(304, 52);
    const QPainterPath tabPath = polygonPath(tab);
    {
        QImage space(img.size(), QImage::Format_RGB32);
        fillVertical(space, space.rect(), rgb(8, 10, 26), rgb(2, 2, 8));
        // The work is limited to the right part of the header, because only the tab, which begins
        // at x = 304, is copied from this image.
        addNebula(space, QRect(300, 0, 250, 98), rgb(130, 40, 160), rgb(30, 110, 170), 0.03, 7u,
                  0.6);
        drawStars(space, QRect(300, 10, 250, 86), 160, 12u, 0.9);
        PlanetLook world;
        world.deep = rgb(40, 14, 10);
        world.mid = rgb(150, 60, 30);
        world.high = rgb(240, 170, 110);
        world.atmosphere = rgb(255, 120, 60);
        world.lx = -0.7;
        world.ly = -0.6;
        world.lz = 0.3;
        world.texScale = 3.0;
        world.haze = 0.07;
        world.seed = 17u;
        // Centred left of and below the tab, so the clip leaves a piece of its upper right side
        // glowing in the tab's lower corner.
        drawPlanet(space, 296, 100, 30, world);
        p.save();
        p.setClipPath(tabPath);
        p.drawImage(0, 0, space);
        p.restore();
    }
    p.strokePath(tabPath.translated(1, 1), QPen(QColor(200, 210, 226, 120), 1.2));
    p.strokePath(tabPath, QPen(QColor(6, 8, 12), 2.0));

    QPainterPath title = textPath(QStringLiteral("VANTORIX"), artFont(48, QFont::Black, 1.0));
    title = fitPath(title, QRectF(336, 22, 190, 36), -0.14);
    QPainterPath cut;
    cut.addRect(QRectF(320, 41.5, 220, 1.3));
    drawGlow(p, title, QColor(255, 110, 30, 200), 4.0, 4, 0.8);
    drawChrome(p, title.subtracted(cut), 1.2, QColor(255, 150, 70, 150), 1.5);
    {
        const QFont sub = artFont(11, QFont::Bold, 1.6);
        const QPainterPath subPath
                = centredText(QStringLiteral("THE SEL'VAR THREAT"), sub, QRectF(330, 64, 200, 14));
        drawGlow(p, subPath, QColor(255, 90, 20, 160), 1.5, 2, 0.9);
        p.fillPath(subPath.translated(1, 1), QColor(0, 0, 0, 200));
        QLinearGradient g(QPointF(0, 66), QPointF(0, 76));
        g.setColorAt(0, QColor(255, 214, 170));
        g.setColorAt(1, QColor(255, 130, 50));
        p.fillPath(subPath, g);
    }

    // Seams and rivets on the plate.
    QPainterPath seam;
    seam.moveTo(120, 88);
    seam.lineTo(296, 88);
    drawSeam(p, seam);
    QPainterPath seam2;
    seam2.moveTo(120, 40);
    seam2.lineTo(292, 40);
    drawSeam(p, seam2, 0.7);
    for (double x : {128.0, 286.0}) {
        drawRivet(p, QPointF(x, 46), 1.8);
        drawRivet(p, QPointF(x, 82), 1.8);
    }
    drawVents(p, QPointF(150, 76), 14, 3.0, 7, 8.0, -3.0);

    // Maker's emblem and name.
    const QPointF logo(66, 50);
    // The gap between the radii 44 and 37 becomes the metal rim. The outer radius and the centre
    // must match setupOutline, or the mask cuts through the rim or leaves a strip of bare plate.
    const QPainterPath hex = polygonPath(hexagon(logo, 44));
    const QPainterPath hexInner = polygonPath(hexagon(logo, 37));
    {
        QLinearGradient rim(QPointF(0, 6), QPointF(0, 94));
        rim.setColorAt(0, QColor(210, 218, 232));
        rim.setColorAt(0.5, QColor(90, 100, 120));
        rim.setColorAt(1, QColor(40, 46, 58));
        p.fillPath(hex, rim);
        p.strokePath(hex, QPen(QColor(6, 8, 12), 1.5));
        QRadialGradient core(logo + QPointF(0, 6), 40);
        core.setColorAt(0, QColor(120, 40, 12));
        core.setColorAt(0.6, QColor(40, 14, 8));
        core.setColorAt(1, QColor(12, 8, 8));
        p.fillPath(hexInner, core);
        p.strokePath(hexInner, QPen(QColor(6, 8, 12), 1.5));
        p.strokePath(hexInner.translated(0.8, 0.8), QPen(QColor(255, 140, 60, 90), 1.0));
    }
    // Just the body glows, not the wings, and it is done before the bird is painted so that the
    // light lies behind it.
    drawGlow(p, kestrelBody(logo, 1.0), QColor(255, 110, 20, 200), 8.0, 6, 0.9);
    drawKestrel(p, logo, 1.0);

    {
        const QFont maker = artFont(22, QFont::Black, 2.5);
        const QPainterPath name = fitPath(textPath(QStringLiteral("KESTREL FORGE"), maker),
                                          QRectF(138, 50, 150, 16));
        p.fillPath(name.translated(1.2, 1.6), QColor(0, 0, 0, 190));
        QLinearGradient g(QPointF(0, 50), QPointF(0, 66));
        g.setColorAt(0, QColor(246, 248, 252));
        g.setColorAt(0.55, QColor(170, 182, 202));
        g.setColorAt(1, QColor(110, 122, 146));
        p.fillPath(name, g);
        const QFont small = artFont(9, QFont::Bold, 2.2);
        p.setFont(small);
        p.setPen(QColor(255, 150, 70));
        p.drawText(QRectF(138, 67, 150, 12), Qt::AlignCenter, QStringLiteral("PRESENTS"));
    }

    // Lip between the header and the key list.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(150, 160, 178));
    p.drawLine(0, 95, 549, 95);
    p.setPen(QColor(255, 120, 40));
    p.drawLine(0, 96, 549, 96);
    p.setPen(QColor(8, 9, 12));
    p.drawLine(0, 97, 549, 97);
    // Clears what the header drawing, such as a glow, left below row 97. It comes before the two
    // words, since they lie inside this field.
    p.fillRect(kSetupBlack, Qt::black);
    p.setRenderHint(QPainter::Antialiasing);

    drawClickWord(p, QStringLiteral("OK"), QRectF(kSetupOk));
    drawClickWord(p, QStringLiteral("Cancel"), QRectF(kSetupCancel));
    p.end();

    // The limit of 98 keeps the bevel off the lower field, whose sides would otherwise get dark
    // and light lines next to the key list.
    bevelEdge(img, outline.bits(), 98);
    return img;
}

// ---------------------------------------------------------------------------
// launcher/pointer.png: hotspot (0, 0), the arrow's tip.

QImage makePointer()
{
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF arrow;
    // The tip is the corner (0, 0) and the other points lie to the right of it or below, so no
    // part of the arrow is lost at the image border.
    arrow << QPointF(0, 0) << QPointF(0, 25) << QPointF(6.5, 19.5) << QPointF(11, 29.5)
          << QPointF(16.5, 27) << QPointF(12, 17.5) << QPointF(20, 17.5);
    const QPainterPath outline = polygonPath(arrow);
    // Each layer is the previous one shrunk, so the dark rim stays inside the image
    // right up to the tip.
    auto shrink = [](const QPainterPath &path, double by) {
        // A stroke of twice the width, centred on the edge, reaches by pixels inwards. Subtracting
        // it moves the edge in by that much. Mitred joins keep the corners of the smaller arrows
        // sharp.
        QPainterPathStroker stroker;
        stroker.setWidth(by * 2.0);
        stroker.setJoinStyle(Qt::MiterJoin);
        return path.subtracted(stroker.createStroke(path)).simplified();
    };
    const QPainterPath edge = shrink(outline, 1.2);
    const QPainterPath body = shrink(outline, 2.3);
    p.fillPath(outline.translated(1.5, 1.5), QColor(0, 0, 0, 100));
    p.fillPath(outline, QColor(4, 5, 8));
    p.fillPath(edge, QColor(255, 128, 30));
    QLinearGradient g(QPointF(0, 0), QPointF(14, 26));
    g.setColorAt(0.0, QColor(255, 255, 255));
    g.setColorAt(0.42, QColor(184, 196, 216));
    g.setColorAt(0.5, QColor(84, 96, 124));
    g.setColorAt(0.62, QColor(130, 144, 170));
    g.setColorAt(1.0, QColor(200, 210, 226));
    p.fillPath(body, g);
    p.end();
    // The hotspot pixel is solid so the tip reads as the point.
    img.setPixel(kPointerHotspot, qRgba(4, 5, 8, 255));
    return img;
}

// ---------------------------------------------------------------------------
// Icons

QImage makeIcon256()
{
    QImage img(256, 256, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(128, 128);
    const QPainterPath outer = polygonPath(hexagon(c, 124));
    const QPainterPath inner = polygonPath(hexagon(c, 104));
    p.fillPath(outer.translated(0, 2), QColor(0, 0, 0, 90));
    QLinearGradient rim(QPointF(0, 4), QPointF(0, 252));
    rim.setColorAt(0.0, QColor(244, 248, 255));
    rim.setColorAt(0.45, QColor(120, 134, 160));
    rim.setColorAt(0.5, QColor(40, 48, 68));
    rim.setColorAt(1.0, QColor(160, 172, 196));
    p.fillPath(outer, rim);
    p.strokePath(outer, QPen(QColor(8, 10, 16), 3.0));
    QRadialGradient core(c + QPointF(0, 20), 120);
    core.setColorAt(0, QColor(70, 24, 10));
    core.setColorAt(0.55, QColor(22, 16, 30));
    core.setColorAt(1, QColor(6, 8, 16));
    p.fillPath(inner, core);
    p.strokePath(inner, QPen(QColor(8, 10, 16), 4.0));
    p.strokePath(inner.translated(1.5, 1.5), QPen(QColor(255, 140, 60, 80), 2.0));
    for (const QPointF &v : hexagon(c, 114))
        drawRivet(p, v, 4.0);
    // This painter has to be closed before another one opens on the same image, because a device
    // accepts one painter at a time. It is reopened with begin once the star painter has gone out
    // of scope.
    p.end();
    {
        // Stars in the core.
        QImage stars(img.size(), QImage::Format_RGB32);
        // Black adds nothing in Plus mode, so just the stars brighten the core. The star image is
        // opaque, though, and its alpha is added as well. The hexagon clip keeps it off the
        // transparent corners, which would otherwise turn black.
        stars.fill(qRgb(0, 0, 0));
        drawStars(stars, stars.rect(), 90, 7u, 0.8);
        QPainter sp(&img);
        sp.setRenderHint(QPainter::Antialiasing);
        sp.setClipPath(polygonPath(hexagon(c, 100)));
        sp.setCompositionMode(QPainter::CompositionMode_Plus);
        sp.drawImage(0, 0, stars);
    }
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF v;
    v << QPointF(52, 66) << QPointF(100, 66) << QPointF(128, 150) << QPointF(156, 66)
      << QPointF(204, 66) << QPointF(144, 206) << QPointF(112, 206);
    const QPainterPath vPath = polygonPath(v);
    // The glow uses the whole letter and the chrome the version with the 4 px slit, so the light
    // shows through the slit as it does in the window titles.
    drawGlow(p, vPath, QColor(255, 100, 20, 230), 10.0, 8, 1.0);
    QPainterPath cut;
    cut.addRect(QRectF(40, 118, 180, 4));
    drawChrome(p, vPath.subtracted(cut), 3.0, QColor(255, 150, 70, 180), 4.0);
    p.end();
    return img;
}

QImage makeIcon32()
{
    // Drawn at its own size so its edges land on whole pixels.
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(16, 16);
    const QPainterPath outer = polygonPath(hexagon(c, 15.6));
    const QPainterPath inner = polygonPath(hexagon(c, 12.6));
    QLinearGradient rim(QPointF(0, 1), QPointF(0, 31));
    rim.setColorAt(0.0, QColor(236, 242, 252));
    rim.setColorAt(0.5, QColor(100, 114, 140));
    rim.setColorAt(1.0, QColor(150, 162, 186));
    p.fillPath(outer, rim);
    p.strokePath(outer, QPen(QColor(8, 10, 16), 1.0));
    QRadialGradient core(c + QPointF(0, 3), 15);
    core.setColorAt(0, QColor(90, 30, 10));
    core.setColorAt(1, QColor(8, 8, 16));
    p.fillPath(inner, core);
    p.strokePath(inner, QPen(QColor(8, 10, 16), 1.0));
    QPolygonF v;
    // The corners mostly sit on whole or half pixels so that the letter stays crisp at this size.
    // Stars, rivets and the slit of the large icon are left out.
    v << QPointF(6.5, 8) << QPointF(12, 8) << QPointF(16, 19) << QPointF(20, 8) << QPointF(25.5, 8)
      << QPointF(18, 26) << QPointF(14, 26);
    const QPainterPath vPath = polygonPath(v);
    p.strokePath(vPath, QPen(QColor(20, 6, 0), 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    QLinearGradient g(QPointF(0, 8), QPointF(0, 26));
    g.setColorAt(0.0, QColor(255, 240, 220));
    g.setColorAt(0.5, QColor(255, 150, 50));
    g.setColorAt(1.0, QColor(220, 80, 14));
    p.fillPath(vPath, g);
    p.end();
    return img;
}

// ---------------------------------------------------------------------------
// Splash screens

QImage makeSplash1()
{
    QImage img(640, 480, QImage::Format_RGB32);
    fillVertical(img, img.rect(), rgb(4, 6, 24), rgb(10, 4, 20));
    addNebula(img, img.rect(), rgb(110, 30, 170), rgb(20, 90, 190), 0.006, 101u, 0.9, 0.4, 0.85);
    addNebula(img, img.rect(), rgb(210, 60, 90), rgb(255, 120, 40), 0.012, 202u, 0.35, 0.55, 0.95);
    drawStars(img, img.rect(), 1600, 303u, 1.0);

    PlanetLook moon;
    moon.deep = rgb(30, 14, 40);
    moon.mid = rgb(110, 60, 120);
    moon.high = rgb(220, 180, 230);
    moon.atmosphere = rgb(210, 130, 255);
    moon.lx = 0.8;
    moon.ly = 0.5;
    moon.lz = 0.3;
    moon.bands = 11.0;
    moon.haze = 0.06;
    moon.rim = 0.8;
    moon.seed = 55u;
    // The ring and planet calls share the centre (556, 82) and the planet radius 33. Moving this
    // group means changing all three.
    drawRing(img, 556, 82, 68, 0.26, rgb(200, 170, 210), false, 33);
    drawPlanet(img, 556, 82, 33, moon);
    drawRing(img, 556, 82, 68, 0.26, rgb(200, 170, 210), true, 33);

    PlanetLook small;
    small.deep = rgb(20, 20, 24);
    small.mid = rgb(90, 86, 90);
    small.high = rgb(200, 196, 190);
    small.atmosphere = rgb(140, 180, 255);
    small.lx = 0.5;
    small.ly = 0.7;
    small.lz = 0.4;
    small.texScale = 2.2;
    small.rim = 0.4;
    small.seed = 66u;
    drawPlanet(img, 70, 84, 14, small);

    // The Sel'var homeworld, rising, with the sun breaking over its rim.
    PlanetLook world;
    world.deep = rgb(10, 24, 30);
    world.mid = rgb(30, 86, 90);
    world.high = rgb(140, 180, 120);
    world.atmosphere = rgb(80, 220, 255);
    world.lx = 0.1;
    world.ly = -0.45;
    // The light comes from behind, so the side we see is night: the surface is nearly dark, the
    // coast lights show, and the atmosphere forms a bright line along the limb.
    world.lz = -0.89;
    world.lights = rgb(255, 150, 60);
    world.texScale = 3.4;
    world.haze = 0.035;
    world.rim = 1.4;
    world.ambient = 0.05;
    world.seed = 404u;
    // The centre lies 500 px below the image and the radius is 700, so the horizon peaks at y =
    // 280. At x = 372 the limb is at 980 - sqrt(700² - 72²), about 283.7, and the flare at (372,
    // 284) sits right on it.
    drawPlanet(img, 300, 980, 700, world);
    addFlare(img, 372, 284, 10, rgb(200, 230, 255), 2.2);
    addFlare(img, 372, 284, 40, rgb(40, 80, 140), 0.0);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Vignette.
    QRadialGradient vig(QPointF(320, 240), 430);
    vig.setColorAt(0.6, QColor(0, 0, 0, 0));
    vig.setColorAt(1.0, QColor(0, 0, 0, 170));
    p.fillRect(img.rect(), vig);

    {
        const QFont presents = artFont(14, QFont::Bold, 6.0);
        const QPainterPath path = centredText(QStringLiteral("KESTREL FORGE PRESENTS"), presents,
                                              QRectF(0, 40, 640, 20));
        drawGlow(p, path, QColor(120, 170, 255, 160), 2.0, 3, 0.8);
        p.fillPath(path, QColor(214, 224, 240));
        const QRectF b = path.boundingRect();
        p.setPen(QPen(QColor(150, 180, 230, 160), 1.0));
        p.drawLine(QPointF(b.left() - 60, b.center().y()), QPointF(b.left() - 14, b.center().y()));
        p.drawLine(QPointF(b.right() + 14, b.center().y()),
                   QPointF(b.right() + 60, b.center().y()));
    }

    QPainterPath title = textPath(QStringLiteral("VANTORIX"), artFont(120, QFont::Black, 4.0));
    title = fitPath(title, QRectF(58, 128, 524, 96), -0.14);
    QPainterPath cut;
    cut.addRect(QRectF(40, 178, 560, 3.0));
    QPainterPath cut2;
    cut2.addRect(QRectF(40, 186, 560, 1.6));
    drawGlow(p, title, QColor(255, 110, 30, 220), 10.0, 10, 0.9);
    drawChrome(p, title.subtracted(cut).subtracted(cut2), 2.4, QColor(255, 150, 70, 170), 4.0);

    {
        const QFont sub = artFont(26, QFont::Bold, 5.0);
        const QPainterPath path
                = centredText(QStringLiteral("THE SEL'VAR THREAT"), sub, QRectF(0, 236, 640, 34));
        drawGlow(p, path, QColor(255, 80, 10, 200), 3.0, 4, 0.9);
        p.fillPath(path.translated(2, 2), QColor(0, 0, 0, 200));
        QLinearGradient g(path.boundingRect().topLeft(), path.boundingRect().bottomLeft());
        g.setColorAt(0, QColor(255, 226, 190));
        g.setColorAt(1, QColor(255, 120, 30));
        p.fillPath(path, g);
    }
    {
        const QFont small = artFont(11, QFont::Bold, 3.0);
        p.setFont(small);
        p.setPen(QColor(190, 220, 240));
        p.drawText(QRectF(0, 446, 640, 16), Qt::AlignCenter, QStringLiteral("(C) KESTREL FORGE"));
    }
    p.end();
    // The drawing helpers need 32-bit pixels, while the file should be plain 24-bit RGB.
    // Converting at the end satisfies both, and checkFolder looks for this colour type in the
    // header.
    return img.convertToFormat(QImage::Format_RGB888);
}

// The Blaze Cannon in profile, muzzle to the left, drawn in a 440 x 160 frame.
void drawBlazeCannon(QPainter &p, const QTransform &at)
{
    p.save();
    // Combines the given transform with the one already set, instead of replacing it. The
    // coordinates below can therefore stay in the cannon's own frame; the restore at the end
    // undoes it.
    p.setTransform(at, true);
    p.setRenderHint(QPainter::Antialiasing);

    // Builds a vertical metal gradient around a base tone. The offsets run from -8 to +170, so
    // tone has to lie between 8 and 85 for valid colour values; the calls below use 20 to 40.
    auto metalFill = [](double top, double bottom, int tone) {
        QLinearGradient g(QPointF(0, top), QPointF(0, bottom));
        g.setColorAt(0.0, QColor(tone + 150, tone + 170, tone + 168));
        g.setColorAt(0.10, QColor(tone + 90, tone + 104, tone + 108));
        g.setColorAt(0.35, QColor(tone + 26, tone + 34, tone + 38));
        g.setColorAt(0.75, QColor(tone - 8, tone - 2, tone));
        g.setColorAt(0.92, QColor(tone + 20, tone + 60, tone + 40));
        g.setColorAt(1.0, QColor(tone + 10, tone + 30, tone + 20));
        return g;
    };
    const QPen edge(QColor(2, 4, 4), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    // Paints one piece and returns its path. Pieces cover whatever was painted before them, so the
    // order of the calls is the order of depth from back to front.
    auto part = [&](const QPolygonF &poly, int tone) {
        const QPainterPath path = polygonPath(poly);
        const QRectF b = path.boundingRect();
        p.fillPath(path, metalFill(b.top(), b.bottom(), tone));
        p.strokePath(path, edge);
        return path;
    };

    // Stock.
    part(QPolygonF({QPointF(360, 36), QPointF(424, 44), QPointF(440, 104), QPointF(404, 108),
                    QPointF(372, 84)}),
         26);
    // Barrel and muzzle brake.
    part(QPolygonF({QPointF(8, 44), QPointF(180, 44), QPointF(180, 66), QPointF(8, 66)}), 30);
    part(QPolygonF({QPointF(0, 36), QPointF(30, 36), QPointF(34, 40), QPointF(34, 70),
                    QPointF(30, 74), QPointF(0, 74)}),
         34);
    // Coil housing with glowing rings.
    const QPainterPath coil
            = part(QPolygonF({QPointF(52, 32), QPointF(176, 32), QPointF(186, 40), QPointF(186, 70),
                              QPointF(176, 78), QPointF(52, 78), QPointF(44, 70), QPointF(44, 40)}),
                   22);
    // The six rings are gathered into one path so that their glow needs a single blur. The sharp
    // rings follow in a second loop on top of it. The last one, at x = 155, is then partly hidden
    // by the shroud.
    QPainterPath rings;
    for (int i = 0; i < 6; ++i)
        rings.addRect(QRectF(60 + i * 19, 34, 8, 42));
    drawGlow(p, rings, QColor(40, 255, 130, 200), 4.0, 6, 0.9);
    for (int i = 0; i < 6; ++i) {
        const QRectF ring(60 + i * 19, 34, 8, 42);
        QLinearGradient g(ring.topLeft(), ring.bottomLeft());
        g.setColorAt(0, QColor(200, 255, 220));
        g.setColorAt(0.5, QColor(60, 255, 140));
        g.setColorAt(1, QColor(10, 120, 60));
        p.fillRect(ring, g);
        p.setPen(QPen(QColor(0, 30, 10), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(ring);
    }
    // Top shroud and body.
    part(QPolygonF({QPointF(150, 24), QPointF(318, 18), QPointF(340, 30), QPointF(346, 62),
                    QPointF(150, 62)}),
         40);
    part(QPolygonF({QPointF(178, 48), QPointF(336, 44), QPointF(376, 50), QPointF(380, 92),
                    QPointF(312, 100), QPointF(246, 100), QPointF(210, 86), QPointF(178, 84)}),
         34);
    // Scope.
    part(QPolygonF({QPointF(206, 4), QPointF(296, 4), QPointF(304, 10), QPointF(304, 20),
                    QPointF(206, 20), QPointF(200, 14)}),
         28);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 255, 150));
    p.drawEllipse(QPointF(200, 12), 3, 5);
    // Grip and trigger guard.
    part(QPolygonF({QPointF(266, 96), QPointF(302, 96), QPointF(296, 154), QPointF(262, 154),
                    QPointF(256, 142)}),
         20);
    QPainterPath guard;
    guard.moveTo(236, 98);
    guard.cubicTo(236, 128, 262, 130, 264, 128);
    // Stroking the same curve twice, 5 px dark and then 2 px light, gives a thin bar with an
    // outline.
    p.strokePath(guard, QPen(QColor(2, 4, 4), 5));
    p.strokePath(guard, QPen(QColor(70, 80, 84), 2));
    // Energy cell with a window.
    part(QPolygonF({QPointF(206, 90), QPointF(242, 92), QPointF(236, 136), QPointF(204, 132)}), 24);
    QLinearGradient cell(QPointF(0, 98), QPointF(0, 126));
    cell.setColorAt(0, QColor(190, 255, 210));
    cell.setColorAt(1, QColor(20, 160, 70));
    p.fillPath(polygonPath(QPolygonF({QPointF(214, 100), QPointF(232, 101), QPointF(229, 124),
                                      QPointF(212, 122)})),
               cell);
    // Amber warning band and maker's stencil on the body.
    drawHazard(p, QRectF(384, 58, 40, 7), 4.0);
    p.fillRect(QRectF(188, 68, 120, 3), QColor(255, 130, 30));
    p.setFont(artFont(9, QFont::Bold, 1.5));
    p.setPen(QColor(200, 210, 206));
    p.drawText(QPointF(318, 84), QStringLiteral("KF-07"));
    // Panel lines and vents.
    p.setPen(QPen(QColor(0, 0, 0, 200), 1.2));
    p.drawLine(QPointF(190, 62), QPointF(336, 58));
    p.drawLine(QPointF(250, 24), QPointF(250, 60));
    for (int i = 0; i < 7; ++i) {
        p.setPen(QPen(QColor(0, 0, 0, 230), 2.4));
        p.drawLine(QPointF(268 + i * 9, 28), QPointF(262 + i * 9, 44));
    }
    // Charge gathering at the muzzle.
    {
        QPainterPath charge;
        charge.addEllipse(QPointF(-8, 55), 10, 10);
        drawGlow(p, charge, QColor(60, 255, 150, 255), 14.0, 10, 1.0);
        QRadialGradient core(QPointF(-8, 55), 12);
        core.setColorAt(0.0, QColor(255, 255, 255));
        core.setColorAt(0.4, QColor(170, 255, 210));
        core.setColorAt(1.0, QColor(40, 255, 140, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(core);
        p.drawEllipse(QPointF(-8, 55), 12, 12);
        Rng rng(909u);
        QPainterPath arcs;
        for (int i = 0; i < 7; ++i) {
            const double a = rng.range(0, 2 * kPi);
            const double len = rng.range(14, 30);
            QPointF pt(-8, 55);
            arcs.moveTo(pt);
            // Points are measured from the centre along the chosen direction, each with its own
            // shift of up to 3 px. The kinks thus do not add up, and the arc keeps its direction
            // and roughly its length.
            for (int k = 1; k <= 4; ++k) {
                const double rr = len * k / 4.0;
                pt = QPointF(-8 + std::cos(a) * rr + rng.range(-3, 3),
                             55 + std::sin(a) * rr + rng.range(-3, 3));
                arcs.lineTo(pt);
            }
        }
        p.strokePath(arcs, QPen(QColor(200, 255, 225, 220), 1.2));
    }
    // Green rim light along the top edges.
    p.setPen(QPen(QColor(120, 255, 170, 170), 1.4));
    p.drawLine(QPointF(152, 25), QPointF(318, 19));
    p.drawLine(QPointF(52, 33), QPointF(176, 33));
    p.drawLine(QPointF(208, 5), QPointF(296, 5));
    p.restore();
}

void drawHudCorners(QPainter &p, const QRectF &r, const QColor &colour, double len = 14)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::SquareCap));
    const std::array<QPointF, 4> corners {r.topLeft(), r.topRight(), r.bottomRight(),
                                          r.bottomLeft()};
    // For each corner, in the same order as above, the signs that point into the rectangle. Both
    // arms of a bracket start at the corner and follow these signs.
    const std::array<QPointF, 4> dirs {QPointF(1, 1), QPointF(-1, 1), QPointF(-1, -1),
                                       QPointF(1, -1)};
    for (size_t i = 0; i < 4; ++i) {
        p.drawLine(corners[i], corners[i] + QPointF(dirs[i].x() * len, 0));
        p.drawLine(corners[i], corners[i] + QPointF(0, dirs[i].y() * len));
    }
    p.restore();
}

QImage makeSplash2()
{
    QImage img(640, 480, QImage::Format_RGB32);
    fillVertical(img, img.rect(), rgb(4, 20, 16), rgb(1, 6, 6));
    addNebula(img, img.rect(), rgb(20, 120, 80), rgb(10, 70, 110), 0.008, 515u, 0.6, 0.45, 0.9);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Tactical grid.
    p.setPen(QPen(QColor(60, 255, 150, 22), 1));
    for (int x = 0; x < 640; x += 20)
        p.drawLine(x, 0, x, 480);
    for (int y = 0; y < 480; y += 20)
        p.drawLine(0, y, 640, y);

    // Headline.
    {
        const QFont head = artFont(34, QFont::Black, 1.5);
        const QPainterPath l1
                = centredText(QStringLiteral("ELEVEN WEAPONS."), head, QRectF(0, 22, 640, 40));
        const QPainterPath l2 = centredText(QStringLiteral("FOUR GADGETS. ONE WAR."), head,
                                            QRectF(0, 62, 640, 40));
        // Both lines are joined into one path before fitting, so they are scaled by the same
        // factors and keep their common centre and spacing.
        QPainterPath both = l1;
        both.addPath(l2);
        both = fitPath(both, QRectF(48, 24, 544, 76), -0.1);
        drawGlow(p, both, QColor(40, 255, 140, 150), 3.0, 5, 0.8);
        drawChrome(p, both, 1.6, QColor(120, 255, 180, 150), 3.0);
    }
    p.setPen(QPen(QColor(90, 255, 170, 160), 1));
    p.drawLine(QPointF(48, 112), QPointF(592, 112));

    // Radar: the Spider Mask's sweep.
    {
        const QPointF c(566, 198);
        const double r = 50;
        QRadialGradient bg(c, r);
        bg.setColorAt(0, QColor(10, 60, 30, 220));
        bg.setColorAt(1, QColor(4, 24, 14, 230));
        p.setPen(Qt::NoPen);
        p.setBrush(bg);
        p.drawEllipse(c, r, r);
        // The gradient starts at 40 degrees, counted anticlockwise from the right, and fades out
        // over 0.18 of a turn, about 65 degrees. The bright line drawn at -40 degrees with y
        // pointing down has the same direction, so it marks the leading edge of the sweep.
        QConicalGradient sweep(c, 40);
        sweep.setColorAt(0.0, QColor(120, 255, 170, 200));
        sweep.setColorAt(0.18, QColor(60, 255, 140, 0));
        sweep.setColorAt(1.0, QColor(60, 255, 140, 0));
        p.setBrush(sweep);
        p.drawEllipse(c, r, r);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(90, 255, 160, 150), 1));
        for (double rr : {r, r * 0.66, r * 0.33})
            p.drawEllipse(c, rr, rr);
        p.drawLine(c - QPointF(r, 0), c + QPointF(r, 0));
        p.drawLine(c - QPointF(0, r), c + QPointF(0, r));
        p.setPen(QPen(QColor(160, 255, 200), 1.6));
        p.drawLine(c, c + QPointF(std::cos(-40 * kPi / 180) * r, std::sin(-40 * kPi / 180) * r));
        Rng rng(77u);
        for (int i = 0; i < 6; ++i) {
            const double a = rng.range(0, 2 * kPi);
            // Between a quarter and nine tenths of the radius, so the blips stay off the centre
            // and inside the circle. The first four are red and the last two green.
            const double d = rng.range(0.25, 0.9) * r;
            const QPointF b = c + QPointF(std::cos(a) * d, std::sin(a) * d);
            drawLamp(p, b, i < 4 ? QColor(255, 70, 50) : QColor(120, 255, 160), 1.6);
        }
        p.setPen(QPen(QColor(90, 255, 160, 220), 2));
        p.drawEllipse(c, r + 3, r + 3);
        p.setFont(artFont(10, QFont::Bold, 2.0));
        p.setPen(QColor(140, 255, 190));
        p.drawText(QRectF(c.x() - 70, c.y() + r + 8, 140, 14), Qt::AlignCenter,
                   QStringLiteral("SPIDER MASK"));
    }

    // Feature list in a bracketed frame.
    const QRectF box(32, 130, 448, 138);
    {
        QLinearGradient g(box.topLeft(), box.topRight());
        g.setColorAt(0, QColor(0, 30, 16, 200));
        g.setColorAt(1, QColor(0, 30, 16, 40));
        p.fillRect(box, g);
        drawHudCorners(p, box, QColor(100, 255, 170, 220));
        const QStringList lines {QStringLiteral("Blaze Cannon, Impulse Claw, Swarmer Missiles"),
                                 QStringLiteral("Spider Mask and Radar"),
                                 QStringLiteral("3Dfx Glide and software rendering")};
        const QFont font = artFont(16, QFont::Bold, 0.3);
        for (int i = 0; i < lines.size(); ++i) {
            // The value is the baseline of the text. Starting from the top of the box at 130, the
            // three lines sit at 160, 200 and 240, inside its 138 px height.
            const double y = box.top() + 30 + i * 40;
            QPolygonF bullet;
            bullet << QPointF(box.left() + 16, y - 12) << QPointF(box.left() + 26, y - 6)
                   << QPointF(box.left() + 16, y);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 140, 40));
            p.drawPolygon(bullet);
            QPainterPath line;
            line.addText(QPointF(box.left() + 36, y), font, lines.at(i));
            p.fillPath(line.translated(1.5, 1.5), QColor(0, 0, 0, 220));
            p.fillPath(line, QColor(220, 255, 232));
        }
    }

    // The weapon, with a HUD tag and readouts below.
    QTransform gun;
    // Points go through these calls last to first: scaled, then tilted about the frame's upper
    // left corner, then moved to (150, 296). With y pointing down, -4 degrees turns anticlockwise
    // and lifts the stock above the muzzle.
    gun.translate(150, 296);
    gun.rotate(-4);
    gun.scale(1.02, 1.02);
    {
        // Light spill behind the weapon.
        QRadialGradient spill(QPointF(380, 380), 260);
        spill.setColorAt(0, QColor(40, 200, 110, 90));
        spill.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(QRectF(100, 260, 540, 220), spill);
    }
    drawBlazeCannon(p, gun);
    {
        const QFont tag = artFont(11, QFont::Bold, 2.5);
        p.setFont(tag);
        p.setPen(QColor(150, 255, 200));
        p.drawText(QPointF(150, 292), QStringLiteral("BLAZE CANNON  //  MK IV"));
        p.setPen(QPen(QColor(100, 255, 170, 180), 1));
        p.drawLine(QPointF(150, 296), QPointF(330, 296));
    }
    {
        // Ammo and health readouts.
        const QFont digits = artFont(26, QFont::Black, 1.0);
        const QFont small = artFont(9, QFont::Bold, 2.0);
        // Draws one framed value in the order background, corners, label, glow, digits. The digits
        // are placed by their baseline, 8 px above the bottom of the frame.
        auto readout = [&](const QRectF &r, const QString &label, const QString &value,
                           const QColor &colour) {
            p.fillRect(r, QColor(0, 20, 10, 190));
            drawHudCorners(p, r, colour, 8);
            p.setFont(small);
            p.setPen(colour);
            p.drawText(r.adjusted(8, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, label);
            QPainterPath d;
            d.addText(QPointF(r.left() + 8, r.bottom() - 8), digits, value);
            drawGlow(p, d, colour, 1.0, 3, 0.8);
            p.fillPath(d, colour.lighter(130));
        };
        readout(QRectF(28, 404, 110, 56), QStringLiteral("HEALTH"), QStringLiteral("100"),
                QColor(90, 255, 150));
        readout(QRectF(148, 404, 110, 56), QStringLiteral("ARMOR"), QStringLiteral("075"),
                QColor(90, 200, 255));
    }
    {
        const QFont brand = artFont(13, QFont::Black, 3.0);
        QPainterPath b = textPath(QStringLiteral("VANTORIX"), brand);
        b = fitPath(b, QRectF(488, 430, 124, 16), -0.14);
        drawChrome(p, b, 0.8, QColor(255, 150, 70, 140), 1.0);
        p.setFont(artFont(8, QFont::Bold, 1.5));
        p.setPen(QColor(255, 150, 70));
        p.drawText(QRectF(470, 448, 160, 12), Qt::AlignCenter,
                   QStringLiteral("THE SEL'VAR THREAT"));
    }
    p.end();

    // Faint scanlines.
    forEachPixel(img, img.rect(), [](int, int y, QRgb &px) {
        // Darkens the odd rows by 14 percent. This comes after the painter has been closed, so the
        // lines run over the lettering and the weapon too, as on a screen.
        if (y % 2)
            px = toQRgb(fromQRgb(px) * 0.86);
    });
    return img.convertToFormat(QImage::Format_RGB888);
}

// An insect-like Sel'var raider, nose to the left.
void drawRaider(QPainter &p, QPointF at, double s, double angle)
{
    p.save();
    // Move, turn and scale, so that the ship below is drawn around its own origin with its nose at
    // (-40, 0).
    p.translate(at);
    p.rotate(angle);
    p.scale(s, s);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hull;
    hull.moveTo(-40, 0);
    hull.cubicTo(-20, -10, 10, -12, 30, -6);
    hull.lineTo(44, -22);
    hull.lineTo(38, -4);
    hull.lineTo(48, 0);
    hull.lineTo(38, 4);
    hull.lineTo(44, 22);
    hull.lineTo(30, 6);
    hull.cubicTo(10, 12, -20, 10, -40, 0);
    hull.closeSubpath();
    QPainterPath wings;
    wings.moveTo(-6, -6);
    wings.lineTo(16, -34);
    wings.lineTo(10, -8);
    wings.closeSubpath();
    wings.moveTo(-6, 6);
    wings.lineTo(16, 34);
    wings.lineTo(10, 8);
    wings.closeSubpath();
    p.fillPath(wings, QColor(8, 2, 4));
    p.fillPath(hull, QColor(10, 2, 4));
    // Dividing by the scale cancels the painter's own scaling, so the outline is 1 px wide on the
    // large and the small raiders alike.
    p.strokePath(hull, QPen(QColor(255, 60, 30, 120), 1.0 / s));
    p.strokePath(wings, QPen(QColor(255, 60, 30, 90), 1.0 / s));
    p.setPen(Qt::NoPen);
    for (const QPointF &l : {QPointF(-30, 0), QPointF(20, -4), QPointF(20, 4)}) {
        QRadialGradient g(l, 5);
        g.setColorAt(0, QColor(255, 220, 200));
        g.setColorAt(0.3, QColor(255, 50, 20));
        g.setColorAt(1, QColor(255, 0, 0, 0));
        p.setBrush(g);
        p.drawEllipse(l, 5, 5);
    }
    p.restore();
}

QImage makeSplash3()
{
    QImage img(640, 480, QImage::Format_RGB32);
    fillVertical(img, img.rect(), rgb(26, 2, 6), rgb(60, 8, 4));
    addNebula(img, img.rect(), rgb(170, 20, 20), rgb(255, 90, 20), 0.007, 606u, 0.8, 0.4, 0.9);
    drawStars(img, QRect(0, 0, 640, 330), 700, 707u, 0.8);

    // An eclipse: a dark world in front of a red sun.
    const QPointF ec(320, 176);
    const double er = 92;
    forEachPixel(img, QRect(0, 0, 640, 480), [&](int x, int y, QRgb &px) {
        const double dx = x + 0.5 - ec.x();
        const double dy = y + 0.5 - ec.y();
        const double d = std::sqrt(dx * dx + dy * dy) / er;
        // The corona begins just inside the disc's edge. The dark planet drawn afterwards covers
        // that overlap, so no gap can open between the two.
        if (d < 0.98)
            return;
        const double a = std::atan2(dy, dx);
        // The angle enters the noise as its cosine and sine, not directly. A raw angle jumps from
        // pi to -pi at the left and would leave a visible seam there. Adding some of d makes the
        // rays change slowly on their way out.
        const double streak = fbm(std::cos(a) * 3.0 + 9.0, std::sin(a) * 3.0 + d * 0.8, 808u, 5);
        const double rays = std::pow(
                fbm(std::cos(a) * 16.0 + 3.0, std::sin(a) * 16.0 + d * 0.25, 818u, 3), 3.0);
        // Three falloffs added together: a medium glow broken up by the streaks, long faint rays,
        // and a tight bright ring that is almost gone a fifth of a radius out.
        const double corona = std::exp(-(d - 1.0) * 3.2) * (0.45 + 0.9 * streak)
                + std::exp(-(d - 1.0) * 1.4) * rays * 2.2 + std::exp(-(d - 1.0) * 22.0);
        const Col c = mix(rgb(255, 60, 20), rgb(255, 210, 160), smoothstep(1.15, 1.0, d));
        px = toQRgb(fromQRgb(px) + c * (corona * 0.95));
    });
    PlanetLook dark;
    dark.deep = rgb(2, 0, 0);
    dark.mid = rgb(10, 2, 2);
    dark.high = rgb(30, 8, 6);
    dark.atmosphere = rgb(255, 120, 60);
    dark.lx = 0;
    dark.ly = 0;
    // The light is straight behind, so the disc has no day side. Just the ambient share and a thin
    // rim of atmosphere remain, which gives the eclipse its outline.
    dark.lz = -1;
    dark.haze = 0.02;
    dark.rim = 0.9;
    dark.ambient = 0.4;
    dark.seed = 909u;
    drawPlanet(img, ec.x(), ec.y(), er, dark);

    // Jagged horizon with a red rim.
    {
        // One height per column, worked out before the pixel loop so that the noise is not
        // repeated for each row. The values lie between 322 and 410, below the top of the area
        // painted next, which starts at 250.
        std::vector<double> ridge(640);
        for (int x = 0; x < 640; ++x)
            ridge[size_t(x)]
                    = 392 - 70 * fbm(x * 0.012, 3.5, 1010u, 6) + 18 * std::abs(std::sin(x * 0.013));
        forEachPixel(img, QRect(0, 250, 640, 230), [&](int x, int y, QRgb &px) {
            const double top = ridge[size_t(x)];
            if (y + 0.5 < top - 1.5)
                return;
            const double depth = (y + 0.5) - top;
            Col ground = rgb(10, 2, 2) * (0.8 + 0.4 * fbm(x * 0.05, y * 0.05, 1111u, 4));
            const Col rim = rgb(255, 90, 40) * std::exp(-std::max(0.0, depth) / 2.0) * 0.9;
            // The ground fades in over one pixel, from 1.5 px above the ridge line to 0.5 px above
            // it, which smooths the jagged edge. The red rim is strongest at the line and falls
            // off by a factor of e for each 2 px of depth.
            const double cover = clamp01(depth + 1.5);
            px = toQRgb(mix(fromQRgb(px), ground + rim, cover));
        });
    }

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawRaider(p, QPointF(130, 92), 1.1, -8);
    drawRaider(p, QPointF(520, 260), 0.8, -14);
    drawRaider(p, QPointF(470, 80), 0.5, -10);
    drawRaider(p, QPointF(210, 270), 0.45, -6);

    // Comes after the raiders and before the lettering, so the ships near the borders are dimmed
    // and the text is not.
    QRadialGradient vig(QPointF(320, 240), 440);
    vig.setColorAt(0.55, QColor(0, 0, 0, 0));
    vig.setColorAt(1.0, QColor(0, 0, 0, 190));
    p.fillRect(img.rect(), vig);

    {
        QPainterPath t = textPath(QStringLiteral("VANTORIX"), artFont(40, QFont::Black, 2.0));
        t = fitPath(t, QRectF(244, 18, 152, 26), -0.14);
        drawGlow(p, t, QColor(255, 110, 30, 180), 2.0, 3, 0.7);
        drawChrome(p, t, 1.0, QColor(255, 150, 70, 150), 1.5);
        const QPainterPath sub = centredText(QStringLiteral("THE SEL'VAR THREAT"),
                                             artFont(10, QFont::Bold, 3.0), QRectF(0, 48, 640, 12));
        p.fillPath(sub, QColor(255, 170, 120));
    }
    {
        const QFont prep = artFont(20, QFont::Bold, 5.0);
        const QPainterPath path = centredText(QStringLiteral("PREPARE FOR THE SEL'VAR"), prep,
                                              QRectF(0, 300, 640, 28));
        drawGlow(p, path, QColor(255, 40, 10, 200), 2.0, 4, 0.9);
        p.fillPath(path.translated(2, 2), QColor(0, 0, 0, 220));
        p.fillPath(path, QColor(255, 206, 180));
    }
    {
        QPainterPath soon = textPath(QStringLiteral("COMING SOON"), artFont(80, QFont::Black, 4.0));
        soon = fitPath(soon, QRectF(70, 340, 500, 62), -0.12);
        drawGlow(p, soon, QColor(255, 50, 10, 230), 8.0, 9, 1.0);
        p.fillPath(soon.translated(3, 4), QColor(0, 0, 0, 200));
        p.strokePath(soon,
                     QPen(QColor(20, 0, 0), 4.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        const QRectF b = soon.boundingRect();
        QLinearGradient g(b.topLeft(), b.bottomLeft());
        g.setColorAt(0.0, QColor(255, 240, 220));
        g.setColorAt(0.45, QColor(255, 150, 90));
        g.setColorAt(0.5, QColor(140, 20, 10));
        g.setColorAt(0.6, QColor(200, 50, 20));
        g.setColorAt(1.0, QColor(255, 150, 80));
        p.fillPath(soon, g);
    }
    {
        p.setFont(artFont(12, QFont::Bold, 3.0));
        p.setPen(QColor(255, 190, 160));
        p.drawText(QRectF(0, 420, 640, 18), Qt::AlignCenter,
                   QStringLiteral("A KESTREL FORGE PRODUCTION"));
        p.setFont(artFont(10, QFont::Normal, 1.0));
        p.setPen(QColor(200, 130, 110));
        p.drawText(QRectF(0, 444, 640, 16), Qt::AlignCenter,
                   QStringLiteral("(c) Kestrel Forge. All rights reserved."));
    }
    p.end();
    return img.convertToFormat(QImage::Format_RGB888);
}

// ---------------------------------------------------------------------------
// Writing and checking

bool writePng(const QImage &img, const QString &path, QString *error)
{
    // QSaveFile writes to a temporary file and replaces the target in commit. If opening, encoding
    // or committing fails, the function reports it through error, which must not be null, and the
    // earlier file is still there.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    if (!img.save(&file, "PNG")) {
        // Marks the save as abandoned, so that a half-encoded picture cannot replace the old one.
        file.cancelWriting();
        *error = QStringLiteral("cannot encode %1 as PNG").arg(path);
        return false;
    }
    if (!file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

// Bit depth and colour type from the PNG header (IHDR is always first).
bool pngHeader(const QString &path, int *bitDepth, int *colourType)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The header's fixed layout is 8 bytes of signature, 4 of length, 4 of type, then width and
    // height with 4 bytes each. That puts the bit depth at byte 24 and the colour type at byte 25,
    // so 26 bytes are enough.
    const QByteArray head = file.read(26);
    if (head.size() < 26 || !head.startsWith("\x89PNG\r\n\x1a\n") || head.mid(12, 4) != "IHDR")
        return false;
    *bitDepth = uchar(head.at(24));
    *colourType = uchar(head.at(25));
    return true;
}

// Counts failed expectations and prints them as they occur instead of stopping at the first, so
// one run lists the problems of the whole folder. The message passed to expect is built even if
// the test holds.
class Checker
{
public:
    void fail(const QString &message)
    {
        std::fprintf(stderr, "check failed: %s\n", qPrintable(message));
        ++m_failures;
    }
    void expect(bool ok, const QString &message)
    {
        if (!ok)
            fail(message);
    }
    int failures() const { return m_failures; }

private:
    int m_failures = 0;
};

bool isYellow(const QImage &img, int x, int y)
{
    // pixel() looks the index up in the palette, so this compares real colours and works for
    // paletted and full-colour images alike.
    return (img.pixel(x, y) & 0xffffffu) == (kMaskYellow & 0xffffffu);
}

bool isBlack(const QImage &img, int x, int y)
{
    return (img.pixel(x, y) & 0xffffffu) == 0u;
}

void checkMasked(Checker &c, const QString &file, const QImage &img, QSize size,
                 const Outline &outline, const std::vector<ControlArea> &controls,
                 const SamplePoints &samples)
{
    int depth = 0;
    int type = 0;
    // Looks at the file itself, because a loaded image need not show how it was stored. Colour
    // type 3 means paletted. An unreadable file makes pngHeader return false and is reported here
    // as well.
    c.expect(pngHeader(file, &depth, &type) && depth == 8 && type == 3,
             QStringLiteral("%1 is not stored as an 8-bit paletted PNG").arg(file));
    c.expect(img.format() == QImage::Format_Indexed8,
             QStringLiteral("%1 does not load as Indexed8").arg(file));
    c.expect(img.colorCount() <= 256, QStringLiteral("%1 has more than 256 colours").arg(file));
    // The loops below read fixed positions, which would lie outside a smaller image, so a wrong
    // size ends the check. A missing file loads as an empty image and stops here too.
    if (img.size() != size) {
        c.fail(QStringLiteral("%1 is %2x%3").arg(file).arg(img.width()).arg(img.height()));
        return;
    }
    int wrongOutside = 0;
    int yellowInside = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            // The expected shape comes from the same outline function that the art was made with,
            // so this tests the file and the mask step, not whether the outline itself is the
            // wanted one.
            const bool in = outline.containsPixel(x, y);
            if (in && isYellow(img, x, y))
                ++yellowInside;
            if (!in && !isYellow(img, x, y))
                ++wrongOutside;
        }
    }
    c.expect(yellowInside == 0,
             QStringLiteral("%1: %2 yellow pixels inside the outline").arg(file).arg(yellowInside));
    c.expect(wrongOutside == 0,
             QStringLiteral("%1: %2 pixels outside the outline are not mask yellow")
                     .arg(file)
                     .arg(wrongOutside));
    for (const ControlArea &area : controls) {
        for (int y = area.rect.top(); y <= area.rect.bottom(); ++y) {
            for (int x = area.rect.left(); x <= area.rect.right(); ++x) {
                if (isYellow(img, x, y)) {
                    c.fail(QStringLiteral("%1: %2 area is cut out at (%3,%4)")
                                   .arg(file, area.name)
                                   .arg(x)
                                   .arg(y));
                    // Setting y to the last row ends the outer loop after the break has left the
                    // inner one. An area therefore reports its first wrong pixel and not
                    // thousands.
                    y = area.rect.bottom();
                    break;
                }
                if (area.black && !isBlack(img, x, y)) {
                    c.fail(QStringLiteral("%1: %2 area is not plain black at (%3,%4)")
                                   .arg(file, area.name)
                                   .arg(x)
                                   .arg(y));
                    y = area.rect.bottom();
                    break;
                }
            }
        }
    }
    for (const QPoint &pt : samples.cutOut)
        c.expect(isYellow(img, pt.x(), pt.y()),
                 QStringLiteral("%1: sample (%2,%3) is not cut out")
                         .arg(file)
                         .arg(pt.x())
                         .arg(pt.y()));
    for (const QPoint &pt : samples.drag) {
        const bool inControl
                = std::any_of(controls.begin(), controls.end(),
                              [&pt](const ControlArea &a) { return a.rect.contains(pt); });
        c.expect(!isYellow(img, pt.x(), pt.y()) && !inControl,
                 QStringLiteral("%1: drag point (%2,%3) is not free art")
                         .arg(file)
                         .arg(pt.x())
                         .arg(pt.y()));
    }
}

bool allYellow(const QImage &img, const QRect &rect, const std::function<bool(int, int)> &within)
{
    // Tests the part of rect for which within returns true. The callback gets positions relative
    // to the corner of rect, so the same triangle test can be used wherever rect lies.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (within(x - rect.left(), y - rect.top()) && !isYellow(img, x, y))
                return false;
    return true;
}

int checkFolder(const QString &root)
{
    Checker c;
    const QDir dir(root);

    const QString mainFile = dir.filePath(QStringLiteral("launcher/main.png"));
    const QImage mainImg(mainFile);
    checkMasked(c, mainFile, mainImg, QSize(406, 180), mainOutline(), mainControls(), kMainSamples);
    if (mainImg.size() == QSize(406, 180)) {
        // Corner cut-outs: 14 px triangles at the top; the bottom corners are as
        // deep as the control strip (which reaches x 404 and y 176) allows.
        const auto triangle14 = [](int dx, int dy) { return dx + dy < 14; };
        // The test dx + dy < 14 selects 14 pixels in the first row, 13 in the next and 1 in the
        // last. The right corner uses 13 - dx to mirror it.
        c.expect(allYellow(mainImg, QRect(0, 0, 14, 14), triangle14),
                 QStringLiteral("main.png: top-left corner"));
        c.expect(allYellow(mainImg, QRect(392, 0, 14, 14),
                           [](int dx, int dy) { return (13 - dx) + dy < 14; }),
                 QStringLiteral("main.png: top-right corner"));
        // The left margin beside the strip, the three rows below it and the last column. These
        // follow from the plate's edges at x = 8, y = 177 and x = 405 in mainOutline.
        c.expect(
                allYellow(mainImg, QRect(0, 126, 8, 54), [](int, int) { return true; })
                        && allYellow(mainImg, QRect(0, 177, 406, 3), [](int, int) { return true; })
                        && allYellow(mainImg, QRect(405, 0, 1, 180), [](int, int) { return true; }),
                QStringLiteral("main.png: bottom corners"));
        c.expect(
                allYellow(mainImg, QRect(66, 0, 20, 30), [](int, int) { return true; })
                        && allYellow(mainImg, QRect(320, 0, 20, 30), [](int, int) { return true; }),
                QStringLiteral("main.png: notches beside the crest"));
    }

    const QString setupFile = dir.filePath(QStringLiteral("launcher/setup.png"));
    const QImage setupImg(setupFile);
    checkMasked(c, setupFile, setupImg, QSize(550, 250), setupOutline(), setupControls(),
                kSetupSamples);
    if (setupImg.size() == QSize(550, 250)) {
        for (int y = kSetupLabels.top(); y <= kSetupLabels.bottom(); ++y) {
            for (int x = kSetupLabels.left(); x <= kSetupLabels.right(); ++x) {
                // The two click words are painted inside the black field, so their rectangles are
                // left out of the test.
                if (kSetupOk.contains(x, y) || kSetupCancel.contains(x, y))
                    continue;
                if (!isBlack(setupImg, x, y)) {
                    c.fail(QStringLiteral("setup.png: key list area not black at (%1,%2)")
                                   .arg(x)
                                   .arg(y));
                    y = kSetupLabels.bottom();
                    break;
                }
            }
        }
    }

    const QString pointerFile = dir.filePath(QStringLiteral("launcher/pointer.png"));
    const QImage pointer(pointerFile);
    c.expect(pointer.size() == QSize(32, 32) && pointer.hasAlphaChannel(),
             QStringLiteral("pointer.png is not a 32x32 image with alpha"));
    // A file that could not be loaded has already failed the size test, and an empty image has no
    // pixels to read.
    if (!pointer.isNull()) {
        c.expect(qAlpha(pointer.pixel(kPointerHotspot)) == 255,
                 QStringLiteral("pointer.png: hotspot pixel is not solid"));
        c.expect(qAlpha(pointer.pixel(31, 0)) == 0 && qAlpha(pointer.pixel(0, 31)) == 0,
                 QStringLiteral("pointer.png: background is not transparent"));
    }

    for (int size : {32, 256}) {
        const QString file = dir.filePath(QStringLiteral("icon%1.png").arg(size));
        const QImage icon(file);
        c.expect(icon.size() == QSize(size, size) && icon.hasAlphaChannel(),
                 QStringLiteral("%1 is not a %2x%2 image with alpha").arg(file).arg(size));
        if (!icon.isNull())
            c.expect(qAlpha(icon.pixel(0, 0)) == 0 && qAlpha(icon.pixel(size / 2, size / 2)) == 255,
                     QStringLiteral("%1: expected a transparent corner and a solid centre")
                             .arg(file));
    }

    for (int i = 1; i <= 3; ++i) {
        const QString file = dir.filePath(QStringLiteral("splash/splash%1.png").arg(i));
        int depth = 0;
        int type = 0;
        // Colour type 2 with a depth of 8 is RGB with 8 bits per channel, which is what the RGB888
        // conversion at the end of the splash functions leads to.
        c.expect(pngHeader(file, &depth, &type) && depth == 8 && type == 2,
                 QStringLiteral("%1 is not stored as 24-bit RGB").arg(file));
        const QImage img(file);
        c.expect(img.size() == QSize(640, 480) && !img.hasAlphaChannel(),
                 QStringLiteral("%1 is not a 640x480 opaque image").arg(file));
    }
    return c.failures();
}

void printPoints(const char *file, const SamplePoints &samples)
{
    auto list = [](const std::vector<QPoint> &pts) {
        QStringList out;
        for (const QPoint &pt : pts)
            out << QStringLiteral("(%1,%2)").arg(pt.x()).arg(pt.y());
        return out.join(QLatin1Char(' '));
    };
    std::printf("%s cut-out points: %s\n", file, qPrintable(list(samples.cutOut)));
    std::printf("%s drag points:    %s\n", file, qPrintable(list(samples.drag)));
}

int usage()
{
    std::fprintf(stderr,
                 "usage: makeassets <output folder>\n"
                 "       makeassets --check <folder>\n"
                 "Writes (or verifies) the launcher, icon and splash art under the folder.\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    // Lets the tool run without a display. It has to happen before the application object is
    // created, since that is when the platform plugin is chosen. A value already set by the user
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Needed although no window is opened: Qt's font and text functions depend on a
    // QGuiApplication, and the object must outlive the drawing below.
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments().mid(1);
    const bool checkOnly = args.size() == 2 && args.at(0) == QLatin1String("--check");
    // Accepts exactly two forms: one argument that does not begin with two dashes, or --check
    // followed by a folder. The folder is the last argument in both, which the next step relies
    // on.
    if (!(args.size() == 1 && !args.at(0).startsWith(QLatin1String("--"))) && !checkOnly)
        return usage();
    const QString root = QDir::cleanPath(args.last());

    if (checkOnly) {
        if (!QFileInfo(root).isDir()) {
            std::fprintf(stderr, "makeassets: %s is not a folder\n", qPrintable(root));
            return 1;
        }
        const int failures = checkFolder(root);
        std::printf("%d passed, %d failed\n", failures ? 0 : 1, failures ? 1 : 0);
        return failures ? 1 : 0;
    }

    const QFileInfo rootInfo(root);
    // A missing folder is fine, because mkpath below creates it along with the subfolders. An
    // existing file of that name is reported here with a clearer message than mkpath could give.
    if (rootInfo.exists() && !rootInfo.isDir()) {
        std::fprintf(stderr, "makeassets: %s exists and is not a folder\n", qPrintable(root));
        return 1;
    }
    const QDir dir(root);
    for (const char *sub : {"launcher", "splash"}) {
        if (!dir.mkpath(QLatin1String(sub))) {
            std::fprintf(stderr, "makeassets: cannot create %s/%s\n", qPrintable(root), sub);
            return 1;
        }
    }

    // QFontInfo tells which font was really matched, as opposed to the one asked for. Another font
    // changes the lettering but breaks nothing, so the run goes on after the warning.
    const QFontInfo fontInfo(artFont(12));
    if (fontInfo.family() != kSans)
        std::fprintf(
                stderr,
                "makeassets: warning: font \"%s\" not found, using \"%s\"; the art will differ\n",
                qPrintable(kSans), qPrintable(fontInfo.family()));

    // Each outline is built once and used twice, for the bevel inside the art function and for the
    // mask in quantiseMasked. If the two differed, the bevel would not follow the cut edge.
    const Outline mainShape = mainOutline();
    const Outline setupShape = setupOutline();
    struct Job
    {
        QString name;
        // Called in the writing loop, one picture at a time. The first two entries refer to the
        // outlines above by reference, which works because the list does not leave main.
        std::function<QImage()> make;
    };
    const std::vector<Job> jobs {
            {QStringLiteral("launcher/main.png"),
             [&] { return quantiseMasked(makeMainArt(mainShape), mainShape.bits()); }},
            {QStringLiteral("launcher/setup.png"),
             [&] { return quantiseMasked(makeSetupArt(setupShape), setupShape.bits()); }},
            {QStringLiteral("launcher/pointer.png"), makePointer},
            {QStringLiteral("icon32.png"), makeIcon32},
            {QStringLiteral("icon256.png"), makeIcon256},
            {QStringLiteral("splash/splash1.png"), makeSplash1},
            {QStringLiteral("splash/splash2.png"), makeSplash2},
            {QStringLiteral("splash/splash3.png"), makeSplash3},
    };
    for (const Job &job : jobs) {
        QString error;
        // Stops at the first picture that cannot be written. Those written before it are already
        // in place, so the folder may then hold a mix of new and old files.
        if (!writePng(job.make(), dir.filePath(job.name), &error)) {
            std::fprintf(stderr, "makeassets: %s\n", qPrintable(error));
            return 1;
        }
    }

    // Reads back what has just been written, so the checks cover the encoded files and not the
    // images in memory. The list of files and sample points is printed even if a check failed, but
    // the exit code is then 1.
    const int failures = checkFolder(root);
    for (const Job &job : jobs) {
        const QString path = dir.filePath(job.name);
        const QImage img(path);
        std::printf("%-22s %4dx%-4d %6lld bytes\n", qPrintable(job.name), img.width(), img.height(),
                    QFileInfo(path).size());
    }
    printPoints("launcher/main.png ", kMainSamples);
    printPoints("launcher/setup.png", kSetupSamples);
    std::printf("launcher/pointer.png hotspot: (%d,%d)\n", kPointerHotspot.x(),
                kPointerHotspot.y());
    if (failures) {
        std::fprintf(stderr, "makeassets: %d check(s) failed\n", failures);
        return 1;
    }
    std::printf("all checks passed\n");
    return 0;
}
