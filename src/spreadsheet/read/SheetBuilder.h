#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "spreadsheet/Workbook.h"

// What the readers of workbooks share: the bounds a workbook is held to before anything is
// allocated for it, the cells of one worksheet as they are found, and the texts of
// numbers, dates and times.
namespace WorkbookLimits {
constexpr qint64 MaxPartBytes = 64 << 20;  // one part of a package, inflated
constexpr qint64 MaxTotalBytes = 96 << 20; // all parts read, inflated
constexpr int MaxRows = 100000;            // as many as a grid holds
constexpr int MaxColumns = 1000;
constexpr qint64 MaxCells = 2000000;      // cells holding something, in all worksheets
constexpr int MaxCellChars = 32767;       // the characters of one cell, as Excel allows
constexpr qint64 MaxTextChars = 32 << 20; // the characters of all cells

// A count that only grows, held at `bound` once it reaches it (no overflow).
inline qint64 Advanced(qint64 count, qint64 step, qint64 bound)
{
    return step >= bound - count ? bound : count + step;
}
} // namespace WorkbookLimits

// A workbook that cannot be read, with the reason (the file's name is added by the caller).
class TUnreadable : public std::runtime_error
{
public:
    explicit TUnreadable(const QString& reason) : std::runtime_error(reason.toStdString()) {}
    QString Reason() const { return QString::fromStdString(what()); }
};

// What a workbook's cells hold so far, over all its worksheets.
struct TWorkbookTally
{
    qint64 cells = 0;
    qint64 chars = 0;
};

// The cells of one worksheet: rows and columns from 0, empty texts left out; a cell
// beyond the bounds, a text longer than a cell holds, or more cells or characters than a
// workbook may hold throws TUnreadable.
class TSheetBuilder
{
public:
    explicit TSheetBuilder(TWorkbookTally& tally) : tally(tally) {}

    void Set(qint64 row, qint64 column, const QString& text);
    // The rows up to the last one used, each up to its last cell used.
    QList<QStringList> Rows() const { return rows; }

private:
    QList<QStringList> rows;
    TWorkbookTally& tally;
};

// Text gathered for one cell, refused once it is longer than a cell holds.
void AppendCellText(QString& text, QStringView more);
void AppendCellText(QString& text, QChar c, qsizetype count = 1);

// The shortest text of a number as a spreadsheet shows it in the general format.
QString NumberText(double value);

// A spreadsheet's day number (days since 1899-12-30, or since 1904-01-01 in the 1904
// system) as "yyyy-MM-dd", with " hh:mm:ss" when it has a time of day; a time alone
// (`timeOnly`) as "hh:mm:ss".
QString SerialDateText(double serial, bool date1904, bool timeOnly);

// What a number format shows: a date (with or without its time), a time of day, or the
// number itself.
enum class TNumberKind { Number, Date, Time };
TNumberKind KindOfBuiltInFormat(int id);
TNumberKind KindOfFormatCode(const QString& code);
