/*
 * Holds what all workbook readers share. TSheetBuilder::Set checks each cell's place and length
 * and the workbook-wide tally before growing its rows, and AppendCellText refuses a cell's text as
 * it is gathered. The other functions turn numbers, serial dates and number formats into the texts
 * and kinds the readers report.
 */
#include "spreadsheet/read/SheetBuilder.h"

#include <cmath>

#include <QCoreApplication>
#include <QTime>

using namespace WorkbookLimits;

namespace {

[[noreturn]] void TooLong()
{
    throw TUnreadable(
        QCoreApplication::translate("Workbook", "单元格的文字超过 %1 个字符").arg(MaxCellChars));
}

} // namespace

void TSheetBuilder::Set(qint64 row, qint64 column, const QString& text)
{
    // Empty texts return before any check or count, so they never touch the tally or grow a row.
    if (text.isEmpty())
        return;
    if (row < 0 || row >= MaxRows)
        throw TUnreadable(QCoreApplication::translate("Workbook", "工作表超过 %1 行").arg(MaxRows));
    if (column < 0 || column >= MaxColumns)
        throw TUnreadable(QCoreApplication::translate("Workbook", "工作表超过 %1 列").arg(MaxColumns));
    if (text.size() > MaxCellChars)
        TooLong();
    // Every check comes before the rows grow, so a refused cell allocates nothing.
    if (++tally.cells > MaxCells)
        throw TUnreadable(QCoreApplication::translate("Workbook", "工作簿的单元格超过 %1 个").arg(MaxCells));
    if ((tally.chars += text.size()) > MaxTextChars)
        throw TUnreadable(
            QCoreApplication::translate("Workbook", "工作簿的文字超过 %1 个字符").arg(MaxTextChars));
    // The rows and cells in between are filled with empty lists and texts: Set(2, 3, "x") on an
    // empty sheet gives [[], [], ["", "", "", "x"]].
    if (rows.size() <= row)
        rows.resize(row + 1);
    QStringList& cellsOfRow = rows[row];
    if (cellsOfRow.size() <= column)
        cellsOfRow.resize(column + 1);
    cellsOfRow[column] = text;
}

void AppendCellText(QString& text, QStringView more)
{
    // Compared against the room left rather than summed with text.size(), so no overflow occurs.
    if (more.size() > MaxCellChars - text.size())
        TooLong();
    text += more;
}

void AppendCellText(QString& text, QChar c, qsizetype count)
{
    if (count > MaxCellChars - text.size())
        TooLong();
    text += QString(count, c);
}

QString NumberText(double value)
{
    // Fifteen significant digits drop binary noise, so 0.1 + 0.2 gives "0.3"; 'g' switches to
    // exponent form for very large or small values, so 1e20 gives "1e+20".
    return QString::number(value, 'g', 15);
}

QString SerialDateText(double serial, bool date1904, bool timeOnly)
{
    // Out-of-range, negative or non-finite serials are shown as plain numbers.
    if (!std::isfinite(serial) || serial < 0 || serial > 2958466) // up to 9999-12-31
        return NumberText(serial);
    // to the nearest second: a time just short of midnight is the next day's start
    const qint64 total = std::llround(serial * 86400);
    const qint64 days = total / 86400;
    const int seconds = static_cast<int>(total % 86400);
    const QString time = QTime(0, 0).addSecs(seconds).toString(QStringLiteral("hh:mm:ss"));
    if (timeOnly)
        return time;
    // the 1900 system counts a 29 February 1900 that never was
    const QDate date = date1904    ? QDate(1904, 1, 1).addDays(days)
                       : days < 61 ? QDate(1899, 12, 31).addDays(days - 1)
                                   : QDate(1899, 12, 30).addDays(days);
    const QString text = date.toString(QStringLiteral("yyyy-MM-dd"));
    // An exact midnight gives the date alone.
    return seconds == 0 ? text : text + QLatin1Char(' ') + time;
}

TNumberKind KindOfBuiltInFormat(int id)
{
    // Any id outside these ranges, custom ones included, is taken as a plain number.
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) ||
        (id >= 50 && id <= 58))
        return TNumberKind::Date;
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47) || id == 32 || id == 33)
        return TNumberKind::Time;
    return TNumberKind::Number;
}

TNumberKind KindOfFormatCode(const QString& code)
{
    // the letters of a format outside quotes, brackets and escapes; the first section
    bool date = false;
    bool time = false;
    bool quoted = false;
    // "yyyy-mm-dd" gives Date, "[h]:mm" and "mm:ss" give Time, and "0.00" or a lone "m" gives
    // Number, since m alone could be months or minutes.
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (quoted) {
            quoted = c != QLatin1Char('"');
            continue;
        }
        if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            // The next character is skipped so that a literal like \d cannot count as a date
            // letter.
            ++i; // the next character is shown as it is
        } else if (c == QLatin1Char('[')) {
            // "[h]", "[mm]" and "[ss]" mark elapsed time, and other brackets are ignored; an
            // unclosed bracket ends the scan.
            const qsizetype end = code.indexOf(QLatin1Char(']'), i);
            const QString inside = code.mid(i + 1, end - i - 1).toLower();
            time |= inside == QLatin1String("h") || inside == QLatin1String("mm") ||
                    inside == QLatin1String("ss");
            i = end < 0 ? code.size() : end;
        } else if (c == QLatin1Char(';')) {
            // Only the first section, the one for positive numbers, is examined.
            break;
        } else if (QStringView(code).mid(i, 7).compare(QLatin1String("general"), Qt::CaseInsensitive) == 0) {
            i += 6;
        } else {
            const QChar l = c.toLower();
            date |= l == QLatin1Char('y') || l == QLatin1Char('d');
            time |= l == QLatin1Char('h') || l == QLatin1Char('s');
        }
    }
    // A date letter wins over a time letter, so "yyyy-mm-dd hh:mm" gives Date.
    return date ? TNumberKind::Date : time ? TNumberKind::Time : TNumberKind::Number;
}
