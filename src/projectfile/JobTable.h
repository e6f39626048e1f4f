#pragma once

#include <QList>
#include <QStringList>

#include "optimizer/UnitD2Rect.h"

// A part list or a sheet list in the columns of a worksheet: what each column holds,
// guessed from a header row and chosen by the user, and the rows turned into a job's list.

enum class TJobListKind { Parts, Sheets };

// What a column holds; the captions of the choosers, by kind.
enum class TJobField {
    Ignore,
    Length,
    Width,
    Count,
    Name,
    Grain,
    Note1,
    Note2,
    Note3,
    Price,
    Prio,
    Material,
    Edges // four digits of edge work (optimizer/EdgeWork.h)
};
QList<TJobField> JobFieldsOf(TJobListKind kind); // in the choosers' order, Ignore first
QString JobFieldCaption(TJobField field);

// The field of each header cell ("长度", "Length", "L", "数量", "qty", ...): Ignore for a
// cell it does not know, and nothing at all when the row names no field (no header).
QList<TJobField> GuessJobFields(const QStringList& header, TJobListKind kind);

// The kind a worksheet's name suggests: 原材 / sheets for sheets, else parts.
TJobListKind KindOfSheetName(const QString& name);

// Rows of a worksheet (each the cells of its columns) as a job's list: rows with nothing
// in the mapped columns are left out; a row whose length, width or count is missing or no
// number is left out too and named in `skipped` ("第 5 行：长度“abc”不是数字"): by its
// number in `rowNumbers` (the worksheet's), else counting rows from `firstRow`.
struct TJobTable
{
    TD2RRawArr raws;
    TD2REleArr eles;
    QStringList skipped;
};
TJobTable JobListFromRows(const QList<QStringList>& rows, const QList<TJobField>& columns, TJobListKind kind,
                          int firstRow, const QList<int>& rowNumbers = {});
