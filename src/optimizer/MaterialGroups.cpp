/*
 * Splits a cutting job by material. Rows are compared by their material text, with outer blanks
 * dropped and inner runs of blanks made one. Each distinct text, the empty one included, gets a
 * group holding its sheet rows and part rows along with their places in the input lists.
 * PartsWithoutSheets and NoSheetsOfMaterialText find and describe part rows that no stocked sheet
 * row can take.
 */
#include "optimizer/MaterialGroups.h"

#include <QCoreApplication>
#include <QSet>

QString MaterialKey(const QString& material)
{
    // simplified() trims both ends and turns each inner run of whitespace into one space, so "
    // Steel  2mm " and "Steel 2mm" give the same key.
    return material.simplified();
}

bool UsesMaterials(const TD2RRawArr& raws, const TD2REleArr& eles)
{
    return std::ranges::any_of(raws, [](const TD2RRaw& r) { return !MaterialKey(r.Material).isEmpty(); }) ||
           std::ranges::any_of(eles, [](const TD2REle& e) { return !MaterialKey(e.Material).isEmpty(); });
}

QStringList MaterialsOf(const TD2RRawArr& raws, const TD2REleArr& eles)
{
    QStringList materials;
    const auto add = [&](const QString& material) {
        const QString key = MaterialKey(material);
        // A linear search keeps first-seen order; rows with no material add the empty key once.
        if (!materials.contains(key))
            materials.append(key);
    };
    for (const TD2RRaw& r : raws)
        add(r.Material);
    for (const TD2REle& e : eles)
        add(e.Material);
    return materials;
}

QList<TMaterialGroup> MaterialGroups(const TD2RRawArr& raws, const TD2REleArr& eles)
{
    QList<TMaterialGroup> groups;
    for (const QString& material : MaterialsOf(raws, eles))
        groups.append(TMaterialGroup{material, {}, {}, {}, {}});
    const auto groupOf = [&](const QString& material) -> TMaterialGroup& {
        const QString key = MaterialKey(material);
        // The dereference needs a group for every key; there always is one, since the groups were
        // made from MaterialsOf over these same rows.
        return *std::ranges::find_if(groups, [&](const TMaterialGroup& g) { return g.material == key; });
    };
    for (int i = 0; i < raws.size(); ++i) {
        TMaterialGroup& group = groupOf(raws[i].Material);
        group.raws.append(raws[i]);
        group.rawIndexes.append(i);
    }
    for (int i = 0; i < eles.size(); ++i) {
        TMaterialGroup& group = groupOf(eles[i].Material);
        group.eles.append(eles[i]);
        group.eleIndexes.append(i);
    }
    return groups;
}

TD2REleArr PartsWithoutSheets(const TD2RRawArr& raws, const TD2REleArr& eles)
{
    QSet<QString> stocked;
    for (const TD2RRaw& r : raws) {
        // A row with no sheets in stock does not stock its material.
        if (r.Count > 0)
            stocked.insert(MaterialKey(r.Material));
    }
    TD2REleArr missing;
    for (const TD2REle& e : eles) {
        if (e.Count > 0 && !stocked.contains(MaterialKey(e.Material)))
            missing.append(e);
    }
    return missing;
}

QString NoSheetsOfMaterialText(const TD2REle& part)
{
    const QString material = MaterialKey(part.Material);
    return material.isEmpty()
               ? QCoreApplication::translate("TMaterial", "下料 件%1 没有填材料，而每行原材都有材料")
                     .arg(part.XH)
               : QCoreApplication::translate("TMaterial", "下料 件%1 的材料“%2”没有对应的原材")
                     .arg(part.XH)
                     .arg(material);
}
