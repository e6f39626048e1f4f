#include "spreadsheet/read/SheetBuilder.h"

#include <cmath>

#include <QCoreApplication>
#include <QTime>

using namespace WorkbookLimits;

void TSheetBuilder::Set(qint64 row, qint64 column, const QString& text)
{
    if (text.isEmpty())
        return;
    if (row < 0 || row >= MaxRows)
        throw TUnreadable(QCoreApplication::translate("Workbook", "工作表超过 %1 行").arg(MaxRows));
    if (column < 0 || column >= MaxColumns)
        throw TUnreadable(QCoreApplication::translate("Workbook", "工作表超过 %1 列").arg(MaxColumns));
    if (++cells > MaxCells)
        throw TUnreadable(QCoreApplication::translate("Workbook", "工作簿的单元格超过 %1 个").arg(MaxCells));
    while (rows.size() <= row)
        rows.append(QStringList());
    QStringList& cellsOfRow = rows[row];
    while (cellsOfRow.size() <= column)
        cellsOfRow.append(QString());
    cellsOfRow[column] = text;
    width = std::max(width, cellsOfRow.size());
}

QList<QStringList> TSheetBuilder::Rows() const
{
    QList<QStringList> padded = rows;
    for (QStringList& row : padded) {
        while (row.size() < width)
            row.append(QString());
    }
    return padded;
}

QString NumberText(double value)
{
    return QString::number(value, 'g', 15);
}

QString SerialDateText(double serial, bool date1904, bool timeOnly)
{
    if (!std::isfinite(serial) || serial < 0 || serial > 2958466) // up to 9999-12-31
        return NumberText(serial);
    const qint64 days = static_cast<qint64>(std::floor(serial));
    const int seconds = static_cast<int>(std::lround((serial - double(days)) * 86400)) % 86400;
    const QString time = QTime(0, 0).addSecs(seconds).toString(QStringLiteral("hh:mm:ss"));
    if (timeOnly)
        return time;
    // the 1900 system counts a 29 February 1900 that never was
    const QDate date = date1904    ? QDate(1904, 1, 1).addDays(days)
                       : days < 61 ? QDate(1899, 12, 31).addDays(days - 1)
                                   : QDate(1899, 12, 30).addDays(days);
    const QString text = date.toString(QStringLiteral("yyyy-MM-dd"));
    return seconds == 0 ? text : text + QLatin1Char(' ') + time;
}

TNumberKind KindOfBuiltInFormat(int id)
{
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
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (quoted) {
            quoted = c != QLatin1Char('"');
            continue;
        }
        if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i; // the next character is shown as it is
        } else if (c == QLatin1Char('[')) {
            const qsizetype end = code.indexOf(QLatin1Char(']'), i);
            const QString inside = code.mid(i + 1, end - i - 1).toLower();
            time |= inside == QLatin1String("h") || inside == QLatin1String("mm") ||
                    inside == QLatin1String("ss");
            i = end < 0 ? code.size() : end;
        } else if (c == QLatin1Char(';')) {
            break;
        } else if (QStringView(code).mid(i, 7).compare(QLatin1String("general"), Qt::CaseInsensitive) == 0) {
            i += 6;
        } else {
            const QChar l = c.toLower();
            date |= l == QLatin1Char('y') || l == QLatin1Char('d');
            time |= l == QLatin1Char('h') || l == QLatin1Char('s');
        }
    }
    return date ? TNumberKind::Date : time ? TNumberKind::Time : TNumberKind::Number;
}
