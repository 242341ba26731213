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
//
// The same on X11, Wayland and XWayland: the window's background is translucent and the
// control showing the picture is clipped to the outline, so nothing outside the outline is
// ever painted (a window mask alone only limits input on Wayland, and XWayland composites
// the whole rectangle); the window mask limits input everywhere and shapes the window on
// X11. A drag is handed to the compositor or window manager where there is one, and done
// by the program itself where there is none (X11 without a window manager).
class FormShaper : public QObject
{
    Q_OBJECT
public:
    // picture: the masked picture, laid at the window's origin; background: the control
    // showing it (a label is given the picture with its cut-outs transparent). Call before
    // the window is first shown: a translucent background must be set before the native
    // window exists.
    FormShaper(QWidget *window, QWidget *background, const QImage &picture,
               const QColor &maskColor = QColor(255, 255, 0));

    static QRegion outline(const QImage &picture, const QColor &maskColor);
    // The picture with the pixels of the mask colour transparent.
    static QImage cutOut(const QImage &picture, const QColor &maskColor);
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
