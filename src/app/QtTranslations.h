#pragma once

#include <QTranslator>

// Qt's own texts in Chinese: the buttons, file dialogs and print dialogs of qtbase's
// catalogue. Qt 6 asks for the kinds of files ("Folder", "%1 File") under
// QAbstractFileIconProvider while the catalogue still holds them under QFileDialog, so
// those are looked up there too.
class TQtTranslations final : public QTranslator
{
public:
    // Loads the catalogue from Qt's translations folder; false when it is not installed.
    bool Load();

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
};
