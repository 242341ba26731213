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

// Reads the form's widgets, the window first. A widget's geometry is relative to the widget
// holding it; the window's own gives the window's size. The one kind of layout the designs
// use is read too: a layout without margins holding a single widget, which then fills the
// widget that has the layout (the window's picture fills the window that way, its size
// written once).
class FormReader
{
public:
    FormReader(QXmlStreamReader &xml, QList<UiForm::Control> &controls)
        : m_xml(xml)
        , m_controls(controls)
    { }

    // Reads the <widget> the reader is at; area: the rectangle it fills, in window
    // coordinates, where a layout places it, else empty. False with a message in *error
    // when the design cannot be read.
    bool widget(const QRect &area, QSize *windowSize, QString *error)
    {
        const QString name = m_xml.attributes().value(QLatin1String("name")).toString();
        const bool window = windowSize != nullptr;
        const QPoint origin = m_origin;
        QRect rect = area; // in window coordinates
        bool placed = !area.isNull();
        if (placed)
            m_controls.append({name, area});
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"property"
                && m_xml.attributes().value(QLatin1String("name")) == u"geometry") {
                if (placed && !window)
                    return fail(QStringLiteral("%1 has a geometry and sits in a layout").arg(name),
                                error);
                const QRect geometry = readRect(m_xml);
                rect = window ? QRect(QPoint(0, 0), geometry.size()) : geometry.translated(origin);
                if (window)
                    *windowSize = geometry.size();
                placed = true;
                if (!window)
                    m_controls.append({name, rect});
            } else if (m_xml.name() == u"widget" || m_xml.name() == u"layout") {
                if (!placed)
                    return fail(QStringLiteral("%1 holds controls before its geometry").arg(name),
                                error);
                m_origin = rect.topLeft();
                const bool ok = m_xml.name() == u"widget" ? widget({}, nullptr, error)
                                                          : layout(rect, error);
                m_origin = origin;
                if (!ok)
                    return false;
            } else {
                m_xml.skipCurrentElement();
            }
        }
        return !m_xml.hasError();
    }

private:
    // Reads the <layout> the reader is at, of the widget filling area.
    bool layout(const QRect &area, QString *error)
    {
        const QString name = m_xml.attributes().value(QLatin1String("name")).toString();
        QStringList zeroMargins;
        int widgets = 0;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"property") {
                const QString property = m_xml.attributes().value(QLatin1String("name")).toString();
                const QString value = m_xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (property.endsWith(QLatin1String("Margin")) && value.trimmed() == u"0")
                    zeroMargins << property;
            } else if (m_xml.name() == u"item") {
                while (m_xml.readNextStartElement()) {
                    if (m_xml.name() != u"widget") {
                        m_xml.skipCurrentElement();
                        continue;
                    }
                    zeroMargins.sort();
                    if (++widgets > 1
                        || zeroMargins
                                != QStringList {"bottomMargin", "leftMargin", "rightMargin",
                                                "topMargin"})
                        return fail(QStringLiteral("layout %1: only a layout without margins "
                                                   "holding a single widget is understood")
                                            .arg(name),
                                    error);
                    if (!widget(area, nullptr, error))
                        return false;
                }
            } else {
                m_xml.skipCurrentElement();
            }
        }
        return !m_xml.hasError();
    }

    bool fail(const QString &message, QString *error)
    {
        *error = QStringLiteral("%1: %2").arg(m_xml.lineNumber()).arg(message);
        return false;
    }

    QXmlStreamReader &m_xml;
    QList<UiForm::Control> &m_controls;
    QPoint m_origin; // of the widget holding the one being read, in window coordinates
};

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

    // The window is the first <widget> of the <ui>.
    QXmlStreamReader xml(&file);
    QString message;
    if (xml.readNextStartElement() && xml.name() == u"ui") {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"widget") {
                FormReader(xml, m_controls).widget({}, &m_size, &message);
                break;
            }
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError()) {
        *error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    if (!message.isEmpty()) {
        *error = QStringLiteral("%1:%2").arg(path, message);
        return false;
    }
    if (m_size.isEmpty()) {
        *error = QStringLiteral("%1: no window geometry").arg(path);
        return false;
    }
    // A control may reach past the window's edge, where nothing of it is seen.
    for (Control &control : m_controls)
        control.rect &= QRect(QPoint(0, 0), m_size);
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
