#pragma once

#include <QStringList>

// Statements that build a new database file: the tables, the three views and the first
// rows (settings at their defaults, one label template).
QStringList DatabaseSchema();
