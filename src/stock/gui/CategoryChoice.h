#pragma once

#include <QComboBox>
#include <QStringList>

#include "stock/StockCatalogue.h"

// Fills a category chooser from the catalogue: the names in the box, their ids at the same
// positions in `ids`, the first one chosen.
inline void LoadCategories(QComboBox& names, QStringList& ids)
{
    names.clear();
    ids.clear();
    for (const TCategory& category : TStockCatalogue().Categories()) {
        names.addItem(category.cateName);
        ids << category.cateID;
    }
    names.setCurrentIndex(ids.isEmpty() ? -1 : 0);
}
