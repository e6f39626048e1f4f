/*
 * Reads OpenDocument spreadsheets from content.xml. Each table element becomes a sheet, each
 * table-row a run of rows, and each cell a text chosen by its value type or taken from its
 * paragraphs. Repeated rows and cells are copied only when they hold text, so long empty runs cost
 * only a count, which Advanced holds at the grid's bounds. One TWorkbookTally is shared by every
 * sheet a reader builds, so the cell and character bounds apply to the whole workbook.
 */
#include "spreadsheet/read/Readers.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "spreadsheet/read/XmlParts.h"
#include "spreadsheet/read/ZipPackage.h"

namespace {

// table:number-rows-repeated and its kind: 1 when absent, a positive whole number else.
qint64 Repeated(const TXmlPart& xml, const char* attribute)
{
    const QString text = xml.Attribute(attribute);
    if (text.isEmpty())
        return 1;
    bool whole = false;
    const qint64 count = text.toLongLong(&whole);
    // Zero, negative or non-numeric counts refuse the file, and at most 20 characters of the value
    // go into the message.
    if (!whole || count < 1)
        throw TUnreadable(QCoreApplication::translate("Workbook", "content.xml：%1=\"%2\" 不是正整数")
                              .arg(QLatin1String(attribute), text.left(20)));
    return count;
}

// "PT12H30M05S" -> "12:30:05"
QString DurationText(const QString& duration)
{
    // Days are matched but dropped, and a leading minus is ignored: "P1DT2H" gives "02:00:00".
    static const QRegularExpression parts(
        QStringLiteral("^-?P(?:\\d+D)?T?(?:(\\d+)H)?(?:(\\d+)M)?(?:(\\d+(?:\\.\\d+)?)S)?$"));
    const QRegularExpressionMatch m = parts.match(duration);
    if (!m.hasMatch())
        return duration;
    // Seconds are rounded and each part padded to two digits: "PT12H30M05.6S" gives "12:30:06".
    return QStringLiteral("%1:%2:%3")
        .arg(m.captured(1).toInt(), 2, 10, QLatin1Char('0'))
        .arg(m.captured(2).toInt(), 2, 10, QLatin1Char('0'))
        .arg(qRound(m.captured(3).toDouble()), 2, 10, QLatin1Char('0'));
}

// The text of a cell's paragraphs: spaces (text:s), tabs and line breaks as they show.
QString ParagraphText(TXmlPart& xml, const char* cellElement)
{
    QString text;
    bool firstParagraph = true;
    int inParagraph = 0;
    // Reads up to the cell's own closing tag, so the caller's reader ends past the cell.
    while (xml.Next() && !xml.Ends(cellElement)) {
        const QXmlStreamReader& r = xml.Reader();
        if (xml.Starts("p")) {
            // Each paragraph after the first starts a new line; inParagraph keeps characters
            // outside paragraphs out of the text.
            if (!firstParagraph)
                AppendCellText(text, QLatin1Char('\n'));
            firstParagraph = false;
            ++inParagraph;
        } else if (xml.Ends("p")) {
            --inParagraph;
        } else if (xml.Starts("s")) {
            bool ok = false;
            const int spaces = xml.Attribute("c").toInt(&ok);
            // c="3" adds three spaces; a missing or unreadable count gives one, and counts are
            // held between 1 and 1000.
            AppendCellText(text, QLatin1Char(' '), ok ? std::clamp(spaces, 1, 1000) : 1);
        } else if (xml.Starts("tab")) {
            AppendCellText(text, QLatin1Char('\t'));
        } else if (xml.Starts("line-break")) {
            AppendCellText(text, QLatin1Char('\n'));
        } else if (xml.Starts("annotation")) { // a comment is not the cell's text
            // Its own paragraphs are consumed here, so they neither start a line nor add text.
            while (xml.Next() && !xml.Ends("annotation")) {
            }
        } else if (r.isCharacters() && inParagraph > 0) {
            AppendCellText(text, r.text());
        }
    }
    return text;
}

class TOdsReader
{
public:
    QList<TWorksheetTexts> Read(const QByteArray& content)
    {
        QList<TWorksheetTexts> sheets;
        TXmlPart xml(content, QStringLiteral("content.xml"));
        while (xml.Next()) {
            if (xml.Starts("table")) {
                // The name is read before ReadTable moves the reader past this element.
                const QString name = xml.Attribute("name");
                sheets.append({name, ReadTable(xml)});
            }
        }
        return sheets;
    }

private:
    // Rows and cells that repeat are counted, not made, until something follows them.
    QList<QStringList> ReadTable(TXmlPart& xml)
    {
        TSheetBuilder sheet(tally);
        qint64 row = 0;
        while (xml.Next() && !xml.Ends("table")) {
            if (!xml.Starts("table-row"))
                continue;
            // Read before ReadRow moves the reader past the row's start tag.
            const qint64 rows = Repeated(xml, "number-rows-repeated");
            const QList<std::pair<qint64, QString>> filled = ReadRow(xml); // column, text
            // A row without text only advances the counter, so a repeat of a million empty rows
            // allocates nothing.
            for (qint64 copy = 0; copy < rows && !filled.isEmpty(); ++copy) {
                for (const auto& [column, text] : filled)
                    sheet.Set(row + copy, column, text);
            }
            // Held at MaxRows, so rows after a huge empty run land on the bound, and any text
            // there makes Set throw.
            row = WorkbookLimits::Advanced(row, rows, WorkbookLimits::MaxRows);
        }
        return sheet.Rows();
    }

