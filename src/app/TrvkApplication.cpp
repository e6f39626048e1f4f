/*
 * Wraps each event's delivery in a try block; an escaping exception shows its message in an error
 * box and the event counts as unhandled.
 */
#include "app/TrvkApplication.h"

#include <QCoreApplication>

#include "platform/TDialogs.h"

TrvkApplication::TrvkApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TrvkApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        Dialogs().ErrorBox(QString::fromUtf8(e.what()));
    } catch (...) {
        Dialogs().ErrorBox(QCoreApplication::translate("TrvkApplication", "未知错误"));
    }
    return false;
}
