#pragma once

#include <optional>
#include <stdexcept>

#include <QByteArray>
#include <QList>
#include <QLocale>

#include "platform/TStringGrid.h"

// The size merge tool's work on its grids (columns 1 length, 2 width, 3 quantity; row 0
// the header, column 0 the row numbers).

// A cell that should hold a whole number and does not; shown by the general error box.
class TMergeError : public std::runtime_error
{
public:
    explicit TMergeError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Clipboard text into the grid at its current cell: lines end with CR LF, LF or CR (the
// last one may have no end; blank lines at the end are left out); fields are split at runs
// of tabs and blanks, leading blanks skipped, double quotes grouping a field. The grid
// grows for lines below its last row. Returns the lines pasted.
int PasteMergeText(TStringGrid& grid, const QString& text);

// Adds up the quantities of rows of equal length and width (300×200 and 200×300 stay
// apart), in order of first appearance, from row 1 to the first row without a length or
// width; writes the entries into `merged` from row 1 (its old sizes and quantities
// emptied), growing it when they are more than its rows. A number cell that is not a
// whole number throws TMergeError and leaves `merged` as it was.
void MergeSizes(const TStringGrid& input, TStringGrid& merged);

// Columns 1..count of the data rows up to the first wholly empty one, each cell followed
// by a comma (a cell holding a comma between double quotes): the lines of the file.
QStringList GridCsvLines(const TStringGrid& grid, int count);

// The "ANSI code page" a comma-separated file is saved in for spreadsheet programs: GBK
// (code page 936) for a Chinese locale, or when the text holds Chinese the locale's
// encoding cannot hold; otherwise the locale's encoding (`localeCodeset`).
QByteArray CsvCodeset(const QString& text, const QLocale& locale, const QByteArray& localeCodeset);
QByteArray LocaleCodeset(); // of the running program, as the C library names it

// Text in a codeset, or nothing when a character of it has no place there.
std::optional<QByteArray> Encoded(const QString& text, const QByteArray& codeset);

// Writes the lines with CR LF, no byte order mark, replacing the file only when complete.
// Throws TMergeError naming the first row that the chosen encoding cannot hold, or the
// file that cannot be written.
void GridToCsv(const TStringGrid& grid, int count, const QString& path);
