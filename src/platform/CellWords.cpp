/*
 * Gives the words of the grids' priority and grain columns in the installed catalogue's language,
 * and reads a cell in either language by comparing it with both the source word and its
 * translation.
 */
#include "platform/CellWords.h"

#include <QCoreApplication>

namespace {

const char* const Preferred = QT_TRANSLATE_NOOP("CellWords", "优先");
const char* const Normal = QT_TRANSLATE_NOOP("CellWords", "正常");
const char* const Grain = QT_TRANSLATE_NOOP("CellWords", "有");
const char* const NoGrain = QT_TRANSLATE_NOOP("CellWords", "无");

bool Says(const QString& text, const char* word)
{
    // The source word must match exactly, its translation in any case, so "preferred" reads as
    // Preferred while a source word with blanks around it matches only after the caller trims it.
    return text == QString::fromUtf8(word) ||
           text.compare(QCoreApplication::translate("CellWords", word), Qt::CaseInsensitive) == 0;
}

} // namespace

QString PreferredWord()
{
    return QCoreApplication::translate("CellWords", Preferred);
}

QString NormalWord()
{
    return QCoreApplication::translate("CellWords", Normal);
}

QString GrainWord()
{
    return QCoreApplication::translate("CellWords", Grain);
}

QString NoGrainWord()
{
    return QCoreApplication::translate("CellWords", NoGrain);
}

bool IsPreferred(const QString& cell)
{
    return Says(cell.trimmed(), Preferred);
}

bool HasGrain(const QString& cell)
{
    return Says(cell, Grain); // exactly: " 有" is no grain
}
