/*
 * Loads qtbase's Chinese catalogue and serves its texts. Any text that QAbstractFileIconProvider
 * asks for and does not find is looked up again under QFileDialog.
 */
#include "app/QtTranslations.h"

#include <QLibraryInfo>
#include <QLocale>

bool TQtTranslations::Load()
{
    return load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString TQtTranslations::translate(const char* context, const char* sourceText, const char* disambiguation,
                                   int n) const
{
    const QString text = QTranslator::translate(context, sourceText, disambiguation, n);
    // The retry drops the disambiguation and keeps the plural count.
    if (text.isEmpty() && qstrcmp(context, "QAbstractFileIconProvider") == 0)
        return QTranslator::translate("QFileDialog", sourceText, nullptr, n);
    return text;
}
