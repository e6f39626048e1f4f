#pragma once

#include <QDialog>

#include "stock/MaterialImport.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableWidget;

// 导入原材数据: a workbook's rows into a preview grid, each column told what it holds, then
// one raw material per row into the chosen category.
class TfrmImportYl : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmImportYl(QWidget* parent);

    void LoadCate();
    void btnViewClick(); // 浏览..
    void btnOKClick();   // 开始导入

    bool isOk = false;
    QLineEdit* txtPath = nullptr;
    QCheckBox* CheckBox1 = nullptr; // 去掉Excel标题头
    QComboBox* cbCateName = nullptr;
    QList<QComboBox*> cbCol; // cbCol1 .. cbCol10
    QTableWidget* sgData = nullptr;

private:
    void ShowRows(const TSheetTexts& rows);
    TSheetTexts GridRows() const; // all but the last, empty row
    QStringList cbCateID;
};
