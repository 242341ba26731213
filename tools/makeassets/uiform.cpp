// SPDX-License-Identifier: MIT
#include "tools/makeassets/uiform.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// Reads the <rect> of a geometry property; leaves the reader at the property's end.
QRect readRect(QXmlStreamReader &xml)
{
    QRect rect;
    while (xml.readNextStartElement()) {
        if (xml.name() != u"rect") {
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            const QString field = xml.name().toString();
            const int value = xml.readElementText().toInt();
            if (field == u"x")
                rect.moveLeft(value);
            else if (field == u"y")
                rect.moveTop(value);
            else if (field == u"width")
                rect.setWidth(value);
            else if (field == u"height")
                rect.setHeight(value);
        }
    }
    return rect;
}

} // namespace

bool UiForm::load(const QString &path, const QStringList &required, QString *error)
{
    m_size = QSize();
    m_controls.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }

    // The widgets around the reader, the window first. A control's geometry is relative to
    // the widget holding it; the window's own gives the window's size.
    struct OpenWidget
    {
        QString name;
        QPoint origin; // of the widget's parent, in window coordinates
        QRect geometry;
    };
    QList<OpenWidget> widgets;
    QStringList elements;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == u"widget")
                widgets.removeLast();
            elements.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"widget") {
            QPoint origin;
            if (widgets.size() > 1)
                origin = widgets.last().origin + widgets.last().geometry.topLeft();
            widgets.append({xml.attributes().value(QLatin1String("name")).toString(), origin, {}});
        } else if (xml.name() == u"property" && !elements.isEmpty() && elements.last() == u"widget"
                   && xml.attributes().value(QLatin1String("name")) == u"geometry") {
            OpenWidget &widget = widgets.last();
            widget.geometry = readRect(xml);
            if (widgets.size() == 1)
                m_size = widget.geometry.size();
            else
                m_controls.append(
                        {widget.name,
                         widget.geometry.translated(widget.origin) & QRect(QPoint(0, 0), m_size)});
            continue; // readRect has read the property's end
        }
        elements.append(xml.name().toString());
    }
    if (xml.hasError()) {
        *error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    if (m_size.isEmpty()) {
        *error = QStringLiteral("%1: no window geometry").arg(path);
        return false;
    }
    for (const QString &name : required) {
        if (rect(name).isEmpty()) {
            *error = QStringLiteral("%1: no control %2 inside the window").arg(path, name);
            return false;
        }
    }
    return true;
}

QRect UiForm::rect(const QString &name) const
{
    for (const Control &control : m_controls)
        if (control.name == name)
            return control.rect;
    return {};
}
