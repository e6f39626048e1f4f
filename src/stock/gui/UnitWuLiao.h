#pragma once

#include <QDialog>

class QAction;
class QSqlQueryModel;
class QTabWidget;
class QTableView;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

// 物料管理: the category tree, the raw materials of the chosen category and the offcut
// stock of the current raw material, with their commands.
class TfrmWuLiao : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmWuLiao(QWidget* parent);
    ~TfrmWuLiao() override;

    void LoadCate();
    void LoadYuanLiao();
    void LoadYuLiao();
    void ReLoadData(); // after a material was added

    void treeCateChange();
    void treeCateEdited(QTreeWidgetItem* item);
    void btnCateAddClick();
    void btnEditCateClick();
    void btnCateDelClick();
    void btnYlAddClick();
    void btnYlEditClick();
    void btnYlDelClick();
    void btnImportYlClick(); // 导出原料
    void btnDRylClick();     // 导入原料
    void btnLedgerClick();   // 库存流水: the selected material's movements
    void ToolButton5Click(); // 余料: 新增
    void ToolButton3Click(); // 修改库存
    void ToolButton2Click(); // 删除余料
    void ToolButton1Click(); // 导出余料

    QString cateID;
    QString cateName;
    QTreeWidget* treeCate = nullptr;
    QTableView* DBGrid1 = nullptr;
    QTableView* DBGrid2 = nullptr;

private:
    QAction* Command(QToolBar* bar, const char* name, const QString& caption, void (TfrmWuLiao::*slot)());
    QWidget* BuildCategoryTree();
    QWidget* BuildMaterialGrid();
    QWidget* BuildOffcutGrid();
    // The current row's field of a grid; empty without a current row.
    static QString Field(const QTableView* grid, const char* field);
    void ExportGrid(const QTableView* grid);

    QSqlQueryModel* dsYl = nullptr;
    QSqlQueryModel* dsYlKc = nullptr;
    QTabWidget* tabYl = nullptr;
    bool loadingTree = false;
};
