// SPDX-License-Identifier: MIT
#include "forms/formshaper.h"

#include <QBitmap>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace forms {

FormShaper::FormShaper(QWidget *window, QWidget *background, const QImage &picture,
                       const QColor &maskColor)
    : QObject(window)
    , m_window(window)
    , m_background(background)
    , m_outline(outline(picture, maskColor))
{
    // Only the picture inside the outline is painted; everything else stays transparent.
    m_window->setAttribute(Qt::WA_TranslucentBackground);
    m_window->setAutoFillBackground(false);
    // The control shows the picture with its cut-outs transparent: at a fractional scale the
    // picture is smoothed, and its edge then fades into nothing, not into the mask colour.
    if (auto *label = qobject_cast<QLabel *>(m_background))
        label->setPixmap(QPixmap::fromImage(cutOut(picture, maskColor)));
    if (m_background && m_background != m_window)
        m_background->setMask(m_outline.translated(-m_background->mapTo(m_window, QPoint())));
    // Input (and on X11 the window's shape) follows the outline.
    m_window->setMask(m_outline);
    m_window->installEventFilter(this);
}

QImage FormShaper::cutOut(const QImage &picture, const QColor &maskColor)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb mask = maskColor.rgb() & RGB_MASK;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & RGB_MASK) == mask)
                line[x] = 0;
        }
    }
    return image;
}

QRegion FormShaper::outline(const QImage &picture, const QColor &maskColor)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    return QRegion(QBitmap::fromImage(rgb.createMaskFromColor(maskColor.rgb(), Qt::MaskInColor)));
}

bool FormShaper::startsDrag(const QPoint &windowPos) const
{
    QWidget *child = m_window->childAt(windowPos);
    return child == nullptr || child == m_background;
}

bool FormShaper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(event);
        const QPoint global = me->globalPosition().toPoint();
        if (me->button() != Qt::LeftButton || !startsDrag(m_window->mapFromGlobal(global)))
            break;
        // The compositor or window manager moves the window where there is one: a program
        // cannot place itself on Wayland.
        QWindow *handle = m_window->windowHandle();
        if (handle && handle->startSystemMove())
            return true;
        m_dragging = true;
        m_grabOffset = global - m_window->pos();
        return true;
    }
    case QEvent::MouseMove:
        if (m_dragging) {
            auto *me = static_cast<QMouseEvent *>(event);
            m_window->move(me->globalPosition().toPoint() - m_grabOffset);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_dragging) {
            m_dragging = false;
            return true;
        }
        break;
    default: break;
    }
    return false;
}

} // namespace forms
