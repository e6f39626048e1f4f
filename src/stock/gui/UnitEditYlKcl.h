#pragma once

#include <QDialog>

class QLineEdit;

// 修改余料库存量: the count of one offcut row overwritten.
class TfrmEditYlKcl : public QDialog
{
    Q_OBJECT

public:
    TfrmEditYlKcl(QWidget* parent, const QString& id, const QString& count);
    void btnOKClick();

    QString ID;
    QString shownCount;
    bool isOk = false;
    QLineEdit* txtKcl = nullptr;
};
