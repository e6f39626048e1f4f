#pragma once

#include <memory>

#include <QStringList>
#include <QTextStream>

// `trvkcut stock [--db DATABASE] list|post|book|ledger …`: the stock of this computer's
// database (or the one named: a file, or postgresql://user@host/name; TRVKCUT_DB names
// one as well) for saw stations and shop scripts. Returns the exit code: 0 done,
// 1 failed, 2 bad input, 3 refused because the stock is no longer what the command needs
// (another station was first).
int RunStockCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

QString StockHelp();

class TsysData;
// The database a command works on: `named` (a database file, or postgresql://user@host/name),
// else the one TRVKCUT_DB names, else this computer's choice. A name that cannot be used
// throws TJobError saying why.
std::unique_ptr<TsysData> CommandDatabase(const QString& named);
