#pragma once

#include <QStringList>

// Statements that build a new database file: the tables, the three views and the first
// rows (settings at their defaults, one label template).
QStringList DatabaseSchema();

// Statements that give a database made before offcuts had a storage place its place column
// and the views that show it.
QStringList StockPlaceUpgrade();

// The stock ledger (库存流水, stock/StockLedger.h); a database made before it has it made
// when opened.
QString LedgerTable();

// The kinds of edge work (optimizer/EdgeWork.h), by their number 1-9; a database made before
// them gains the table empty when opened.
QString EdgeTypeTable();

// What the windows remember of their last use (an import's columns, a panel's width), by
// name; a database made before it has it made when first needed.
QString RememberedTable();

// A statement of the schema above as PostgreSQL takes it: keys from an identity sequence
// (what SQLite's INTEGER PRIMARY KEY gives), REAL as DOUBLE PRECISION (PostgreSQL's REAL
// has 24 bits), no STRICT (PostgreSQL's columns always are).
QString ServerStatement(QString statement);

// What a label template's stored values may be: the label window's own bounds.
namespace LabelLimits {
constexpr int MaxRowsOrColumns = 20;
constexpr double MaxMm = 1000;       // label sizes and margins
constexpr int MaxDesignPixel = 8000; // element corners, either way from the label's corner
constexpr int MinFontSize = 1;
constexpr int MaxFontSize = 72;
constexpr double MinBarRatio = 0.1;
constexpr double MaxBarRatio = 10;
} // namespace LabelLimits

// A statement counting the label templates and elements with a value beyond the limits.
QString LabelValuesBeyondLimits();
