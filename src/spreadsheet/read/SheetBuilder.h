#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "spreadsheet/Workbook.h"

// What the readers of workbooks share: the bounds a workbook is held to before anything is
// allocated for it, the cells of one worksheet as they are found, and the texts of
// numbers, dates and times.
namespace WorkbookLimits {
constexpr qint64 MaxFileBytes = 64 << 20;  // a workbook file
constexpr qint64 MaxPartBytes = 64 << 20;  // one part of a package, inflated
constexpr qint64 MaxTotalBytes = 96 << 20; // all parts read, inflated
constexpr int MaxRows = 100000;            // as many as a grid holds
constexpr int MaxColumns = 1000;
constexpr qint64 MaxCells = 2000000; // cells holding something, in all worksheets
} // namespace WorkbookLimits

// A workbook that cannot be read, with the reason (the file's name is added by the caller).
class TUnreadable : public std::runtime_error
{
public:
    explicit TUnreadable(const QString& reason) : std::runtime_error(reason.toStdString()) {}
    QString Reason() const { return QString::fromStdString(what()); }
};

// The cells of one worksheet: rows and columns from 0, empty texts left out; a cell
// beyond the bounds, or more cells than a workbook may hold, throws TUnreadable.
class TSheetBuilder
{
public:
    explicit TSheetBuilder(qint64& cellsSoFar) : cells(cellsSoFar) {}

    void Set(qint64 row, qint64 column, const QString& text);
    // The rows, each as wide as the widest, trailing empty rows and columns left out.
    QList<QStringList> Rows() const;

private:
    QList<QStringList> rows;
    qsizetype width = 0;
    qint64& cells;
};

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
