// SPDX-License-Identifier: MIT
#include "forms/formshaper.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QWidget>

namespace forms {

FormShaper::FormShaper(QWidget *window, QWidget *background, const QImage &picture,
                       const QColor &maskColor)
    : QObject(window)
    , m_window(window)
    , m_background(background)
    , m_outline(outline(picture, maskColor))
{
    m_window->setMask(m_outline);
    m_window->installEventFilter(this);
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
        if (me->button() == Qt::LeftButton && startsDrag(m_window->mapFromGlobal(global))) {
            m_dragging = true;
            m_grabOffset = global - m_window->pos();
            return true;
        }
        break;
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
