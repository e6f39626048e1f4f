#pragma once

#include <QDateTime>
#include <QString>

// Places and time as the program reads them; tests point them elsewhere.

// The program's folder, with a trailing '/': TRVKDB.mdb, ringin.wav, default/.
QString AppDir();
void SetAppDirForTesting(const QString& folder); // empty: the real folder again

// The user's XDG data folder ($XDG_DATA_HOME, else ~/.local/share), no trailing '/'.
QString XdgDataHome();

QDateTime Now();
void SetNowForTesting(const QDateTime& instant); // invalid: the clock again
