/*
 * Handles the grids of the size merge tool. Pasted text goes into the input grid, rows of equal
 * length and width are added up into the merged grid, and a grid is saved as comma-separated lines
 * in a codeset chosen for its text. Fields splits one pasted line, and WholeNumber reads the cells
 * for MergeSizes. GridToCsv runs GridCsvLines, CsvCodeset and Encoded in that order before a
 * single WriteWholeFile. Every failure surfaces as TMergeError, carrying the Chinese message the
 * user sees.
 */
#include "utilities/MergeTool.h"

#include <QCoreApplication>

#include <cerrno>

#include <iconv.h>
#include <langinfo.h>

#include "platform/OutputFiles.h"

namespace {

// The fields of one pasted line: runs of tabs and blanks separate, quotes group.
QStringList Fields(const QString& line)
{
    QStringList fields;
    qsizetype i = 0;
    const qsizetype n = line.size();
    auto blank = [](QChar c) { return c == QLatin1Char('\t') || c == QLatin1Char(' '); };
    while (i < n) {
        while (i < n && blank(line[i]))
            ++i;
        if (i >= n)
            break;
        QString field;
        bool quoted = false;
        // A quote toggles grouping and is itself dropped, so blanks inside quotes stay in the
        // field: `a "b c" d` gives a, b c and d. An unclosed quote runs to the end of the line.
        for (; i < n && (quoted || !blank(line[i])); ++i) {
            if (line[i] == QLatin1Char('"'))
                quoted = !quoted;
            else
                field += line[i];
        }
        fields << field;
    }
    return fields;
}

// The error names the row and the column's header text from row 0, so an empty or non-integer cell
// is reported as, say, row 4 of the width column.
int WholeNumber(const TStringGrid& grid, int col, int row)
{
    bool ok = false;
    const QString text = grid.Cell(col, row).trimmed();
    const int value = text.toInt(&ok);
    if (!ok)
        throw TMergeError(QCoreApplication::translate("Utilities", "合并前 第%1行 %2：'%3' 不是有效的整数")
                              .arg(row)
                              .arg(grid.Cell(col, 0), text));
    return value;
}

// Quantity is qint64, so the sum of many int quantities can go past the range of int.
struct TEntry
{
    int length;
    int width;
    qint64 quantity;
};

} // namespace

int PasteMergeText(TStringGrid& grid, const QString& text)
{
    QString normalised = text;
    // CR LF is replaced first so it becomes one line end and not two; a lone CR then becomes LF as
    // well.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = normalised.split(QLatin1Char('\n'));
    // Trailing blank lines, including the empty piece after a final line end, are dropped so they
    // do not grow the grid. Blank lines in between stay: they set no cells but count as pasted.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return 0;
    // Pasting 3 lines at row 8 of a 10-row grid needs row 10, so the grid grows to 11 rows and the
    // new row gets the number 10 in column 0.
    const int lastRow = grid.Row() + static_cast<int>(lines.size()) - 1;
    if (lastRow >= grid.RowCount()) {
        const int before = grid.RowCount();
        grid.SetRowCount(lastRow + 1);
        for (int r = before; r <= lastRow; ++r)
            grid.SetCell(0, r, QString::number(r));
    }
    TStringGrid::TUpdateBlock block(grid);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList fields = Fields(lines[i]);
        for (qsizetype j = 0; j < fields.size(); ++j)
            grid.SetCell(grid.Col() + static_cast<int>(j), grid.Row() + static_cast<int>(i), fields[j]);
    }
    return static_cast<int>(lines.size());
}

void MergeSizes(const TStringGrid& input, TStringGrid& merged)
{
    QList<TEntry> entries;
    // Row 0 is the header. The first row with an empty length or width ends the input even when
    // rows follow. The quantity is not checked for emptiness, so an empty quantity throws through
    // WholeNumber.
    for (int r = 1; r < input.RowCount(); ++r) {
        if (input.Cell(1, r).trimmed().isEmpty() || input.Cell(2, r).trimmed().isEmpty())
            break;
        const TEntry row{WholeNumber(input, 1, r), WholeNumber(input, 2, r), WholeNumber(input, 3, r)};
        // A linear search per row keeps the entries in order of first appearance.
        auto same = std::find_if(entries.begin(), entries.end(), [&](const TEntry& e) {
            return e.length == row.length && e.width == row.width;
        });
        if (same == entries.end())
            entries << row;
        else
            same->quantity += row.quantity;
    }
    // All reading, and any throw, happens before `merged` is touched. It needs one row per entry
    // plus the header: 5 entries in a 5-row grid grow it to 6.
    if (entries.size() >= merged.RowCount()) {
        const int before = merged.RowCount();
        merged.SetRowCount(static_cast<int>(entries.size()) + 1);
        for (int r = before; r < merged.RowCount(); ++r)
            merged.SetCell(0, r, QString::number(r));
    }
    TStringGrid::TUpdateBlock block(merged);
    // Old sizes and quantities are blanked first, so rows past the new entries are empty rather
    // than left over from an earlier merge.
    for (int r = 1; r < merged.RowCount(); ++r) {
        for (int c = 1; c <= 3; ++c)
            merged.SetCell(c, r, QString());
    }
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const int row = static_cast<int>(i + 1);
        merged.SetCell(1, row, QString::number(entries[i].length));
        merged.SetCell(2, row, QString::number(entries[i].width));
        merged.SetCell(3, row, QString::number(entries[i].quantity));
    }
}

