#pragma once

#include <QList>
#include <QStringList>

#include "spreadsheet/WorkbookReader.h"
#include "store/UnitData.h"

// How many workbook columns the import reads and offers a chooser for.
constexpr int ImportColumns = 10;

// The items of a column chooser, in order: what a column supplies.
enum class TImportField { Ignore, Code, Name, Length, Width, Count, Color, Remark, Thickness, Price };
// The captions of the column chooser's items, in the program's language.
QStringList ImportFieldCaptions();

// The field of each header cell ("代码", "名称", "长度", "厚度", "单价", "price", ...);
// nothing when the row names none.
QList<TImportField> GuessImportFields(const QStringList& header);

// The rows a workbook sheet gives the preview: from its first row (its second when the
// header is skipped) up to the first whose first three cells are blank, each the texts of
// its first ten cells as they stand; `rowNumbers` gets the worksheet's number of each (from 1).
TSheetTexts ImportPreview(const TSheetTexts& sheet, bool skipHeader, QList<int>* rowNumbers = nullptr);

// For each field the preview column (0 to 9) that supplies it, -1 when none does.
struct TImportMapping
{
    int ylCode = -1;
    int ylName = -1;
    int length = -1;
    int width = -1;
    int kcl = -1;
    int color = -1;
    int bz = -1;
    int houdu = -1;
    int price = -1;
};

// The mapping the choosers show (chooser i above column i): when several columns name the
// same field, the rightmost wins.
TImportMapping MappingOf(const QList<TImportField>& choosers);

// The rows whose mapped numbers (length, width, count, thickness, price) are numbers as
// typed or as a workbook gives them, and the others named by their row ("第 3 行：长度“长”
// 不是数字"): the worksheet's row number of `rowNumbers`, else the row's place from 1.
struct TMaterialRows
{
    TSheetTexts valid;
    QStringList skipped;
};
TMaterialRows MaterialRows(const TImportMapping& mapping, const TSheetTexts& rows,
                           const QList<int>& rowNumbers = {});

// One raw material of the category per row, the trimmed cells of the mapped columns
// (an unmapped code, name, colour or remark empty, an unmapped count, thickness or price
// 0; numbers as typed or as a workbook gives them), all as one.
void ImportMaterials(const QString& cateID, const TImportMapping& mapping, const TSheetTexts& rows,
                     TsysData& data = TsysData::Instance());
