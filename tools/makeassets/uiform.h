// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// A window's stored design as its Qt Designer .ui file holds it: the window's size and the
// rectangle of each control, by object name. The art is drawn around these rectangles, so
// a control moved in its .ui file moves the art's words with it at the next run. A control
// placed by a layout is understood where the layout has no margins and holds that control
// alone: it fills the widget holding the layout, as a window's picture fills the window.
class UiForm
{
public:
    struct Control
    {
        QString name;
        QRect rect;
    };

    // Reads the file; false with a message in *error when it cannot be read, is not a
    // Designer form, has a layout of another kind, or lacks one of the required controls.
    bool load(const QString &path, const QStringList &required, QString *error);

    QSize size() const { return m_size; }
    // Every control in file order, in window coordinates and cut to the window: a control
    // may reach past the window's edge, where nothing of it is seen.
    const QList<Control> &controls() const { return m_controls; }
    // The rectangle of a control, as in controls(); empty for a name the form lacks.
    QRect rect(const QString &name) const;

private:
    QSize m_size;
    QList<Control> m_controls;
};
