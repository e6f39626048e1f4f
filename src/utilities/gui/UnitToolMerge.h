#pragma once

#include <QDialog>

#include "platform/TStringGrid.h"

class QTableView;

// The size merge tool: a pasted list of sizes and quantities, merged by equal length and
// width, saved as comma-separated text. Touches neither the database nor the job.
class TfrmToolMerge : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmToolMerge(QWidget* parent = nullptr);

    TStringGrid& Before() { return sg1; }
    TStringGrid& After() { return sg2; }

    void Button1Click(); // 全部清空
    void Button4Click(); // 从Excel粘贴
    void Button2Click(); // 计算
    void Button3Click(); // 导出结果

private:
    QTableView* GridView(TStringGrid& grid, const char* name, bool editable);

    TStringGrid sg1{4, 2000};
    TStringGrid sg2{4, 1000};
};
