// SPDX-License-Identifier: MIT
#include "forms/clickcontrols.h"

#include <QMouseEvent>

namespace forms {

namespace {

void trackPress(QMouseEvent *event, bool &pressed)
{
    pressed = event->button() == Qt::LeftButton;
    event->accept();
}

// True when the release completes a click: the press was on the control and the pointer
// is still over it.
bool trackRelease(QWidget *control, QMouseEvent *event, bool &pressed)
{
    const bool click = pressed && event->button() == Qt::LeftButton
            && control->rect().contains(event->position().toPoint());
    pressed = false;
    event->accept();
    return click;
}

} // namespace

ClickLabel::ClickLabel(QWidget *parent)
    : QLabel(parent)
{ }

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    trackPress(event, m_pressed);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (trackRelease(this, event, m_pressed))
        emit clicked();
}

ClickRegion::ClickRegion(QWidget *parent)
    : QWidget(parent)
{ }

void ClickRegion::mousePressEvent(QMouseEvent *event)
{
    trackPress(event, m_pressed);
}

void ClickRegion::mouseReleaseEvent(QMouseEvent *event)
{
    if (trackRelease(this, event, m_pressed))
        emit clicked();
}

} // namespace forms
