// SPDX-License-Identifier: MIT
#include "tools/makeassets/paint.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <QTransform>

#include <array>
#include <numbers>
#include <vector>

namespace art {

namespace {

// Three-stop colour ramp.
Col ramp3(Col a, Col b, Col c, double t)
{
    t = clamp01(t);
    return t < 0.5 ? mix(a, b, t * 2.0) : mix(b, c, (t - 0.5) * 2.0);
}

// Mixes both coordinates and the seed into 32 well-scattered bits. The arithmetic is unsigned, so
// overflow wraps and negative coordinates are well defined. Any change to a constant or the step
// order changes the textures built on it.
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

double valueNoise(double x, double y, quint32 seed)
{
    // Floor, not a plain cast, keeps cells even across zero: x = -0.25 gives cell -1 and fraction
    // 0.75, where truncation would give cell 0 and fraction -0.25.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = int(fx);
    const int iy = int(fy);
    double tx = x - fx;
    double ty = y - fy;
    // The quintic fade has zero slope and curvature at both ends, so neighbouring cells join
    // without a visible crease. A fraction of 0.25 becomes about 0.10, while 0.5 stays 0.5.
    tx = tx * tx * tx * (tx * (tx * 6.0 - 15.0) + 10.0);
    ty = ty * ty * ty * (ty * (ty * 6.0 - 15.0) + 10.0);
    auto at = [seed](int px, int py) { return hash32(px, py, seed) * (1.0 / 4294967296.0); };
    const double a = lerp(at(ix, iy), at(ix + 1, iy), tx);
    const double b = lerp(at(ix, iy + 1), at(ix + 1, iy + 1), tx);
    return lerp(a, b, ty);
}

} // namespace

// Adds layers of value noise and divides by the total amplitude, so the result stays within 0 to 1
// for any positive gain and octave count. At least one octave is needed, or the final division is
// 0 / 0.
double fbm(double x, double y, quint32 seed, int octaves, double gain)
{
    double sum = 0;
    double amp = 0.5;
    double norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // A separate seed for each octave keeps the layers from repeating the same pattern at
        // different sizes.
        sum += amp * valueNoise(x, y, seed + quint32(i) * 1013u);
        norm += amp;
        amp *= gain;
        // Rotate a little between octaves so the lattice does not show.
        const double nx = x * 1.6 - y * 1.2;
        // Each row of this matrix has length 2 (1.6² + 1.2² = 4), so besides turning by about 37
        // degrees the step doubles the frequency.
        const double ny = x * 1.2 + y * 1.6;
        // The rotation leaves the origin fixed; the offset moves it, so lattice corners of
        // successive octaves do not pile up there.
        x = nx + 17.3;
        y = ny - 9.1;
    }
    return sum / norm;
}

void forEachPixel(QImage &img, QRect rect, const std::function<void(int, int, QRgb &)> &fn)
{
    // Clipping lets callers pass boxes that hang off the image. The callback still gets image
    // coordinates, so gradients measured from the caller's own rectangle do not shift when part of
    // it is cut away.
    rect = rect.intersected(img.rect());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        // Pixels are accessed as QRgb, so the image must use a 32-bit format.
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x)
            fn(x, y, line[x]);
    }
}

