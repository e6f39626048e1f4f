#pragma once

#include <functional>

#include <QString>

#include "store/DatabaseChoice.h"

// Backup and restore of the shared database with PostgreSQL's own tools, pg_dump and
// pg_restore in their custom format; found on the PATH, else in PostgreSQL's usual
// folders. They read the password where the program's connection does. `waiting` is
// called now and then while the tool runs. False, with the reason, on any failure; a tool
// not installed is said with the command to run instead.
bool DumpServer(const TServerAddress& server, const QString& file, QString* reason,
                const std::function<void()>& waiting = {});
// Replaces every table of the shared database by the backup's, as one transaction: a
// failure leaves the database as it was. A file that is no such backup is refused.
bool RestoreServer(const TServerAddress& server, const QString& file, QString* reason,
                   const std::function<void()>& waiting = {});

// A backup made by DumpServer: pg_dump's custom format.
bool IsServerBackup(const QString& file);
