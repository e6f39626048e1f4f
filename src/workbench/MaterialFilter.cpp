/*
 * Fills a combo box with the scheme's materials, and hides each list item whose layout is cut from
 * another material. Item 0 stands for every material and carries no data.
 */
#include "workbench/MaterialFilter.h"

#include <QListWidget>

#include "results/MaterialResults.h"

TMaterialFilter::TMaterialFilter(QWidget* parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("cbMaterial"));
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    hide();
}

void TMaterialFilter::SetScheme(const TD2RSchame& schame)
{
    const QStringList materials = SchemeMaterials(schame);
    const QSignalBlocker blocker(this);
    clear();
    addItem(tr("全部材料"));
    for (const QString& material : std::as_const(materials))
        addItem(MaterialCaption(material), material);
    setVisible(materials.size() > 1);
}

bool TMaterialFilter::Holds(const TD2RGene& gene) const
{
    // Index 0 (all materials) or -1 (no items) holds every layout; otherwise the item's data, the
    // raw material text, must equal the layout's.
    return currentIndex() <= 0 || currentData().toString() == gene.RawMaterial;
}

void TMaterialFilter::Apply(QListWidget& list, const TD2RSchame& schame) const
{
    for (int i = 0; i < list.count() && i < schame.size(); ++i)
        list.item(i)->setHidden(!Holds(schame[i]));
}
