// SPDX-License-Identifier: MIT
#include "tools/makeassets/windowart.h"

#include "tools/makeassets/paint.h"

#include <QLinearGradient>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

namespace {

// The order of painting matters: the glow lies lowest, the dark stroke covers its middle, and the
// gradient fill goes on last. The 2 px stroke is centred on the letters' outline, so the fill
// hides its inner half and about 1 px of dark edge stays outside.
void drawClickWord(QPainter &p, const QString &word, const QRectF &rect)
{
    const QFont font = artFont(15, QFont::Black, 0.6);
    const QPainterPath path = centredText(word, font, rect);
    drawGlow(p, path, QColor(255, 90, 10, 150), 2.0, 2, 0.9);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.strokePath(path, QPen(QColor(40, 10, 0), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QRectF b = path.boundingRect();
    // The gradient spans the word's own bounds, not the control's rectangle, so the letters run
    // through all its colours however tall the control is.
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0.0, QColor(255, 226, 196));
    g.setColorAt(0.45, QColor(255, 164, 70));
    g.setColorAt(1.0, QColor(222, 92, 16));
    p.fillPath(path, g);
    p.restore();
}

} // namespace

std::vector<quint8> Outline::bits() const
{
    std::vector<quint8> inside(size_t(m_width * m_height));
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const QPointF centre(x + 0.5, y + 0.5);
            const auto hit = [&centre](const QPolygonF &poly) {
                return poly.containsPoint(centre, Qt::OddEvenFill);
            };
            // The odd-even rule applies within one polygon at a time, so overlapping shapes join
            // instead of cutting holes in each other. A shape from x = 0 to 10 takes pixels 0 to
            // 9, whose centres are 0.5 to 9.5.
            inside[size_t(y * m_width + x)] = std::any_of(m_shapes.begin(), m_shapes.end(), hit);
        }
    }
    return inside;
}

// inside must hold one entry per pixel of art, row by row, as Outline::bits() gives for the same
// size. Pixels beyond the image count as outside, so the image's border is bevelled too.
void bevelEdge(QImage &art, const std::vector<quint8> &inside, int belowY)
{
    const int w = art.width();
    const int h = art.height();
    const QImage source = art.copy();
    auto isIn = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && inside[size_t(y * w + x)];
    };
    for (int y = 0; y < std::min(h, belowY); ++y) {
        for (int x = 0; x < w; ++x) {
            if (!isIn(x, y))
                continue;
            int best = 99;
            double vx = 0;
            double vy = 0;
            for (int dy = -3; dy <= 3; ++dy) {
                for (int dx = -3; dx <= 3; ++dx) {
                    if ((dx || dy) && !isIn(x + dx, y + dy)) {
                        best = std::min(best, std::max(std::abs(dx), std::abs(dy)));
                        // Nearer outside pixels weigh more; their sum points outwards across the
                        // edge.
                        const double wgt = 1.0 / (dx * dx + dy * dy);
                        vx += dx * wgt;
                        vy += dy * wgt;
                    }
                }
            }
            if (best > 2)
                continue;
            const double len = std::hypot(vx, vy);
            // lit runs from 1 facing up/left to -1 facing down/right. A straight top edge sums to
            // (0, -k), giving about 0.71 and a highlight strength of about 0.42.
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

QStringList WindowControls::names() const
{
    QStringList out {background};
    for (const ClickWord &click : clickWords)
        out << click.control;
    return out;
}

void drawClickWords(QPainter &p, const UiForm &form, const WindowControls &controls)
{
    for (const ClickWord &click : controls.clickWords)
        drawClickWord(p, click.word, QRectF(form.rect(click.control)));
}

void fillBlackUnderControls(QPainter &p, const UiForm &form, const WindowControls &controls)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const UiForm::Control &control : form.controls()) {
        // Names are matched exactly, and controls.clickWords may be empty: then only the
        // background is spared.
        const bool clickRegion = std::any_of(
                controls.clickWords.begin(), controls.clickWords.end(),
                [&control](const ClickWord &click) { return click.control == control.name; });
        if (control.name != controls.background && !clickRegion)
            p.fillRect(control.rect, Qt::black);
    }
    p.restore();
}

} // namespace art
