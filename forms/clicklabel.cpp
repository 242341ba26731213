// SPDX-License-Identifier: MIT
#include "forms/clicklabel.h"

#include <QMouseEvent>

namespace forms {

ClickLabel::ClickLabel(QWidget *parent)
    : QLabel(parent)
{ }

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click: the press was on the control and the pointer is still over it.
    const bool click = m_pressed && event->button() == Qt::LeftButton
            && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace forms
