// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace forms {

// A label that reports a click: a left press and release on it. With text or a picture it is
// a clickable text or picture; with neither it is a click region, a transparent control laid
// over words drawn in a window's art. It takes no keyboard focus, so keys reach the window.
class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

} // namespace forms
