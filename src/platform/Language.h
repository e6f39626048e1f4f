#pragma once

#include <QLocale>

// The language the program speaks. Its texts are written in Chinese (the command line's in
// English); the catalogues built from translations/ give them in the other language.
enum class TLanguage { FollowSystem, Chinese, English };

// Chinese when chosen, or when following a system whose language is Chinese.
bool SpeaksChinese(TLanguage choice, const QLocale& system = QLocale::system());

// Installs the catalogue of the program's texts for the language (once; a later call with
// the other language replaces it). Qt's own texts are the caller's.
void InstallProgramTexts(bool chinese);
