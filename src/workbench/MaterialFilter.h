#pragma once

#include <QComboBox>

#include "optimizer/UnitD2Rect.h"

class QListWidget;

// Chooses which layouts a list shows: "全部材料" or those cut from one material. It shows
// only while the scheme has layouts of more than one material.
class TMaterialFilter : public QComboBox
{
    Q_OBJECT

public:
    explicit TMaterialFilter(QWidget* parent = nullptr);

    // The scheme's materials to choose from; all of them chosen.
    void SetScheme(const TD2RSchame& schame);
    // Whether the chosen materials hold the layout.
    bool Holds(const TD2RGene& gene) const;
    // Item i of `list` stands for layout i of `schame`: those the choice leaves out are hidden.
    void Apply(QListWidget& list, const TD2RSchame& schame) const;
};
