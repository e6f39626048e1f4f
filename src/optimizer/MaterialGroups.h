#pragma once

#include <QList>
#include <QStringList>

#include "optimizer/UnitD2Rect.h"

// A job of several materials is cut as one job per material: a part goes only on sheets of
// its own material. Rows without a material are one material of their own, so a job that
// names none is one group.

// The text a material is compared by: blanks around it and runs of blanks inside it do not count.
QString MaterialKey(const QString& material);

// Whether any sheet or part row names a material.
bool UsesMaterials(const TD2RRawArr& raws, const TD2REleArr& eles);

// The job's materials in the order they first appear, on the sheet rows and then on the
// part rows.
QStringList MaterialsOf(const TD2RRawArr& raws, const TD2REleArr& eles);

// One material's rows, with the index each has in the lists it was taken from.
struct TMaterialGroup
{
    QString material;
    TD2RRawArr raws;
    TD2REleArr eles;
    QList<int> rawIndexes;
    QList<int> eleIndexes;
};
QList<TMaterialGroup> MaterialGroups(const TD2RRawArr& raws, const TD2REleArr& eles);

// The part rows with something to cut whose material no sheet row in stock has.
TD2REleArr PartsWithoutSheets(const TD2RRawArr& raws, const TD2REleArr& eles);
// "下料 件7 的材料“清玻 5mm”没有对应的原材"; of a part without a material when every sheet
// row has one, "下料 件7 没有填材料，而每行原材都有材料".
QString NoSheetsOfMaterialText(const TD2REle& part);
