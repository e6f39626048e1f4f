#pragma once

#include <QDialog>

// The About box: one picture with the program's name and version; its button closes it.
class TfrmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget* parent = nullptr);

    static QPixmap Picture();
};
