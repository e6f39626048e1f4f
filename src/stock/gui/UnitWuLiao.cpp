/*
 * Manages the material catalogue in three linked views: a category tree, the raw materials of the
 * chosen category, and the offcut stock of the current raw material. Control flows down this
 * chain. A new current tree node sets cateID and cateName and runs LoadYuanLiao, which reopens
 * dsYl and makes its first row current. That row change runs LoadYuLiao, which reopens dsYlKc for
 * the row's ylID. Each command reads its target from the tree's current node or from a grid's
 * current row through Field, then opens a dialog or calls TStockCatalogue, and reloads the level
 * it changed.
 */
#include "stock/gui/UnitWuLiao.h"

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QSplitter>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/TDialogs.h"
#include "spreadsheet/Workbook.h"
#include "stock/StockCatalogue.h"
#include "stock/gui/DBGridToExl.h"
#include "stock/gui/UnitCateAdd.h"
#include "stock/gui/UnitEditYlKcl.h"
#include "stock/gui/UnitImportYl.h"
#include "stock/gui/UnitLedger.h"
#include "stock/gui/UnitYlAdd.h"
#include "stock/gui/UnitYlEdit.h"
#include "stock/gui/UnitYuliaoRuku.h"

namespace {

// Marked for translation here and translated with tr when the root node is built, so it must stay
// in the TfrmWuLiao context.
const char* const RootName = QT_TRANSLATE_NOOP("TfrmWuLiao", "全部类别");

// A read-only grid of whole rows showing `shown` (field, title) in that order; the
// model's other fields are hidden.
QTableView* Grid(const char* name, QSqlQueryModel* model)
{
    auto* grid = new QTableView;
    grid->setObjectName(QLatin1String(name));
    grid->setModel(model);
    // The grid cannot be edited in place and selects one whole row at a time, so
    // currentIndex().row() names the record that every command acts on.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->setDefaultSectionSize(22);
    grid->horizontalHeader()->setDefaultSectionSize(76);
    return grid;
}

// Titles and order on screen of the fields a grid shows; the others hidden.
void ShowFields(QTableView* grid, const QList<std::pair<const char*, const char*>>& shown)
{
    // The first loop hides every column of the current record. The second shows only the listed
    // fields, gives each its title and moves it to visual position i, so the list order becomes
    // the screen order. A field the query does not return is skipped. This runs after each query
    // so that titles, hiding and order fit the record that query produced.
    auto* model = static_cast<QSqlQueryModel*>(grid->model());
    const QSqlRecord record = model->record();
    for (int c = 0; c < record.count(); ++c)
        grid->setColumnHidden(c, true);
    QHeaderView* header = grid->horizontalHeader();
    for (int i = 0; i < shown.size(); ++i) {
        const int logical = record.indexOf(QLatin1String(shown[i].first));
        if (logical < 0)
            continue;
        model->setHeaderData(logical, Qt::Horizontal,
                             QCoreApplication::translate("TfrmWuLiao", shown[i].second));
        grid->setColumnHidden(logical, false);
        // visualIndex is read each time because earlier moves in this loop shift the sections.
        header->moveSection(header->visualIndex(logical), i);
    }
}

// Pairs of field name and title, in the order the columns appear on screen.
const QList<std::pair<const char*, const char*>> MaterialFields{
    {"cateName", QT_TRANSLATE_NOOP("TfrmWuLiao", "类别")},
    {"ylCode", QT_TRANSLATE_NOOP("TfrmWuLiao", "代码")},
    {"ylName", QT_TRANSLATE_NOOP("TfrmWuLiao", "名称")},
    {"length", QT_TRANSLATE_NOOP("TfrmWuLiao", "原材长")},
    {"width", QT_TRANSLATE_NOOP("TfrmWuLiao", "原材宽")},
    {"houdu", QT_TRANSLATE_NOOP("TfrmWuLiao", "厚度")},
    {"color", QT_TRANSLATE_NOOP("TfrmWuLiao", "颜色")},
    {"price", QT_TRANSLATE_NOOP("TfrmWuLiao", "单价(元/㎡)")},
    {"kcl", QT_TRANSLATE_NOOP("TfrmWuLiao", "库存量")},
    {"bz", QT_TRANSLATE_NOOP("TfrmWuLiao", "备注")}};
const QList<std::pair<const char*, const char*>> OffcutFields{
    {"ylCode", QT_TRANSLATE_NOOP("TfrmWuLiao", "原料代码")},
    {"ylName", QT_TRANSLATE_NOOP("TfrmWuLiao", "原料名称")},
    {"length", QT_TRANSLATE_NOOP("TfrmWuLiao", "余料长度")},
    {"width", QT_TRANSLATE_NOOP("TfrmWuLiao", "余料宽度")},
    {"kcl", QT_TRANSLATE_NOOP("TfrmWuLiao", "余料库存")},
    {"place", QT_TRANSLATE_NOOP("TfrmWuLiao", "库位")}};

} // namespace

