#pragma once

#include <QDialog>

class QLineEdit;

// 余料入库: offcuts of one size booked into the current raw material's offcut stock.
class TfrmYuliaoRuku : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmYuliaoRuku(QWidget* parent);
    void btnOKClick();

    QString ylID;
    bool isOk = false;
    QLineEdit* Edit1 = nullptr;    // length
    QLineEdit* Edit3 = nullptr;    // width
    QLineEdit* Edit2 = nullptr;    // count
    QLineEdit* txtPlace = nullptr; // 库位
};
