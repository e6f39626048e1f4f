#pragma once

#include <QApplication>

// The GUI application: every exception a command lets through ends in the general error
// box instead of ending the program.
class TrvkApplication : public QApplication
{
public:
    TrvkApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
