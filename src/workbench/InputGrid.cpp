#include "workbench/InputGrid.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/TDialogs.h"
#include "platform/gui/StringGridModel.h"
#include "store/UnitBLL.h"
#include "workbench/NotYetAvailable.h"
#include "workbench/UnitTbOpt.h"

namespace {

constexpr int RowHeight = 18;
constexpr int Hidden = -1;

// Line editors that report every keystroke; the drop-down columns get none.
class TCellDelegate final : public QStyledItemDelegate
{
public:
    TCellDelegate(TInputGrid* owner, int dropDownColumn)
        : QStyledItemDelegate(owner), owner(owner), dropDownColumn(dropDownColumn)
    {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        if (index.column() == 0 || index.column() == dropDownColumn)
            return nullptr;
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        const int col = index.column();
        const int row = index.row() + 1;
        connect(editor, &QLineEdit::textEdited, owner,
                [this, col, row](const QString& text) { owner->SetEditText(col, row, text); });
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* line = static_cast<QLineEdit*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        if (line->text() != text) // a rule changed the cell; otherwise keep the cursor where it is
            line->setText(text);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QLineEdit*>(editor)->text());
    }

private:
    TInputGrid* owner;
    const int dropDownColumn;
};

struct TColumn
{
    int width;     // when shown
    QString title; // header
    bool shown;
};

} // namespace

TInputGrid::TInputGrid(Kind kind, QWidget* parent)
    : QWidget(parent), kind(kind), grid(9, 2), dropDownColumn(kind == Kind::Sheets ? 1 : 5)
{
    model = new TStringGridModel(grid, this);
    view = new QTableView(this);
    view->setObjectName(kind == Kind::Sheets ? QStringLiteral("sgRaw") : QStringLiteral("sgEle"));
    view->setModel(model);
    view->setItemDelegate(new TCellDelegate(this, dropDownColumn));
    view->verticalHeader()->hide();
    view->verticalHeader()->setMinimumSectionSize(RowHeight);
    view->verticalHeader()->setDefaultSectionSize(RowHeight);
    view->horizontalHeader()->setHighlightSections(false);
    view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    view->setEditTriggers(QAbstractItemView::AllEditTriggers);
    view->setTabKeyNavigation(true);

    dropDown = new QComboBox(view->viewport());
    dropDown->setObjectName(kind == Kind::Sheets ? QStringLiteral("cbPrio") : QStringLiteral("cbXZ"));
    dropDown->addItems(kind == Kind::Sheets ? QStringList{QStringLiteral("正常"), QStringLiteral("优先")}
                                            : QStringList{QStringLiteral("有"), QStringLiteral("无")});
    dropDown->setFixedSize(48, 21);
    dropDown->hide();
    connect(dropDown, &QComboBox::activated, this, &TInputGrid::DropDownChosen);

    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { CurrentCellChanged(current); });
    connect(&grid, &TStringGrid::CurrentChanged, this, &TInputGrid::SyncCurrentCell);
    connect(&grid, &TStringGrid::ColWidthChanged, this, &TInputGrid::ApplyWidths);
    connect(model, &QAbstractItemModel::modelReset, this, &TInputGrid::ApplyWidths);
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, dropDown, &QWidget::hide);
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, dropDown, &QWidget::hide);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(BuildToolBar());
    layout->addWidget(view);
}

QAction* TInputGrid::AddTool(QToolBar* bar, const char* name, const QString& hint, int icon)
{
    QAction* action = bar->addAction(style()->standardIcon(QStyle::StandardPixmap(icon)), hint);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(hint);
    return action;
}

void TInputGrid::Paste()
{
    if (const int dropped = TbPasteClipboard(grid); dropped > 0)
        Dialogs().InfoBox(
            QStringLiteral("有 %1 行数据超出表格，未能粘贴。\n请在“参数设置”的“设置数据表格”中增加表格行数。")
                .arg(dropped));
}

QToolBar* TInputGrid::BuildToolBar()
{
    const bool sheets = kind == Kind::Sheets;
    auto* bar = new QToolBar(this);
    bar->setObjectName(sheets ? QStringLiteral("ToolBar2") : QStringLiteral("ToolBar4"));
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(AddTool(bar, sheets ? "tlRawPaste" : "tlElePaste", QStringLiteral("从Excel粘贴数据"),
                    QStyle::SP_DialogApplyButton),
            &QAction::triggered, this, [this] { Paste(); });
    if (sheets) {
        NotYetAvailable(AddTool(bar, "ToolButton2", QStringLiteral("选择原材"), QStyle::SP_DirOpenIcon));
    }
    connect(AddTool(bar, sheets ? "tlRawInsert" : "tlEleInsert", QStringLiteral("插入一行"),
                    QStyle::SP_FileDialogNewFolder),
            &QAction::triggered, this, [this] { TbInsertRow(grid); });
    connect(AddTool(bar, sheets ? "tlRawPre" : "tlELePrev", QStringLiteral("上移一行"), QStyle::SP_ArrowUp),
            &QAction::triggered, this, [this] { TbMoveRowUp(grid); });
    connect(
        AddTool(bar, sheets ? "tlRawNext" : "tlEleNext", QStringLiteral("下移一行"), QStyle::SP_ArrowDown),
        &QAction::triggered, this, [this] { TbMoveRowDown(grid); });
    connect(AddTool(bar, sheets ? "tlRawDel" : "tlEleDel", QStringLiteral("删除选定行"),
                    QStyle::SP_DialogDiscardButton),
            &QAction::triggered, this, [this] { TbDeleteRow(grid); });
    connect(AddTool(bar, sheets ? "tlRawDelAll" : "tlEleDelAll", QStringLiteral("删除全部数据"),
                    QStyle::SP_TrashIcon),
            &QAction::triggered, this, [this] {
                if (Dialogs().ConfirmBox(QStringLiteral("确定要删除表格中的全部数据吗？")))
                    TbClearRows(grid);
            });
    NotYetAvailable(AddTool(bar, sheets ? "tlExpRaw" : "tlEleExp", QStringLiteral("导出到Excel"),
                            QStyle::SP_DialogSaveButton));
    if (!sheets) {
        grainYes = AddTool(bar, "tlEleYwl", QStringLiteral("全部有纹路"), QStyle::SP_MediaSeekForward);
        grainNo = AddTool(bar, "tlEleWWL", QStringLiteral("全部无纹路"), QStyle::SP_MediaStop);
        connect(grainYes, &QAction::triggered, this, [this] { FillGrainColumn(grid, QStringLiteral("有")); });
        connect(grainNo, &QAction::triggered, this, [this] { FillGrainColumn(grid, QStringLiteral("无")); });
    }
    return bar;
}

