// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRegion>

class QWidget;

namespace forms {

// Gives a window the outline of a picture less a mask colour (pixels of that colour are
// cut out: not drawn, and clicks there reach whatever lies behind) and lets the window be
// dragged, drawn in full, by pressing on its background picture or on any point that no
// control covers.
class FormShaper : public QObject
{
    Q_OBJECT
public:
    // picture: the masked picture; background: the control showing it (Backgrnd).
    FormShaper(QWidget *window, QWidget *background, const QImage &picture,
               const QColor &maskColor = QColor(255, 255, 0));

    static QRegion outline(const QImage &picture, const QColor &maskColor);
    QRegion outline() const { return m_outline; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool startsDrag(const QPoint &windowPos) const;

    QWidget *m_window;
    QWidget *m_background;
    QRegion m_outline;
    bool m_dragging = false;
    QPoint m_grabOffset;
};

} // namespace forms
