#pragma once

#include <QDialog>

#include "stock/MaterialPick.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

// 选择原料: the stock, filtered by name, to tick the sheets a job takes from it.
class TfrmYLSel : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmYLSel(QWidget* parent);

    void txtKeyChange(); // also 仅显示原材
    void Button1Click(); // 全选
    void BitBtn2Click(); // 反选: unticks every row
    void BitBtn1Click(); // 确定

    // The ticked rows, in list order.
    QList<TStockItem> Ticked() const;

    bool isOk = false;
    QLineEdit* txtKey = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* chkOffcutsFirst = nullptr; // 余料优先
    QTreeWidget* lstYL = nullptr;
    QLabel* StatusBar1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Fill(const QList<TStockItem>& items);
    void SetAllTicks(Qt::CheckState state);

    QList<TStockItem> listed;
    bool filled = false;
};