TfrmWuLiao::TfrmWuLiao(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWuLiao"));
    setWindowTitle(tr("物料管理"));
    resize(960, 640);
    // Both models belong to the dialog. The grids reach them through their views.
    dsYl = new QSqlQueryModel(this);
    dsYlKc = new QSqlQueryModel(this);

    auto* bar = new QToolBar;
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Command(bar, "btnCateAdd", tr("新增分类"), &TfrmWuLiao::btnCateAddClick);
    Command(bar, "btnEditCate", tr("修改名称"), &TfrmWuLiao::btnEditCateClick);
    Command(bar, "btnCateDel", tr("删除类别"), &TfrmWuLiao::btnCateDelClick);
    bar->addSeparator();
    Command(bar, "btnYlAdd", tr("新增原料"), &TfrmWuLiao::btnYlAddClick);
    Command(bar, "btnYlEdit", tr("修改原料"), &TfrmWuLiao::btnYlEditClick);
    Command(bar, "btnYlDel", tr("删除原料"), &TfrmWuLiao::btnYlDelClick);
    bar->addSeparator();
    Command(bar, "btnImportYl", tr("导出原料"), &TfrmWuLiao::btnImportYlClick);
    Command(bar, "btnDRyl", tr("导入原料"), &TfrmWuLiao::btnDRylClick);
    bar->addSeparator();
    Command(bar, "btnLedger", tr("库存流水"), &TfrmWuLiao::btnLedgerClick);

    auto* right = new QSplitter(Qt::Vertical);
    right->addWidget(BuildMaterialGrid());
    right->addWidget(BuildOffcutGrid());
    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(BuildCategoryTree());
    split->addWidget(right);
    split->setStretchFactor(1, 1);
    split->setSizes({200, 760});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(split, 1);

    // The tree is filled before the first material query. With no current node yet, LoadYuanLiao
    // queries with an empty category ID.
    LoadCate();
    LoadYuanLiao();
}

TfrmWuLiao::~TfrmWuLiao() = default;

QAction* TfrmWuLiao::Command(QToolBar* bar, const char* name, const QString& caption,
                             void (TfrmWuLiao::*slot)())
{
    // Gives the action an object name and connects it to a member slot of this dialog. Both
    // toolbars use this.
    QAction* action = bar->addAction(caption);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, slot);
    return action;
}

QWidget* TfrmWuLiao::BuildCategoryTree()
{
    treeCate = new QTreeWidget;
    treeCate->setObjectName(QStringLiteral("treeCate"));
    treeCate->setHeaderHidden(true);
    // Edit triggers are off, so a category name can only be edited through btnEditCateClick's
    // editItem. The finished edit arrives as itemChanged and goes to treeCateEdited.
    treeCate->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeCate->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* menu = new QMenu(treeCate);
    menu->setObjectName(QStringLiteral("popCate"));
    // The context menu offers the same three category commands as the toolbar, bound to the same
    // slots.
    for (const auto& [name, caption, slot] :
         {std::tuple{"mnuCateAdd", tr("新增类别"), &TfrmWuLiao::btnCateAddClick},
          std::tuple{"mnuCateEdit", tr("修改名称"), &TfrmWuLiao::btnEditCateClick},
          std::tuple{"mnuCateDel", tr("删除类别"), &TfrmWuLiao::btnCateDelClick}}) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QLatin1String(name));
        connect(item, &QAction::triggered, this, slot);
    }
    connect(treeCate, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& at) { menu->popup(treeCate->viewport()->mapToGlobal(at)); });
    connect(treeCate, &QTreeWidget::currentItemChanged, this, &TfrmWuLiao::treeCateChange);
    connect(treeCate, &QTreeWidget::itemChanged, this, &TfrmWuLiao::treeCateEdited);
    auto* tabs = new QTabWidget;
    tabs->addTab(treeCate, tr("原材类别"));
    return tabs;
}

