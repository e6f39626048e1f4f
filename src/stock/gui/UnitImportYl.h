#pragma once

#include "stock/MaterialImport.h"
#include "stock/gui/ImportTable.h"

// 导入原材数据: a workbook's rows into a preview grid, each column told what it holds, then
// one raw material per row into the chosen category.
class TfrmImportYl : public TfrmImportTable
{
    Q_OBJECT

public:
    explicit TfrmImportYl(QWidget* parent);

    void LoadCate();
    void btnOKClick(); // 开始导入

    bool isOk = false;
    QComboBox* cbCateName = nullptr;

protected:
    TSheetTexts Preview(const TSheetTexts& rows, bool skipHeader, QList<int>& rowNumbers) const override;
    QList<int> GuessChoices(const QStringList& header) const override;

private:
    QStringList cbCateID;
};