namespace {

void addLight(QImage &img, int x, int y, Col c)
{
    // Off-image points are dropped silently, which lets drawStars place arms around a star at the
    // border without testing each one.
    if (!img.rect().contains(x, y))
        return;
    auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
    line[x] = toQRgb(fromQRgb(line[x]) + c);
}

// Box blur, three passes, on an ARGB32_Premultiplied layer.
void blur(QImage &img, int radius)
{
    if (radius < 1)
        return;
    const int w = img.width();
    const int h = img.height();
    // Holds an untouched copy of the current row or column, because results are written back in
    // place while later pixels still need the old values. The longer side fits both directions.
    std::vector<std::array<int, 4>> buf(size_t(std::max(w, h)));
    auto pass = [&](bool horizontal) {
        const int outer = horizontal ? h : w;
        const int inner = horizontal ? w : h;
        for (int o = 0; o < outer; ++o) {
            auto px = [&](int i) -> QRgb & {
                return horizontal ? reinterpret_cast<QRgb *>(img.scanLine(o))[i]
                                  : reinterpret_cast<QRgb *>(img.scanLine(i))[o];
            };
            for (int i = 0; i < inner; ++i) {
                const QRgb c = px(i);
                buf[size_t(i)] = {qAlpha(c), qRed(c), qGreen(c), qBlue(c)};
            }
            std::array<int, 4> sum {0, 0, 0, 0};
            const int span = 2 * radius + 1;
            // Positions beyond the ends repeat the edge pixel, so the window always holds 2 *
            // radius + 1 samples and the divisor stays right at the borders.
            for (int i = -radius; i <= radius; ++i) {
                const auto &v = buf[size_t(std::clamp(i, 0, inner - 1))];
                for (int k = 0; k < 4; ++k)
                    sum[size_t(k)] += v[size_t(k)];
            }
            // A running sum makes the cost per pixel independent of the radius. With radius 2, the
            // window at i = 5 covers 3 to 7; the step to i = 6 adds 8 and drops 3.
            for (int i = 0; i < inner; ++i) {
                px(i) = qRgba(sum[1] / span, sum[2] / span, sum[3] / span, sum[0] / span);
                const auto &add = buf[size_t(std::min(i + radius + 1, inner - 1))];
                const auto &sub = buf[size_t(std::max(i - radius, 0))];
                for (int k = 0; k < 4; ++k)
                    sum[size_t(k)] += add[size_t(k)] - sub[size_t(k)];
            }
        }
    };
    // Repeating the box blur three times in both directions comes close to a Gaussian, without the
    // square look of a single pass.
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
}

// A soft halo around a shape on a transparent layer of the given size.
QImage glowLayer(QSize size, const QPainterPath &shape, const QColor &colour, double spread,
                 int radius)
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(shape, colour);
    // The pen is centred on the outline, so the shape grows outwards by half of spread.
    if (spread > 0)
        p.strokePath(shape, QPen(colour, spread, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Painting has to finish before blur writes to the pixels directly.
    p.end();
    blur(layer, radius);
    return layer;
}

} // namespace

void drawGlow(QPainter &p, const QPainterPath &shape, const QColor &colour, double spread,
              int radius, double opacity)
{
    const QSize size(p.device()->width(), p.device()->height());
    // The shape is mapped to device coordinates before it is blurred, so spread and radius are in
    // device pixels whatever the painter's scale. The layer covers the whole device, so even a
    // small glow costs a full-size blur.
    const QImage layer = glowLayer(size, p.transform().map(shape), colour, spread, radius);
    p.save();
    // The layer already includes the transform; drawing it without this reset would apply it
    // twice.
    p.resetTransform();
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.setOpacity(opacity);
    p.drawImage(0, 0, layer);
    p.restore();
}

// ---------------------------------------------------------------------------
// Lettering

const QString artFamily = QStringLiteral("Liberation Sans");

QFont artFont(int pixelSize, QFont::Weight weight, double letterSpacing)
{
    QFont font(artFamily);
    font.setFamilies({artFamily, QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    // Spacing is absolute, in pixels, and does not grow with the font size.
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

// The baseline starts at the origin, so most of the ink has negative y. The alignment helpers
// below rely on this.
QPainterPath textPath(const QString &text, const QFont &font)
{
    QPainterPath path;
    path.addText(QPointF(0, 0), font, text);
    return path;
}

// Stretches the slanted path to fill the box exactly, with separate horizontal and vertical
// scales. The path must have width and height, since both are divisors.
QPainterPath fitPath(const QPainterPath &path, const QRectF &box, double shear)
{
    // Shearing comes before measuring so the slant's overhang is counted in the bounds. With y
    // pointing down, a negative shear leans letters to the right.
    QPainterPath sheared = QTransform().shear(shear, 0).map(path);
    const QRectF b = sheared.boundingRect();
    QTransform t;
    // The transforms act on points in reverse order: move to the origin, scale, then move to the
    // box. With b at 10 and 50 wide, and the box at 100 and 200 wide, x = 35 becomes 25, then 100,
    // then 200.
    t.translate(box.left(), box.top());
    t.scale(box.width() / b.width(), box.height() / b.height());
    t.translate(-b.left(), -b.top());
    return t.map(sheared);
}

QPainterPath centredText(const QString &text, const QFont &font, const QRectF &rect)
{
    const QPainterPath path = textPath(text, font);
    const QRectF ink = path.boundingRect();
    const double cap = QFontMetricsF(font).capHeight();
    const double x = rect.center().x() - ink.center().x();
    // Vertical placement uses the capital height rather than the ink, so text with descenders
    // keeps the same baseline as text without. For a centre at 100 and capitals 20 high, the
    // baseline is at 110.
    const double y = rect.center().y() + cap / 2.0;
    return path.translated(x, y);
}

QPainterPath rightAlignedText(const QString &text, const QFont &font, double right, double centreY)
{
    const QPainterPath path = textPath(text, font);
    const QRectF ink = path.boundingRect();
    const double cap = QFontMetricsF(font).capHeight();
    // Aligning the ink edge rather than the advance width ignores the blank space after the last
    // glyph, so stacked lines end flush.
    return path.translated(right - ink.right(), centreY + cap / 2.0);
}

void drawChrome(QPainter &p, const QPainterPath &path, double outline, const QColor &rim,
                double shadow)
{
    const QRectF b = path.boundingRect();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (shadow > 0)
        p.fillPath(path.translated(shadow, shadow * 1.3), QColor(0, 0, 0, 170));
    // Half of this double-width stroke lies inside the letters and is covered by the fill below,
    // leaving a border of exactly outline outside.
    p.strokePath(
            path,
            QPen(QColor(6, 8, 14), outline * 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The gradient runs over the height of the whole path. The sharp drop between 0.47 and 0.50
    // forms the dark horizon line of the chrome look.
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0.00, QColor(255, 255, 255));
    g.setColorAt(0.18, QColor(222, 232, 246));
    g.setColorAt(0.47, QColor(128, 146, 176));
    g.setColorAt(0.50, QColor(34, 42, 66));
    g.setColorAt(0.58, QColor(78, 94, 128));
    g.setColorAt(0.82, QColor(196, 210, 230));
    g.setColorAt(1.00, QColor(236, 242, 252));
    p.fillPath(path, g);
    // Clipping keeps only the inner half of the rim stroke, so it cannot paint over the dark
    // outline.
    p.setClipPath(path);
    p.strokePath(path, QPen(rim, std::max(1.0, outline * 0.9)));
    p.restore();
}

// ---------------------------------------------------------------------------
// Space

void fillVertical(QImage &img, const QRect &rect, Col top, Col bottom)
{
    // Dividing by height - 1 makes the last row reach the bottom colour exactly; the minimum of 1
    // avoids dividing by zero for a single row.
    const double h = std::max(1, rect.height() - 1);
    forEachPixel(img, rect, [&](int, int y, QRgb &px) {
        px = toQRgb(mix(top, bottom, (y - rect.top()) / h));
    });
}

void addNebula(QImage &img, const QRect &rect, Col a, Col b, double scale, quint32 seed,
               double strength, double low, double high)
{
    forEachPixel(img, rect, [&](int x, int y, QRgb &px) {
        // One noise field sets the density and a second, finer one chooses between the two
        // colours, so hue does not simply follow brightness. Sampling by image position lets
        // adjoining areas with the same seed and scale continue each other.
        const double n = fbm(x * scale, y * scale, seed, 6);
        const double m = fbm(x * scale * 1.7 + 31.0, y * scale * 1.7 - 11.0, seed + 77u, 4);
        const double v = smoothstep(low, high, n);
        if (v <= 0)
            return;
        const Col c = mix(a, b, smoothstep(0.3, 0.7, m)) * (v * strength);
        px = toQRgb(fromQRgb(px) + c);
    });
}

void drawStars(QImage &img, const QRect &rect, int count, quint64 seed, double brightness)
{
    Rng rng(seed);
    const std::array<Col, 4> tints {rgb(255, 255, 255), rgb(190, 210, 255), rgb(255, 214, 180),
                                    rgb(170, 240, 255)};
    for (int i = 0; i < count; ++i) {
        // The order of random draws is part of the result: adding, removing or swapping one
        // changes the sky for a given seed.
        const int x = rect.left() + rng.below(rect.width());
        const int y = rect.top() + rng.below(rect.height());
        // The power favours faint stars: at brightness 1, a draw of 0.5 gives only about 0.16, and
        // it takes about 0.79 to pass the threshold for arms.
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
                // Longer spikes fade with distance: b = 1 gives 0.06, 0.04 and 0.03 at two, three
                // and four pixels. The nearest pixels already have their arm light.
                const double s = (b - 0.8) * 0.6 / k;
                addLight(img, x - k, y, tint * s);
                addLight(img, x + k, y, tint * s);
                addLight(img, x, y - k, tint * s);
                addLight(img, x, y + k, tint * s);
            }
        }
    }
}

void addFlare(QImage &img, double cx, double cy, double radius, Col colour, double streak)
{
    // The box matches the reach of the falloffs below: the round glow ends at 3 radii and the
    // streak at 6 radii sideways, so no cut edge shows.
    const QRect box
            = QRect(int(cx - radius * 6), int(cy - radius * 3), int(radius * 12), int(radius * 6));
    forEachPixel(img, box, [&](int x, int y, QRgb &px) {
        const double dx = x + 0.5 - cx;
        const double dy = y + 0.5 - cy;
        const double d = std::sqrt(dx * dx + dy * dy) / radius;
        // The inverse-square-like term never reaches zero by itself, so the smoothstep fades it
        // out between 1 and 3 radii.
        double v = 1.0 / (1.0 + d * d * 3.0) * smoothstep(3.0, 1.0, d);
        v += 1.2 * smoothstep(0.35, 0.0, d);
        const double s = std::exp(-std::abs(dy) / (radius * 0.08))
                * smoothstep(6.0, 0.0, std::abs(dx) / radius);
        v += s * 0.5 * streak;
        px = toQRgb(fromQRgb(px) + colour * v);
    });
}

void drawPlanet(QImage &img, double cx, double cy, double r, const PlanetLook &look)
{
    // Normalising lets callers give the light direction at any length except zero.
    const double ll = std::sqrt(look.lx * look.lx + look.ly * look.ly + look.lz * look.lz);
    const double lx = look.lx / ll;
    const double ly = look.ly / ll;
    const double lz = look.lz / ll;
    // The halo fades by a factor of e per haze unit, so at four units under 2% remains and the box
    // edge stays invisible. Haze must be above zero because it is a divisor below.
    const double reach = r * (1.0 + look.haze * 4.0) + 2.0;
    const QRect box(int(cx - reach), int(cy - reach), int(reach * 2) + 1, int(reach * 2) + 1);
    forEachPixel(img, box, [&](int x, int y, QRgb &px) {
        const double ux = (x + 0.5 - cx) / r;
        const double uy = (y + 0.5 - cy) / r;
        const double d = std::sqrt(ux * ux + uy * uy);
        const Col bg = fromQRgb(px);
        Col out = bg;
        if (d < 1.0 + 1.0 / r) {
            // Treats the disc as a unit sphere facing the viewer: nz is the surface height, 1 at
            // the centre and 0 at the rim. The angles taken from it squeeze the texture towards
            // the edge as on a real globe.
            const double nz = std::sqrt(std::max(0.0, 1.0 - d * d));
            const double u = std::atan2(ux, nz + 1e-9);
            const double v = std::asin(std::clamp(uy, -1.0, 1.0));
            double t;
            if (look.bands > 0) {
                const double warp = fbm(u * 2.0, v * 5.0, look.seed, 4) - 0.5;
                // The stripes follow latitude, bent by noise. The two terms add at most 0.32 and
                // 0.175 to either side of 0.5, so t stays inside the ramp.
                t = 0.5 + 0.32 * std::sin(v * look.bands + warp * 5.0)
                        + 0.35 * (fbm(u * 1.5, v * look.bands * 0.9, look.seed + 5u, 5) - 0.5);
            } else {
                t = fbm(u * look.texScale + 4.0, v * look.texScale, look.seed, 6);
                t = smoothstep(0.25, 0.75, t);
            }
            const Col surf = ramp3(look.deep, look.mid, look.high, t);
            const double ndl = ux * lx + uy * ly + nz * lz;
            // Starting below zero lets daylight reach slightly past the terminator, giving a soft
            // edge instead of a hard line.
            const double diff = smoothstep(-0.12, 0.9, ndl);
            Col c = surf * (look.ambient + diff * 1.05);
            const double night = smoothstep(0.05, -0.25, ndl);
            if (night > 0) {
                // Clusters of small lights along the coasts.
                const double spots
                        = smoothstep(0.6, 0.74, fbm(u * 80.0, v * 80.0, look.seed + 99u, 3));
                const double cluster
                        = smoothstep(0.5, 0.66, fbm(u * 9.0, v * 9.0, look.seed + 98u, 4));
                const double land = smoothstep(0.35, 0.6, t);
                // The factors multiply, so lights need a spot, a cluster, high enough terrain and
                // darkness all at once.
                c = c + look.lights * (spots * cluster * land * night * 1.6);
            }
            const double fres = std::pow(1.0 - nz, 2.2);
            c = c + look.atmosphere * (fres * smoothstep(-0.35, 0.5, ndl) * look.rim);
            // Coverage measured in pixels smooths the rim: 0.5 exactly on the edge, 1 half a pixel
            // inside and 0 half a pixel outside.
            const double cover = clamp01((1.0 - d) * r + 0.5);
            out = mix(bg, c, cover);
        }
        // The halo begins just inside the disc and reaches full strength at the rim, so no dark
        // seam separates planet and glow. It is added after the coverage mix to brighten the sky
        // as well.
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

// Draws one half of the ring per call. The front half has to be drawn after the planet to cross
// over it; the back half skips the planet's disc by itself. A tilt of zero would divide by zero.
void drawRing(QImage &img, double cx, double cy, double r, double tilt, Col colour, bool front,
              double planetR)
{
    const double a = r;
    const double b = r * tilt;
    const QRect box(int(cx - a * 1.25) - 2, int(cy - b * 1.25) - 2, int(a * 2.5) + 5,
                    int(b * 2.5) + 5);
    forEachPixel(img, box, [&](int x, int y, QRgb &px) {
        // Dividing by each half-axis turns the ellipse into a circle, so d is the distance as a
        // fraction of r and the band limits hold for any tilt.
        const double dx = (x + 0.5 - cx) / a;
        const double dy = (y + 0.5 - cy) / b;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d < 0.78 || d > 1.22)
            return;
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
        // The product of two sines gives uneven stripes. The band runs from 0.1 to 1, which scales
        // the colour by 0.66 to 1.2.
        const double band = 0.55 + 0.45 * std::sin(d * 38.0) * std::sin(d * 11.0 + 1.0);
        const double edge = smoothstep(0.78, 0.84, d) * smoothstep(1.22, 1.14, d);
        // Even at full strength, 15% of the background shows through.
        px = toQRgb(mix(fromQRgb(px), colour * (0.6 + 0.6 * band), edge * 0.85));
    });
}

// ---------------------------------------------------------------------------
// Metal

void fillMetal(QImage &img, const QRect &rect, Col base, quint32 seed, double contrast)
{
    forEachPixel(img, rect, [&](int x, int y, QRgb &px) {
        // Noise changes slowly along x and quickly along y, which draws it out into long
        // horizontal brush marks.
        const double brushed = fbm(x * 0.02, y * 0.9, seed, 3) - 0.5;
        const double grime = fbm(x * 0.045, y * 0.06, seed + 9u, 4) - 0.5;
        const double speck = (hash32(x, y, seed + 3u) & 0xff) / 255.0 - 0.5;
        const double light
                = 1.0 + 0.18 * (0.5 - double(y - rect.top()) / std::max(1, rect.height()));
        // Contrast scales only the noise; at zero just the vertical shading remains, from 1.09 at
        // the top to about 0.91 at the bottom.
        const double f = light + contrast * (brushed * 0.22 + grime * 0.30 + speck * 0.05);
        px = toQRgb(base * f);
    });
}

void drawSeam(QPainter &p, const QPainterPath &path, double alpha)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The light edge goes first, shifted down and right, so the dark groove covers most of it and
    // the seam looks cut in. Alpha is expected within 0 to 1.
    p.strokePath(path.translated(0.6, 0.8), QPen(QColor(190, 200, 215, int(90 * alpha)), 1.0));
    p.strokePath(path, QPen(QColor(8, 10, 14, int(220 * alpha)), 1.2));
    p.restore();
}

void drawRivet(QPainter &p, QPointF c, double r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawEllipse(c + QPointF(0.7, 0.9), r + 0.3, r + 0.3);
    // The bright spot sits up and to the left. The far rim lies about 1.6 r from it, beyond the
    // 1.4 r gradient, and so takes the darkest colour.
    QRadialGradient g(c - QPointF(r * 0.4, r * 0.45), r * 1.4);
    g.setColorAt(0.0, QColor(240, 244, 250));
    g.setColorAt(0.45, QColor(136, 146, 162));
    g.setColorAt(1.0, QColor(34, 38, 48));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.restore();
}

void drawVents(QPainter &p, QPointF origin, int count, double w, double h, double step,
               double slant)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < count; ++i) {
        // The step runs from one left edge to the next, so the gap between slots is step - w.
        const QPointF o = origin + QPointF(i * step, 0);
        QPolygonF slot;
        slot << o << o + QPointF(w, 0) << o + QPointF(w + slant, h) << o + QPointF(slant, h);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 200, 215, 110));
        p.drawPolygon(slot.translated(0.7, 0.9));
        p.setBrush(QColor(6, 7, 10));
        p.drawPolygon(slot);
    }
    p.restore();
}

