// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace forms {

// A label (text or picture) that reports a click: a left press and release on it.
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

// A transparent control with no picture, laid over words drawn in a window's art.
class ClickRegion : public QWidget
{
    Q_OBJECT
public:
    explicit ClickRegion(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

} // namespace forms