void TInputGrid::ApplyLayout(const TConfig& c)
{
    const bool sheets = kind == Kind::Sheets;
    const int dataRows = std::max(sheets ? c.TbRawRC : c.TbEleRC, 0);
    const std::vector<TColumn> columns = sheets ? std::vector<TColumn>{{30, QStringLiteral("序号"), true},
                                                                       {50, c.rawPrio, c.rawShowPrio == 1},
                                                                       {64, c.rawName, c.rawShowName == 1},
                                                                       {50, c.rawLength, true},
                                                                       {50, c.rawWidth, true},
                                                                       {50, c.rawPrice, c.rawShowPrice == 1},
                                                                       {50, c.rawCount, true},
                                                                       {80, c.rawDemo, c.rawShowDemo == 1},
                                                                       {0, QString(), false}}
                                                : std::vector<TColumn>{{30, QStringLiteral("序号"), true},
                                                                       {60, c.eleName, c.eleShowName == 1},
                                                                       {50, c.eleLength, true},
                                                                       {50, c.eleWidth, true},
                                                                       {50, c.eleCount, true},
                                                                       {50, c.eleWL, c.eleShowWL == 1},
                                                                       {80, c.eleDemo1, c.eleShowDemo1 == 1},
                                                                       {80, c.eleDemo2, c.eleShowDemo2 == 1},
                                                                       {80, c.eleDemo3, c.eleShowDemo3 == 1}};
    {
        TStringGrid::TUpdateBlock block(grid);
        grid.SetRowCount(dataRows + 1);
        for (int r = 1; r <= dataRows; ++r)
            grid.SetCell(0, r, QString::number(r));
        for (int col = 0; col < 9; ++col)
            grid.SetCell(col, 0, columns[size_t(col)].title);
    }
    for (int col = 0; col < 9; ++col)
        grid.SetColWidth(col, columns[size_t(col)].shown ? columns[size_t(col)].width : Hidden);
    if (!sheets) {
        grainYes->setVisible(c.eleShowWL == 1);
        grainNo->setVisible(c.eleShowWL == 1);
    }
    ApplyWidths();
}

void TInputGrid::ApplyWidths()
{
    for (int col = 0; col < grid.ColCount(); ++col) {
        const int width = grid.ColWidth(col);
        view->setColumnHidden(col, width == Hidden);
        if (width != Hidden)
            view->setColumnWidth(col, width);
    }
}

void TInputGrid::CloseEditor()
{
    view->setCurrentIndex(QModelIndex()); // commits and closes the open editor
    grid.SetCol(1);
    SyncCurrentCell();
    dropDown->hide();
}

void TInputGrid::SetEditText(int col, int row, const QString& text)
{
    grid.SetCell(col, row, text);
    if (kind == Kind::Sheets)
        RawCellRule(grid, col, row);
    else
        EleCellRule(grid, col, row);
}

void TInputGrid::CurrentCellChanged(const QModelIndex& current)
{
    if (!current.isValid())
        return;
    const QSignalBlocker blocker(&grid);
    grid.SetCol(current.column());
    grid.SetRow(current.row() + 1);
    ShowDropDown(current.column(), current.row() + 1);
}

void TInputGrid::SyncCurrentCell()
{
    const QModelIndex cell = model->index(grid.Row() - 1, grid.Col());
    if (cell.isValid() && view->currentIndex() != cell)
        view->setCurrentIndex(cell);
}

void TInputGrid::ShowDropDown(int col, int row)
{
    if (col != dropDownColumn) {
        dropDown->hide();
        return;
    }
    // the box shows "优先" (or "有") only for a cell that holds exactly that text
    const QString marked = kind == Kind::Sheets ? QStringLiteral("优先") : QStringLiteral("有");
    const QString other = kind == Kind::Sheets ? QStringLiteral("正常") : QStringLiteral("无");
    dropDown->setCurrentText(grid.Cell(col, row) == marked ? marked : other);
    dropDown->move(view->visualRect(model->index(row - 1, col)).topLeft() + QPoint(1, 1));
    dropDown->show();
    dropDown->raise();
}

void TInputGrid::DropDownChosen(int index)
{
    grid.SetCell(dropDownColumn, grid.Row(), dropDown->itemText(index));
    dropDown->hide();
}
