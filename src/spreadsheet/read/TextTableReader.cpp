/*
 * Reads delimited text into one worksheet. Decoded turns the bytes into text, line endings are
 * unified, and SeparatorOf picks the separator from the first line. A character loop then splits
 * fields into cells for a TSheetBuilder, keeping separators and line breaks inside quoted fields
 * as text.
 */
#include "spreadsheet/read/Readers.h"
#include "spreadsheet/read/SheetBuilder.h"

#include <QStringDecoder>

namespace {

// A UTF-16 mark picks the byte order and is dropped. Otherwise a UTF-8 mark is dropped and the
// body is decoded as UTF-8. Only if that reports an error is the same body decoded again as
// GB18030.
QString Decoded(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                          : QStringDecoder::Utf16BE);
        return utf16.decode(bytes.mid(2));
    }
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;
    QStringDecoder chinese("GB18030"); // what spreadsheet programs on Chinese systems write
    return chinese.decode(body);
}

// The separator the first line uses most, outside quotes: tab, semicolon or comma.
QChar SeparatorOf(const QString& text)
{
    int tabs = 0;
    int semicolons = 0;
    int commas = 0;
    bool quoted = false;
    for (const QChar c : text) {
        // A quote toggles the state, so separators inside quotes are not counted and a quoted line
        // break does not end the first line.
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && (c == QLatin1Char('\n') || c == QLatin1Char('\r')))
            break;
        else if (!quoted) {
            tabs += c == QLatin1Char('\t');
            semicolons += c == QLatin1Char(';');
            commas += c == QLatin1Char(',');
        }
    }
    // Tab wins ties but needs at least one occurrence, and comma wins ties with semicolon. So
    // "a;b,c;d" gives ';' (2 against 1), and a line with none of the three gives ','.
    if (tabs >= semicolons && tabs >= commas && tabs > 0)
        return QLatin1Char('\t');
    return semicolons > commas ? QLatin1Char(';') : QLatin1Char(',');
}

} // namespace

QList<TWorksheetTexts> ReadTextTable(const QByteArray& bytes, const QString& sheetName)
{
    QString text = Decoded(bytes);
    // "\r\n" must be replaced before lone '\r', or each would become two line ends and add empty
    // rows.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QChar separator = SeparatorOf(text);
    TWorkbookTally tally;
    TSheetBuilder sheet(tally);
    qint64 row = 0;
    qint64 column = 0;
    QString field;
    bool quoted = false;
    bool fieldStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes, a doubled quote adds one quote and skips the second. A single quote
            // closes the quoting, and any text after it is still appended to the same field.
            if (c != QLatin1Char('"'))
                AppendCellText(field, c);
            else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                AppendCellText(field, text[++i]);
            else
                quoted = false;
        } else if (c == QLatin1Char('"') && fieldStart) {
            quoted = true;
            fieldStart = false;
        } else if (c == separator || c == QLatin1Char('\n')) {
            // Every separator or line end stores the field even when empty, so "a,,b" gives three
            // cells.
            sheet.Set(row, column, field);
            field.clear();
            fieldStart = true;
            if (c == separator) {
                ++column;
            } else {
                ++row;
                column = 0;
            }
        } else {
            AppendCellText(field, c);
            fieldStart = false;
        }
    }
    // The last field is stored even with no line end after it. For text ending in '\n' this is an
    // empty field on a further row.
    sheet.Set(row, column, field);
    return {{sheetName, sheet.Rows()}};
}
