#pragma once

#include <QDateTime>
#include <QString>

// Places and time as the program reads them; tests point them elsewhere.

// The program's folder, with a trailing '/'.
QString AppDir();
void SetAppDirForTesting(const QString& folder); // empty: the real folder again

// Whether the program is installed: its read-only files in ../share/trvkcut beside its
// folder (a build tree or a copied folder keeps everything beside the program).
bool Installed();
// Where the read-only files are (ringin.wav), with a trailing '/': share/trvkcut of an
// installed program, else the program's folder.
QString ResourceDir();
// Where the user's data lives (TRVKDB.mdb, default/ with the label pictures, backups),
// with a trailing '/': TRVKCut in the user's data folder for an installed program, made
// when first asked, else the program's folder.
QString DataDir();

// The user's XDG data folder ($XDG_DATA_HOME, else ~/.local/share), no trailing '/'.
QString XdgDataHome();

QDateTime Now();
void SetNowForTesting(const QDateTime& instant); // invalid: the clock again
