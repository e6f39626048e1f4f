#pragma once

#include <QDialog>

class QLineEdit;

// 新增类别: one name, stored as a new category.
class TfrmCateAdd : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmCateAdd(QWidget* parent);
    void btnOKClick();

    bool isOk = false;

private:
    QLineEdit* txtCateName = nullptr;
};
