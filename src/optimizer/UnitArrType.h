#pragma once

#include <QList>
#include <QStringList>

// Two-level table of texts.
using S2Arr = QList<QStringList>;
