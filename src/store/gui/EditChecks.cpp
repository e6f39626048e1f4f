/*
 * Two checks for a dialog's edit fields: IsBlank reports a field whose trimmed text is empty and
 * moves the focus to it, and IsNumber accepts any text that LocaleNumber takes and clears anything
 * else.
 */
#include "store/gui/EditChecks.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "store/UnitBLL.h"
#include "store/UnitData.h"

bool IsBlank(QLineEdit* control, const QString& message)
{
    if (!control->text().trimmed().isEmpty())
        return false;
    TsysData::InfoBox(message);
    control->setFocus();
    return true;
}

bool IsNumber(QLineEdit* control)
{
    const QString text = control->text().trimmed();
    if (text.isEmpty())
        return false;
    if (LocaleNumber(text))
        return true;
    control->clear();
    TsysData::InfoBox(QCoreApplication::translate("EditChecks", "数字非法！"));
    return false;
}