    QList<std::pair<qint64, QString>> ReadRow(TXmlPart& xml)
    {
        QList<std::pair<qint64, QString>> filled;
        qint64 column = 0;
        while (xml.Next() && !xml.Ends("table-row")) {
            // A covered cell, one hidden under a merged cell, still takes a column and may carry
            // text.
            const bool covered = xml.Starts("covered-table-cell");
            if (!covered && !xml.Starts("table-cell"))
                continue;
            const qint64 columns = Repeated(xml, "number-columns-repeated");
            const QString text = CellText(xml, covered ? "covered-table-cell" : "table-cell");
            // Empty cells, however often repeated, only move the column; filled ones are checked
            // against the bound as each copy is made.
            for (qint64 copy = 0; copy < columns && !text.isEmpty(); ++copy) {
                if (column + copy >= WorkbookLimits::MaxColumns)
                    throw TUnreadable(QCoreApplication::translate("Workbook", "工作表超过 %1 列")
                                          .arg(WorkbookLimits::MaxColumns));
                filled.append({column + copy, text});
            }
            column = WorkbookLimits::Advanced(column, columns, WorkbookLimits::MaxColumns);
        }
        return filled;
    }

    // The cell's value as its type shows it; read to the cell's end.
    QString CellText(TXmlPart& xml, const char* element)
    {
        // Value attributes are read first because ParagraphText moves the reader past the cell's
        // start tag.
        const QString type = xml.Attribute("value-type");
        QString value;
        if (type == QLatin1String("float") || type == QLatin1String("percentage") ||
            type == QLatin1String("currency")) {
            bool number = false;
            const double x = xml.Attribute("value").toDouble(&number);
            // A value that does not parse as a number is kept as written.
            value = number ? NumberText(x) : xml.Attribute("value");
        } else if (type == QLatin1String("date")) {
            // The first ten characters, the yyyy-MM-dd part, so any time of day is dropped.
            value = xml.Attribute("date-value").left(10);
        } else if (type == QLatin1String("time")) {
            value = DurationText(xml.Attribute("time-value"));
        } else if (type == QLatin1String("boolean")) {
            // Anything other than "true" reads as FALSE.
            value = xml.Attribute("boolean-value") == QLatin1String("true") ? QStringLiteral("TRUE")
                                                                            : QStringLiteral("FALSE");
        }
        // Paragraphs are read for every type so the reader always finishes at the cell's end,
        // though only untyped and string cells use them.
        const QString text = ParagraphText(xml, element);
        return type.isEmpty() || type == QLatin1String("string") ? text : value;
    }

    // Shared by every table of this reader, so the workbook-wide counts go on across sheets.
    TWorkbookTally tally;
};

} // namespace

QList<TWorksheetTexts> ReadOds(TZipPackage& package)
{
    const std::optional<QByteArray> content = package.Part(QStringLiteral("content.xml"));
    if (!content)
        throw TUnreadable(QCoreApplication::translate("Workbook", "缺少 content.xml"));
    return TOdsReader().Read(*content);
}
