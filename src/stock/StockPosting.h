#pragma once

#include <QList>
#include <QStringList>

#include "optimizer/UnitD2Rect.h"
#include "store/UnitData.h"

// A scheme's consequences booked into the catalogue, each command as one: the sheets its
// layouts cut taken off the raw materials they came from, and its offcuts added to their
// materials' offcut stock. Sheets and offcuts not from stock (stock id "-1") are left out.
void DeductStock(const TD2RSchame& schame, TsysData& data = TsysData::Instance());
// Rows of the offcut list: name, length, width, count, stock id.
void BookSchemeOffcuts(const QList<QStringList>& offcuts, TsysData& data = TsysData::Instance());