QWidget* TfrmWuLiao::BuildMaterialGrid()
{
    DBGrid1 = Grid("DBGrid1", dsYl);
    tabYl = new QTabWidget;
    tabYl->setObjectName(QStringLiteral("tabYl"));
    tabYl->addTab(DBGrid1, tr("原材数据"));
    return tabYl;
}

QWidget* TfrmWuLiao::BuildOffcutGrid()
{
    DBGrid2 = Grid("DBGrid2", dsYlKc);
    auto* bar = new QToolBar;
    bar->setObjectName(QStringLiteral("ToolBar2"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Command(bar, "ToolButton5", tr("新增"), &TfrmWuLiao::ToolButton5Click);
    Command(bar, "ToolButton3", tr("修改库存"), &TfrmWuLiao::ToolButton3Click);
    Command(bar, "ToolButton2", tr("删除余料"), &TfrmWuLiao::ToolButton2Click);
    Command(bar, "ToolButton1", tr("导出余料"), &TfrmWuLiao::ToolButton1Click);
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(DBGrid2, 1);
    auto* tabs = new QTabWidget;
    tabs->addTab(page, tr("余料库存"));
    return tabs;
}

void TfrmWuLiao::LoadCate()
{
    // Signals are blocked while the tree is rebuilt. Clearing and inserting items therefore
    // neither runs treeCateChange nor reaches treeCateEdited as a rename.
    const QSignalBlocker blocker(treeCate);
    treeCate->clear();
    // The root stands for every category and carries no ID. Only its children hold a cateID under
    // Qt::UserRole, and only they are editable.
    auto* root = new QTreeWidgetItem(treeCate, {tr(RootName)});
    root->setIcon(0, style()->standardIcon(QStyle::SP_DirHomeIcon));
    for (const TCategory& category : TStockCatalogue().Categories()) {
        auto* node = new QTreeWidgetItem(root, {category.cateName});
        node->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
        node->setData(0, Qt::UserRole, category.cateID);
        node->setFlags(node->flags() | Qt::ItemIsEditable);
    }
    treeCate->expandAll();
}

void TfrmWuLiao::LoadYuanLiao()
{
    const QTreeWidgetItem* node = treeCate->currentItem();
    // Only a node with a parent is a category. The root, or no current node at all, queries with
    // an empty category ID.
    const bool category = node && node->parent();
    TsysData::Instance().OpenModel(
        *dsYl, MaterialsSql(category ? node->data(0, Qt::UserRole).toString() : QString()));
    ShowFields(DBGrid1, MaterialFields);
    // The view keeps one selection model across queries, so UniqueConnection stops each reload
    // from adding another connection to LoadYuLiao.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TfrmWuLiao::LoadYuLiao,
            Qt::UniqueConnection);
    // Making row 0 current fires currentRowChanged and so reloads the offcut grid. When no
    // material is listed, no row becomes current and the offcut grid is left as it was.
    if (dsYl->rowCount() > 0)
        DBGrid1->selectRow(0);
}

void TfrmWuLiao::LoadYuLiao()
{
    const QString ylID = Field(DBGrid1, "ylID");
    // Without a current material row there is no ylID, and the offcut model is not queried again.
    if (ylID.isEmpty())
        return;
    TsysData::Instance().OpenModel(*dsYlKc, OffcutsSql(ylID));
    ShowFields(DBGrid2, OffcutFields);
    if (dsYlKc->rowCount() > 0)
        DBGrid2->selectRow(0);
}

void TfrmWuLiao::ReLoadData()
{
    LoadYuanLiao();
}

QString TfrmWuLiao::Field(const QTableView* grid, const char* field)
{
    const QModelIndex current = grid->currentIndex();
    if (!current.isValid())
        return QString();
    // Reads the field from the model's record at the current row, whichever column is current. A
    // field the record lacks gives an invalid value and so an empty string.
    const auto* model = static_cast<const QSqlQueryModel*>(grid->model());
    return model->record(current.row()).value(QLatin1String(field)).toString();
}

void TfrmWuLiao::treeCateChange()
{
    const QTreeWidgetItem* node = treeCate->currentItem();
    if (!node)
        return;
    const bool category = node->parent() != nullptr;
    // The root leaves cateID empty, which btnYlAddClick takes as no category to preset. cateName
    // then holds the root's text, so the tab reads 【全部类别】的原材数据.
    cateID = category ? node->data(0, Qt::UserRole).toString() : QString();
    cateName = node->text(0);
    tabYl->setTabText(0, tr("【%1】的原材数据").arg(cateName));
    LoadYuanLiao();
}

void TfrmWuLiao::treeCateEdited(QTreeWidgetItem* item)
{
    const QString name = item->text(0).trimmed();
    // The root and names that are blank after trimming are ignored, so the catalogue is only
    // renamed to a non-empty name.
    if (!item->parent() || name.isEmpty())
        return;
    TStockCatalogue().RenameCategory(item->data(0, Qt::UserRole).toString(), name);
    // Refreshes the tab title and the grid's category column only when the renamed node is the one
    // shown.
    if (item == treeCate->currentItem())
        treeCateChange(); // the tab and the grid's category column
}

void TfrmWuLiao::btnCateAddClick()
{
    TfrmCateAdd dialog(this);
    dialog.exec();
    // The tree is rebuilt only when the add dialog reports success.
    if (dialog.isOk)
        LoadCate();
}

void TfrmWuLiao::btnEditCateClick()
{
    QTreeWidgetItem* node = treeCate->currentItem();
    if (!node || !node->parent()) {
        TsysData::InfoBox(tr("请先选择要修改的类别名称！"));
        return;
    }
    treeCate->editItem(node);
}

void TfrmWuLiao::btnCateDelClick()
{
    QTreeWidgetItem* node = treeCate->currentItem();
    if (!node || !node->parent()) {
        TsysData::InfoBox(tr("请先选择要删除的类别名称！"));
        return;
    }
    // dsYl holds the materials of the current node, which is the category about to be deleted. Any
    // listed row therefore refuses the deletion.
    if (dsYl->rowCount() > 0) {
        TsysData::InfoBox(tr("当前分类下有原材数据，不能删除该类别！"));
        return;
    }
    if (!TsysData::ConfirmBox(tr("确定要删除选择的类别吗？删除后无法恢复！")))
        return;
    // The node leaves the tree only after the catalogue reports the category deleted.
    if (TStockCatalogue().DeleteCategory(node->data(0, Qt::UserRole).toString()))
        delete node;
}

void TfrmWuLiao::btnYlAddClick()
{
    TfrmYlAdd dialog(this);
    // Only a real category is preset. From the root, the dialog starts without one.
    if (!cateID.isEmpty())
        dialog.PresetCategory(cateName, cateID);
    // The dialog stays open for several materials and emits MaterialAdded after each one, so the
    // grid reloads once per stored material.
    connect(&dialog, &TfrmYlAdd::MaterialAdded, this, &TfrmWuLiao::ReLoadData);
    dialog.exec();
}

void TfrmWuLiao::btnYlEditClick()
{
    const QModelIndex current = DBGrid1->currentIndex();
    if (!current.isValid()) {
        TsysData::InfoBox(tr("请选择要修改的原料记录！"));
        return;
    }
    // Copies the current record into a TMaterial as text. isComUse is ticked only when the field
    // reads exactly 1. ylID and cateName are handed to the dialog separately from the material.
    const QSqlRecord record = dsYl->record(current.row());
    const auto text = [&record](const char* field) { return record.value(QLatin1String(field)).toString(); };
    TMaterial material;
    material.cateID = text("cateID");
    material.ylCode = text("ylCode");
    material.ylName = text("ylName");
    material.length = text("length");
    material.kcl = text("kcl");
    material.color = text("color");
    material.bz = text("bz");
    material.width = text("width");
    material.houdu = text("houdu");
    material.price = text("price");
    material.isComUse = text("isComUse") == QLatin1String("1");
    TfrmYlEdit dialog(this);
    dialog.ylID = text("ylID");
    dialog.SetFields(material, text("cateName"));
    dialog.exec();
    if (dialog.isOk)
        LoadYuanLiao();
}

void TfrmWuLiao::btnYlDelClick()
{
    const QString ylID = Field(DBGrid1, "ylID");
    if (ylID.isEmpty()) {
        TsysData::InfoBox(tr("请选择要删除的原料记录！"));
        return;
    }
    // The deletion runs only after confirmation, and the grid reloads only when the catalogue
    // reports it done.
    if (TsysData::ConfirmBox(tr("确定要删除选择的原材吗？删除后无法恢复！")) &&
        TStockCatalogue().DeleteMaterial(ylID))
        LoadYuanLiao();
}

void TfrmWuLiao::ExportGrid(const QTableView* grid)
{
    const QString fileName =
        Dialogs().SaveFileName(WorkbookFilter(tr("Excel文件|*.xls")), QStringLiteral("xls"));
    // A cancelled save dialog gives an empty name, and then nothing is written.
    if (!fileName.isEmpty())
        TDBGridToExl::DBGridInFoToExcel(fileName, tr("Tarvek报表"), *grid);
}

void TfrmWuLiao::btnImportYlClick()
{
    ExportGrid(DBGrid1);
}

void TfrmWuLiao::btnLedgerClick()
{
    // Opens the ledger filtered by the current material's name. With no current row the name is
    // empty, and the ledger starts on every material.
    TfrmLedger(Field(DBGrid1, "ylName"), this).exec();
}

void TfrmWuLiao::btnDRylClick()
{
    TfrmImportYl(this).exec();
}

void TfrmWuLiao::ToolButton5Click()
{
    const QString ylID = Field(DBGrid1, "ylID");
    // Offcuts are booked against the current raw material, so a material row must be current.
    if (ylID.isEmpty()) {
        TsysData::InfoBox(tr("请先选择要添加余料尺寸的原材记录！"));
        return;
    }
    TfrmYuliaoRuku dialog(this);
    dialog.ylID = ylID;
    dialog.exec();
    // The offcut grid reloads after the dialog closes, whether or not anything was booked.
    LoadYuLiao();
}

void TfrmWuLiao::ToolButton3Click()
{
    const QString id = Field(DBGrid2, "ID");
    if (id.isEmpty()) {
        TsysData::InfoBox(tr("请选择要修改的余料记录！"));
        return;
    }
    // The offcut's ID and its current stock are handed to the edit dialog.
    TfrmEditYlKcl dialog(this, id, Field(DBGrid2, "kcl"));
    dialog.exec();
    if (dialog.isOk)
        LoadYuLiao();
}

void TfrmWuLiao::ToolButton2Click()
{
    const QString id = Field(DBGrid2, "ID");
    if (id.isEmpty()) {
        TsysData::InfoBox(tr("请选择要删除的余料记录！"));
        return;
    }
    // The offcut is deleted only after confirmation, and the grid reloads only when the catalogue
    // reports it done.
    if (TsysData::ConfirmBox(tr("确定要删除选择的余料吗？删除后无法恢复！")) &&
        TStockCatalogue().DeleteOffcut(id))
        LoadYuLiao();
}

void TfrmWuLiao::ToolButton1Click()
{
    ExportGrid(DBGrid2);
}
