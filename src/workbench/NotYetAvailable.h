#pragma once

#include <QAction>

// A command whose feature is not built yet: greyed, and its tip says so.
inline void NotYetAvailable(QAction* action)
{
    action->setEnabled(false);
    action->setToolTip(QStringLiteral("尚未提供"));
}
