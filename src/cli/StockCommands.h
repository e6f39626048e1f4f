#pragma once

#include <QStringList>
#include <QTextStream>

// `trvkcut stock [--db DATABASE] list|post|book|ledger …`: the stock of this computer's
// database (or the one named: a file, or postgresql://user@host/name; TRVKCUT_DB names
// one as well) for saw stations and shop scripts. Returns the exit code: 0 done,
// 1 failed, 2 bad input, 3 refused because the stock is no longer what the command needs
// (another station was first).
int RunStockCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

QString StockHelp();
