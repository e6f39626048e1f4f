/*
 * Writes sheet and part lists into the two input grids as cell text, one item per data row from
 * row 1 onward, and tells whether a grid holds any data. FillRows empties the grid, writes as many
 * items as fit below the header row using a per-kind lambda that turns an item into its cell
 * texts, and returns how many items were left out. FillGrids runs both fills and gathers the two
 * counts.
 */
#include "workbench/GridJob.h"

#include "platform/CellWords.h"
#include "platform/NumberText.h"
#include "workbench/UnitTbOpt.h"

namespace {

// The number is formatted with the locale's decimal point, so the grid reads back as if it had
// been typed.
QString Number(double value)
{
    return GeneralText(value, LocaleDecimalPoint());
}

// Fills the rows that fit; returns how many did not.
template <typename Row, typename Cells>
qsizetype FillRows(TStringGrid& grid, const QList<Row>& rows, Cells cells)
{
    TbClearRows(grid);
    TStringGrid::TUpdateBlock block(grid);
    // RowCount includes header row 0. For example, a grid of 11 rows holds 10 items, so 13 items
    // give 10 rows written and 3 returned.
    const qsizetype fitting = std::min<qsizetype>(rows.size(), grid.RowCount() - 1);
    for (qsizetype i = 0; i < fitting; ++i) {
        const QStringList texts = cells(rows[i]);
        // Texts start at column 1, because column 0 holds the row numbers.
        for (qsizetype c = 0; c < texts.size(); ++c)
            grid.SetCell(static_cast<int>(c + 1), static_cast<int>(i + 1), texts[c]);
    }
    return rows.size() - fitting;
}

} // namespace

qsizetype FillSheetRows(TStringGrid& sheets, const TD2RRawArr& raws)
{
    return FillRows(sheets, raws, [](const TD2RRaw& r) {
        // A Prio of 1 is written as the preferred word and any other value as the normal word. A
        // Price of 0 and a DbID of "-1" are left as empty cells.
        return QStringList{r.Prio == 1 ? PreferredWord() : NormalWord(),
                           r.Name,
                           Number(r.Length),
                           Number(r.Width),
                           r.Price == 0 ? QString() : Number(r.Price),
                           QString::number(r.Count),
                           r.Demo,
                           r.DbID == QLatin1String("-1") ? QString() : r.DbID,
                           r.Material};
    });
}

qsizetype FillPartRows(TStringGrid& parts, const TD2REleArr& eles)
{
    return FillRows(parts, eles, [](const TD2REle& e) {
        // A Rotation of 1 is written as the no-grain word and any other value as the grain word.
        return QStringList{e.Name1,
                           Number(e.Length),
                           Number(e.Width),
                           QString::number(e.Count),
                           e.Rotation == 1 ? NoGrainWord() : GrainWord(),
                           e.Demo1,
                           e.Demo2,
                           e.Demo3,
                           e.Material,
                           e.Edges};
    });
}

TRowsLeftOut FillGrids(TStringGrid& sheets, TStringGrid& parts, const TD2RRawArr& raws,
                       const TD2REleArr& eles)
{
    // The members of a braced list are evaluated left to right, so the sheet grid is filled before
    // the parts grid.
    return {FillSheetRows(sheets, raws), FillPartRows(parts, eles)};
}

bool HoldsData(const TStringGrid& grid)
{
    // Row 0 and column 0 are skipped, and a cell that holds only whitespace counts as empty.
    for (int r = 1; r < grid.RowCount(); ++r) {
        for (int c = 1; c < grid.ColCount(); ++c) {
            if (!grid.Cell(c, r).trimmed().isEmpty())
                return true;
        }
    }
    return false;
}
