#pragma once

#include <QCoreApplication>
#include <QXmlStreamReader>

#include "platform/InputBounds.h"
#include "spreadsheet/read/SheetBuilder.h"

// A part of a workbook package as XML. Names compare by their local part, so a part
// written with prefixes (<x:c>) reads as one without. A document type declaration is
// refused: its entities could grow without bound, and no workbook has one.
class TXmlPart
{
public:
    // Far more than any workbook writes (LibreOffice's root element declares some forty
    // namespaces): the reader's check for duplicates takes time growing with their square.
    static constexpr int MaxAttributes = 128;

    TXmlPart(const QByteArray& xml, const QString& name) : reader(xml), name(name)
    {
        if (MostAttributes(xml, MaxAttributes) > MaxAttributes)
            throw TUnreadable(
                QCoreApplication::translate("Workbook", "%1 中有元素的属性超过 %2 个，不是工作簿")
                    .arg(name)
                    .arg(MaxAttributes));
    }

    // The next token; at the end of the part (or of what could be read of it) false, and
    // a part that is not well formed throws TUnreadable.
    bool Next()
    {
        if (reader.atEnd()) {
            CheckError();
            return false;
        }
        if (reader.readNext() == QXmlStreamReader::DTD)
            throw TUnreadable(
                QCoreApplication::translate("Workbook", "%1 含有文档类型声明（<!DOCTYPE>），不是工作簿")
                    .arg(name));
        if (reader.hasError()) {
            CheckError();
            return false;
        }
        return true;
    }

    bool Starts(const char* localName) const
    {
        return reader.isStartElement() && reader.name() == QLatin1String(localName);
    }
    bool Ends(const char* localName) const
    {
        return reader.isEndElement() && reader.name() == QLatin1String(localName);
    }

    QString Attribute(const char* localName) const
    {
        for (const QXmlStreamAttribute& a : reader.attributes()) {
            if (a.name() == QLatin1String(localName))
                return a.value().toString();
        }
        return QString();
    }

    // The text of the element the reader stands at, its children's included; read to its end.
    QString ElementText() { return reader.readElementText(QXmlStreamReader::IncludeChildElements); }
    const QXmlStreamReader& Reader() const { return reader; }

private:
    void CheckError() const
    {
        if (!reader.hasError())
            return;
        if (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError)
            throw TUnreadable(QCoreApplication::translate("Workbook", "%1 不完整").arg(name));
        throw TUnreadable(QCoreApplication::translate("Workbook", "%1 不是完好的 XML（第 %2 行：%3）")
                              .arg(name)
                              .arg(reader.lineNumber())
                              .arg(reader.errorString()));
    }

    QXmlStreamReader reader;
    QString name;
};
