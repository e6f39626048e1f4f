#pragma once

#include <functional>

#include <QString>

#include "store/UnitData.h"

// 导入本机数据: a local database file (settings, categories, materials, offcut stock, label
// templates, what the windows remember, the stock ledger) into `shared`, which must hold no
// stock yet, all as one command. Keys are kept, so offcut labels already on the shelf stay
// valid, and the server's sequences go on after them; every stock row's count is written
// to the ledger as imported. `progress` hears the rows copied of all. A file that is not a
// database of the program, a shared database with stock, or a row the server refuses throws
// TDataError naming it, and nothing is copied.
void ImportLocalDatabase(const QString& file, TsysData& shared,
                         const std::function<void(qint64 done, qint64 total)>& progress = {});