void drawHazard(QPainter &p, const QRectF &rect, double stripe)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(rect);
    p.fillRect(rect, QColor(18, 14, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 104, 22));
    // Each band leans right by the height of the rectangle, so the loop starts that far to the
    // left to fill the lower corner. Stripe must be positive or x never advances.
    for (double x = rect.left() - rect.height(); x < rect.right() + rect.height();
         x += stripe * 2) {
        QPolygonF band;
        band << QPointF(x, rect.bottom()) << QPointF(x + stripe, rect.bottom())
             << QPointF(x + stripe + rect.height(), rect.top())
             << QPointF(x + rect.height(), rect.top());
        p.drawPolygon(band);
    }
    // Clipping is turned off so the border keeps its outer half; restore then brings back the
    // caller's clip.
    p.setClipping(false);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect);
    p.restore();
}

void drawLamp(QPainter &p, QPointF c, const QColor &colour, double r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient halo(c, r * 4);
    QColor h = colour;
    h.setAlpha(110);
    halo.setColorAt(0, h);
    halo.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    // Layers go from back to front: halo, dark bezel one pixel wider than the lamp, then the lit
    // core.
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
    // Without closing, a stroke would miss the edge from the last point back to the first.
    path.closeSubpath();
    return path;
}

// Rotation is in degrees and r reaches the corners. At 0 the first corner lies to the right of c;
// at 30 it moves down and right, as y points down. The first point is not repeated, so use
// polygonPath for a closed outline.
QPolygonF hexagon(QPointF c, double r, double rotation)
{
    QPolygonF poly;
    for (int i = 0; i < 6; ++i) {
        const double a = (rotation + i * 60.0) * std::numbers::pi / 180.0;
        poly << c + QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    return poly;
}

} // namespace art