QStringList GridCsvLines(const TStringGrid& grid, int count)
{
    QStringList lines;
    for (int r = 1; r < grid.RowCount(); ++r) {
        QString line;
        bool any = false;
        // Every cell is followed by a comma, the last one too: 300, 200 and 5 give "300,200,5,".
        for (int c = 1; c <= count; ++c) {
            const QString cell = grid.Cell(c, r);
            any = any || !cell.isEmpty();
            line += (cell.contains(QLatin1Char(',')) ? QLatin1Char('"') + cell + QLatin1Char('"') : cell) +
                    QLatin1Char(',');
        }
        // The first row whose columns 1..count are all empty ends the output; later rows are never
        // written.
        if (!any)
            break;
        lines << line;
    }
    return lines;
}

std::optional<QByteArray> Encoded(const QString& text, const QByteArray& codeset)
{
    // The source is UTF-8, the form toUtf8 gives. A codeset name iconv does not know fails here
    // and yields nothing.
    iconv_t cd = iconv_open(codeset.constData(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    QByteArray input = text.toUtf8();
    // The buffer allows four bytes per UTF-8 byte plus 16, so the text is converted in one call.
    QByteArray output(input.size() * 4 + 16, '\0');
    char* in = input.data();
    size_t inLeft = static_cast<size_t>(input.size());
    char* out = output.data();
    size_t outLeft = static_cast<size_t>(output.size());
    const size_t done = iconv(cd, &in, &inLeft, &out, &outLeft);
    iconv_close(cd);
    if (done == static_cast<size_t>(-1) || done > 0) // failed, or replaced a character by a guess
        return std::nullopt;
    // The buffer is cut to what iconv wrote: its size minus the room still left.
    output.truncate(output.size() - static_cast<qsizetype>(outLeft));
    return output;
}

QByteArray LocaleCodeset()
{
    return QByteArray(nl_langinfo(CODESET));
}

QByteArray CsvCodeset(const QString& text, const QLocale& locale, const QByteArray& localeCodeset)
{
    const QByteArray chinese("GBK");
    // A Chinese locale always gets GBK.
    if (locale.language() == QLocale::Chinese)
        return chinese;
    // GBK replaces the locale codeset only when the locale codeset cannot hold the text and GBK
    // can. When neither can, the locale codeset stays and GridToCsv names the first failing row.
    if (!Encoded(text, localeCodeset) && Encoded(text, chinese))
        return chinese;
    return localeCodeset;
}

void GridToCsv(const TStringGrid& grid, int count, const QString& path)
{
    const QStringList lines = GridCsvLines(grid, count);
    // The codeset is chosen for the whole text at once, so a single row needing GBK makes the
    // whole file GBK.
    const QByteArray codeset = CsvCodeset(lines.join(QLatin1Char('\n')), QLocale::system(), LocaleCodeset());
    QByteArray bytes;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Each line is encoded separately with its CR LF, so a failure names its row: line i is
        // data row i+1.
        const std::optional<QByteArray> line = Encoded(lines[i] + QStringLiteral("\r\n"), codeset);
        if (!line)
            throw TMergeError(
                QCoreApplication::translate("Utilities", "合并后 第%1行含有 %2 编码无法保存的字符，未保存。")
                    .arg(i + 1)
                    .arg(QString::fromLatin1(codeset)));
        bytes += *line;
    }
    // Nothing is written until every line is encoded, so an unencodable row leaves the file
    // untouched. TOutputError becomes TMergeError so that callers catch one type.
    try {
        WriteWholeFile(path, bytes);
    } catch (const TOutputError& e) {
        throw TMergeError(e.Message());
    }
}
