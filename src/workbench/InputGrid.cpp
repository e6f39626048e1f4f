/*
 * Shows one editable input grid, either for sheets or for parts: a TStringGrid holds the cells,
 * with titles in row 0 and numbers in column 0, and a table view shows it through
 * TStringGridModel, where model row r is grid row r + 1. Each user change goes through
 * TGridHistory as an undoable step: a keystroke with its cell rule, a drop-down choice, a paste, a
 * clear, or a toolbar row command. A delegate records each keystroke, and a combo box floating
 * over the viewport edits the single drop-down column. ApplyLayout sets the rows and widths from
 * the configuration, with -1 marking a hidden column, and FitColumnsToContent widens the shown
 * columns to fit their text.
 */
#include "workbench/InputGrid.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringTokenizer>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/CellWords.h"
#include "platform/TDialogs.h"
#include "platform/gui/StringGridModel.h"
#include "spreadsheet/Workbook.h"
#include "store/UnitBLL.h"
#include "workbench/GridHistory.h"
#include "workbench/UnitTbOpt.h"

namespace {

constexpr int RowHeight = 18;
// This width marks a hidden column, both in the grid's ColWidth and in configuredWidths.
constexpr int Hidden = -1;

bool Pressed(const QKeyEvent* key, QKeySequence::StandardKey command)
{
    return key->matches(command);
}

// Line editors that report every keystroke; the drop-down columns get none. Keys that
// work on the grid rather than on the text of one cell are passed on to the grid.
class TCellDelegate final : public QStyledItemDelegate
{
public:
    TCellDelegate(TInputGrid* owner, int dropDownColumn)
        : QStyledItemDelegate(owner), owner(owner), dropDownColumn(dropDownColumn)
    {}

    // When a ShortcutOverride is ignored and filtered out, the line editor cannot claim the key,
    // so Qt runs the grid's action that owns the same shortcut.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QLineEdit*>(object);
        if (editor && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (ForTheGrid(editor, key)) {
                event->ignore(); // not the editor's: the grid's command takes the key
                return event->type() == QEvent::ShortcutOverride;
            }
            // Return and Enter move to the cell below. Changing the current index commits the
            // edit, so the delegate's default handling is never reached.
            if (event->type() == QEvent::KeyPress &&
                (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
                owner->MoveDown();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

    // Column 0 and the drop-down column get no editor. The combo box sets the drop-down column.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        if (index.column() == 0 || index.column() == dropDownColumn)
            return nullptr;
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        const int col = index.column();
        if (col == TInputGrid::MaterialColumn)
            OfferMaterials(editor);
        // The model row plus 1 is the grid row. textEdited fires only on user typing, not on
        // setText, so each keystroke is recorded once, with its cell rule applied at that moment.
        const int row = index.row() + 1;
        connect(editor, &QLineEdit::textEdited, owner,
                [this, col, row](const QString& text) { owner->SetEditText(col, row, text); });
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // The cast holds because createEditor only ever returns QLineEdit editors.
        auto* line = static_cast<QLineEdit*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        // setText moves the cursor to the end, so the text is only replaced when a cell rule
        // rewrote the cell while typing.
        if (line->text() != text) // a rule changed the cell; otherwise keep the cursor where it is
            line->setText(text);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QLineEdit*>(editor)->text());
    }

private:
    // The materials to choose from drop down as the cell opens and narrow as it is typed into.
    void OfferMaterials(QLineEdit* editor) const
    {
        // With no materials the editor has no completer. The completer is a child of the editor,
        // so it goes when the editor goes.
        const QStringList choices = owner->MaterialChoices();
        if (choices.isEmpty())
            return;
        auto* completer = new QCompleter(choices, editor);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setFilterMode(Qt::MatchContains);
        editor->setCompleter(completer);
        // complete() is queued until control returns to the event loop, so the popup opens once
        // the editor is in place.
        QTimer::singleShot(0, editor, [completer] { completer->complete(); });
    }

    // Undo and redo are always the grid's; a paste is when the clipboard holds a block;
    // copy and delete are when several cells are selected, or (copy) no text is.
    bool ForTheGrid(const QLineEdit* editor, const QKeyEvent* key) const
    {
        // Undo and redo go to the grid's recorded steps, not to the editor's own text undo. A
        // paste without a tab or a newline goes into the editor as plain text, and Delete on a
        // single cell deletes a character.
        if (Pressed(key, QKeySequence::Undo) || Pressed(key, QKeySequence::Redo))
            return true;
        if (Pressed(key, QKeySequence::Paste)) {
            const QString text = QGuiApplication::clipboard()->text();
            return text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('\n'));
        }
        if (Pressed(key, QKeySequence::Copy))
            return owner->BlockSelected() || !editor->hasSelectedText();
        if (Pressed(key, QKeySequence::Delete))
            return owner->BlockSelected();
        return false;
    }

    TInputGrid* owner;
    const int dropDownColumn;
};

// Tab and Shift+Tab go along the cells that take input: past the row numbers and the
// hidden columns, on to the next or previous row.
class TGridView final : public QTableView
{
public:
    using QTableView::QTableView;

protected:
    // For example, with 11 columns, Tab on the last column of row 3 wraps to column 0 of row 4,
    // skips it, and lands on column 1 if that column is shown. On the last row the row is clamped,
    // so Tab from its last cell returns to that row's first input column.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        if (action != MoveNext && action != MovePrevious)
            return QTableView::moveCursor(action, modifiers);
        const QModelIndex current = currentIndex();
        const int columns = model()->columnCount();
        const int step = action == MoveNext ? 1 : -1;
        int row = current.isValid() ? current.row() : 0;
        int col = current.isValid() ? current.column() : 0;
        // Two passes over the columns bound the search, so if every input column is hidden the
        // cursor stays where it is.
        for (int tried = 0; tried < columns * 2; ++tried) {
            col += step;
            if (col >= columns) {
                col = 0;
                row = std::min(row + 1, model()->rowCount() - 1);
            } else if (col < 0) {
                col = columns - 1;
                row = std::max(row - 1, 0);
            }
            if (col > 0 && !isColumnHidden(col))
                return model()->index(row, col);
        }
        return current;
    }
};

struct TColumn
{
    int width;     // when shown
    QString title; // header
    bool shown;
};

} // namespace

// The grid has two rows until ApplyLayout sets the configured count. The drop-down column is 1 for
// sheets and 5 for parts, matching the Prio and WL entries in ApplyLayout.
TInputGrid::TInputGrid(Kind kind, QWidget* parent)
    : QWidget(parent), kind(kind), grid(Columns, 2), dropDownColumn(kind == Kind::Sheets ? 1 : 5)
{
    model = new TStringGridModel(grid, this);
    history = new TGridHistory(grid, this);
    view = new TGridView(this);
    view->setObjectName(kind == Kind::Sheets ? QStringLiteral("sgRaw") : QStringLiteral("sgEle"));
    view->setModel(model);
    view->setItemDelegate(new TCellDelegate(this, dropDownColumn));
    view->verticalHeader()->hide();
    view->verticalHeader()->setMinimumSectionSize(RowHeight);
    view->verticalHeader()->setDefaultSectionSize(RowHeight);
    view->horizontalHeader()->setHighlightSections(false);
    view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // as a spreadsheet: a click selects, typing replaces the cell, F2 or a double click edits it
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    view->setTabKeyNavigation(true);

    // As a child of the viewport, the combo box takes the same coordinates as visualRect, which
    // ShowDropDown uses to place it over its cell.
    dropDown = new QComboBox(view->viewport());
    dropDown->setObjectName(kind == Kind::Sheets ? QStringLiteral("cbPrio") : QStringLiteral("cbXZ"));
    dropDown->addItems(kind == Kind::Sheets ? QStringList{NormalWord(), PreferredWord()}
                                            : QStringList{GrainWord(), NoGrainWord()});
    dropDown->setFixedSize(48, 21);
    dropDown->hide();
    // activated fires only on a user's choice, so the setCurrentIndex in ShowDropDown records
    // nothing.
    connect(dropDown, &QComboBox::activated, this, &TInputGrid::DropDownChosen);

    // When the view's cursor moves, the grid's cursor follows, and grid CurrentChanged syncs the
    // view back. A width change or a model reset reapplies the widths.
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { CurrentCellChanged(current); });
    connect(&grid, &TStringGrid::CurrentChanged, this, &TInputGrid::SyncCurrentCell);
    connect(&grid, &TStringGrid::ColWidthChanged, this, &TInputGrid::ApplyWidths);
    connect(&grid, &TStringGrid::Reset, this, &TInputGrid::FitColumnsToContent); // a paste, a fill, a file
    connect(model, &QAbstractItemModel::modelReset, this, &TInputGrid::ApplyWidths);
    // On scroll the floating combo box would no longer sit over its cell, so it is hidden.
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, dropDown, &QWidget::hide);
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, dropDown, &QWidget::hide);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QToolBar* bar = BuildToolBar();
    AddCellCommands();
    // The cell commands are added first, so in the right-click menu they come before the toolbar
    // actions.
    view->addActions(bar->actions()); // the right-click menu: cell commands, then the toolbar's
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    layout->addWidget(bar);
    layout->addWidget(view);
}

TInputGrid::~TInputGrid()
{
    // The grid member is destroyed before ~QWidget deletes the child widgets, so the view is
    // deleted here while the grid still exists.
    delete view; // while the grid it shows is still there
}

void TInputGrid::AddCellCommands()
{
    auto command = [this](const char* name, const QString& caption, const QList<QKeySequence>& keys,
                          auto slot) {
        auto* action = new QAction(caption, view);
        action->setObjectName(QLatin1String(name));
        action->setShortcuts(keys);
        // The shortcut fires only while focus is in this view or its cell editor, so each grid's
        // commands act on that grid alone.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, slot);
        view->addAction(action);
        return action;
    };
    QAction* undo = command("actUndo", tr("撤销"), QKeySequence::keyBindings(QKeySequence::Undo),
                            [this] { history->Stack().undo(); });
    QAction* redo =
        command("actRedo", tr("重做"),
                {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
                [this] { history->Stack().redo(); });
    // The enabled state follows the stack, and both actions start disabled because the stack
    // starts empty.
    connect(&history->Stack(), &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(&history->Stack(), &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    undo->setEnabled(false);
    redo->setEnabled(false);
    auto* separator = new QAction(view);
    separator->setSeparator(true);
    view->addAction(separator);
    command("actCopy", tr("复制"), QKeySequence::keyBindings(QKeySequence::Copy),
            [this] { CopySelection(); });
    command("actPaste", tr("粘贴"), QKeySequence::keyBindings(QKeySequence::Paste), [this] { Paste(); });
    command("actClearCells", tr("清除所选单元格"), QKeySequence::keyBindings(QKeySequence::Delete),
            [this] { ClearSelection(); });
    // This trailing separator divides the cell commands from the toolbar actions added after them.
    auto* before = new QAction(view);
    before->setSeparator(true);
    view->addAction(before);
}

// Returns the bounding block in model coordinates, with x as the column and y as the model row.
// With no selection it falls back to the current cell, and with neither it returns an empty QRect.
QRect TInputGrid::SelectedCells() const
{
    const QModelIndexList cells = view->selectionModel()->selectedIndexes();
    if (cells.isEmpty()) {
        const QModelIndex current = view->currentIndex();
        return current.isValid() ? QRect(current.column(), current.row(), 1, 1) : QRect();
    }
    QRect area(cells.first().column(), cells.first().row(), 1, 1);
    for (const QModelIndex& cell : cells)
        area |= QRect(cell.column(), cell.row(), 1, 1);
    return area;
}

bool TInputGrid::BlockSelected() const
{
    const QRect area = SelectedCells();
    // For example, two cells give an area of 2 by 1, which is 2, so it counts as a block.
    return area.width() * area.height() > 1;
}

// Hidden columns are left out of the copy. The rows are joined by CRLF, with one after the last
// row as well.
void TInputGrid::CopySelection()
{
    const QRect area = SelectedCells();
    if (area.isEmpty())
        return;
    QStringList lines;
    for (int r = area.top(); r <= area.bottom(); ++r) {
        QStringList fields;
        for (int c = area.left(); c <= area.right(); ++c) {
            if (!view->isColumnHidden(c))
                fields << grid.Cell(c, r + 1);
        }
        lines << fields.join(QLatin1Char('\t'));
    }
    QGuiApplication::clipboard()->setText(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// The block is cleared as one undo step, and column 0 is never cleared. An empty QRect has top 0
// and bottom -1, so nothing is cleared and Record pushes nothing.
void TInputGrid::ClearSelection()
{
    const QRect area = SelectedCells();
    history->Record(tr("清除"), [&] {
        TStringGrid::TUpdateBlock block(grid);
        for (int r = area.top(); r <= area.bottom(); ++r) {
            for (int c = std::max(area.left(), 1); c <= area.right(); ++c)
                grid.SetCell(c, r + 1, QString());
        }
    });
}

void TInputGrid::MoveDown()
{
    const QModelIndex current = view->currentIndex();
    // On the last row the cursor stays where it is.
    if (current.isValid() && current.row() + 1 < model->rowCount())
        view->setCurrentIndex(model->index(current.row() + 1, current.column())); // commits the edit
}

QAction* TInputGrid::AddTool(QToolBar* bar, const char* name, const QString& hint, int icon)
{
    QAction* action = bar->addAction(style()->standardIcon(QStyle::StandardPixmap(icon)), hint);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(hint);
    return action;
}

QAction* TInputGrid::AddGridTool(QToolBar* bar, const char* name, const QString& hint, int icon,
                                 std::function<void(TStringGrid&)> change)
{
    // The hint doubles as the undo step's name, and each press runs change on the grid as one
    // recorded step.
    QAction* action = AddTool(bar, name, hint, icon);
    connect(action, &QAction::triggered, this,
            [this, hint, change = std::move(change)] { history->Record(hint, [&] { change(grid); }); });
    return action;
}

void TInputGrid::Change(const QString& what, const std::function<void(TStringGrid&)>& change)
{
    // An open editor is committed first, so its text is already in the grid when the before
    // snapshot is taken.
    CloseEditor();
    history->Record(what, [&] { change(grid); });
}

void TInputGrid::ExportXls()
{
    CloseEditor();
    const QString fileName = Dialogs().SaveFileName(
        WorkbookFilter(tr("Excel文件|*.xls")), QStringLiteral("xls"), QString(),
        Dialogs().JobExportName(kind == Kind::Sheets ? tr("-原材") : tr("-下料"), QStringLiteral("xls")));
    // An empty name, meaning the dialog was cancelled, exports nothing.
    if (fileName.isEmpty())
        return;
    try {
        TbExportXls(grid, fileName,
                    kind == Kind::Sheets ? QList<int>{3, 4, 5, 6}
                                         : QList<int>{2, 3, 4}); // sizes, prices, counts
    } catch (const TWorkbookError& e) {
        Dialogs().ErrorBox(QString::fromUtf8(e.what()));
    }
}

void TInputGrid::Paste()
{
    // a block wider than the columns shown brings the material column out for its last field
    int shown = 0;
    // Counts the shown columns from the current column, or from column 1, to the end. For example,
    // with 5 shown columns, a line with 5 tabs has 6 fields, which is one more than the shown
    // columns.
    for (int col = std::max(grid.Col(), 1); col < grid.ColCount(); ++col)
        shown += grid.ColWidth(col) != Hidden ? 1 : 0;
    const QString text = QGuiApplication::clipboard()->text();
    for (const QStringView line : QStringTokenizer(text, QLatin1Char('\n'))) {
        if (line.count(QLatin1Char('\t')) >= shown) {
            ShowMaterials(true);
            break;
        }
    }
    int dropped = 0;
    // The whole paste is one step. TbPasteClipboard returns the rows it could not place.
    history->Record(tr("粘贴"), [&] { dropped = TbPasteClipboard(grid); });
    if (dropped > 0)
        Dialogs().InfoBox(
            tr("有 %1 行数据超出表格，未能粘贴。\n请在“参数设置”的“设置数据表格”中增加表格行数。")
                .arg(dropped));
}

QToolBar* TInputGrid::BuildToolBar()
{
    const bool sheets = kind == Kind::Sheets;
    auto* bar = new QToolBar(this);
    bar->setObjectName(sheets ? QStringLiteral("ToolBar2") : QStringLiteral("ToolBar4"));
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(AddTool(bar, sheets ? "tlRawPaste" : "tlElePaste", tr("从Excel粘贴数据"),
                    QStyle::SP_DialogApplyButton),
            &QAction::triggered, this, [this] { Paste(); });
    if (sheets)
        connect(AddTool(bar, "ToolButton2", tr("选择原材"), QStyle::SP_DirOpenIcon), &QAction::triggered,
                this, &TInputGrid::StockPickRequested);
    AddGridTool(bar, sheets ? "tlRawInsert" : "tlEleInsert", tr("插入一行"), QStyle::SP_FileDialogNewFolder,
                TbInsertRow);
    AddGridTool(bar, sheets ? "tlRawPre" : "tlELePrev", tr("上移一行"), QStyle::SP_ArrowUp, TbMoveRowUp);
    AddGridTool(bar, sheets ? "tlRawNext" : "tlEleNext", tr("下移一行"), QStyle::SP_ArrowDown, TbMoveRowDown);
    AddGridTool(bar, sheets ? "tlRawDel" : "tlEleDel", tr("删除选定行"), QStyle::SP_DialogDiscardButton,
                TbDeleteRow);
    // The confirmation runs inside Record, so a refusal changes no cell and pushes no step.
    AddGridTool(bar, sheets ? "tlRawDelAll" : "tlEleDelAll", tr("删除全部数据"), QStyle::SP_TrashIcon,
                [](TStringGrid& g) {
                    if (Dialogs().ConfirmBox(tr("确定要删除表格中的全部数据吗？")))
                        TbClearRows(g);
                });
    connect(AddTool(bar, sheets ? "tlExpRaw" : "tlEleExp", tr("导出到Excel"), QStyle::SP_DialogSaveButton),
            &QAction::triggered, this, &TInputGrid::ExportXls);
    // The grain buttons exist only in the parts grid, so ApplyLayout touches them only when the
    // grid is not for sheets.
    if (!sheets) {
        grainYes = AddGridTool(bar, "tlEleYwl", tr("全部有纹路"), QStyle::SP_MediaSeekForward,
                               [](TStringGrid& g) { FillGrainColumn(g, GrainWord()); });
        grainNo = AddGridTool(bar, "tlEleWWL", tr("全部无纹路"), QStyle::SP_MediaStop,
                              [](TStringGrid& g) { FillGrainColumn(g, NoGrainWord()); });
    }
    return bar;
}

void TInputGrid::ApplyLayout(const TConfig& c)
{
    const bool sheets = kind == Kind::Sheets;
    // A negative configured row count gives no data rows, and row 0 is added for the header.
    const int dataRows = std::max(sheets ? c.TbRawRC : c.TbEleRC, 0);
    // Each table needs one entry per grid column, because columns[col] is read for every col <
    // Columns. Entries with width 0 and no title are columns that are never shown.
    const std::vector<TColumn> columns =
        sheets ? std::vector<TColumn>{{30, tr("序号"), true},
                                      {50, ShownCaption(c.rawPrio), c.rawShowPrio == 1},
                                      {64, ShownCaption(c.rawName), c.rawShowName == 1},
                                      {50, ShownCaption(c.rawLength), true},
                                      {50, ShownCaption(c.rawWidth), true},
                                      {50, ShownCaption(c.rawPrice), c.rawShowPrice == 1},
                                      {50, ShownCaption(c.rawCount), true},
                                      {80, ShownCaption(c.rawDemo), c.rawShowDemo == 1},
                                      {0, QString(), false},
                                      {80, ShownCaption(c.rawMaterial), c.rawShowMaterial == 1},
                                      {0, QString(), false}}
               : std::vector<TColumn>{{30, tr("序号"), true},
                                      {60, ShownCaption(c.eleName), c.eleShowName == 1},
                                      {50, ShownCaption(c.eleLength), true},
                                      {50, ShownCaption(c.eleWidth), true},
                                      {50, ShownCaption(c.eleCount), true},
                                      {50, ShownCaption(c.eleWL), c.eleShowWL == 1},
                                      {80, ShownCaption(c.eleDemo1), c.eleShowDemo1 == 1},
                                      {80, ShownCaption(c.eleDemo2), c.eleShowDemo2 == 1},
                                      {80, ShownCaption(c.eleDemo3), c.eleShowDemo3 == 1},
                                      {80, ShownCaption(c.eleMaterial), c.eleShowMaterial == 1},
                                      {60, tr("封边"), false}};
    {
        TStringGrid::TUpdateBlock block(grid);
        grid.SetRowCount(dataRows + 1);
        for (int r = 1; r <= dataRows; ++r)
            grid.SetCell(0, r, QString::number(r));
        for (int col = 0; col < Columns; ++col)
            grid.SetCell(col, 0, columns[size_t(col)].title);
    }
    for (int col = 0; col < Columns; ++col) {
        // Hidden columns store -1, and configuredWidths keeps these values as the base that
        // ShowEdges, ShowMaterials and FitColumnsToContent work from.
        configuredWidths[size_t(col)] = columns[size_t(col)].shown ? columns[size_t(col)].width : Hidden;
        grid.SetColWidth(col, configuredWidths[size_t(col)]);
    }
    // The configured material width is kept apart, so ShowMaterials can tell whether the
    // configuration shows the column or hides it.
    materialWidth = configuredWidths[MaterialColumn];
    if (!sheets) {
        grainYes->setVisible(c.eleShowWL == 1);
        grainNo->setVisible(c.eleShowWL == 1);
    }
    ApplyWidths();
    FitColumnsToContent();
}

// Whitespace is collapsed, empty cells are skipped, and repeats are dropped with a case-sensitive
// compare, keeping the order in which materials are first seen.
QStringList TInputGrid::Materials() const
{
    QStringList materials;
    for (int row = 1; row < grid.RowCount(); ++row) {
        const QString material = grid.Cell(MaterialColumn, row).simplified();
        if (!material.isEmpty() && !materials.contains(material))
            materials.append(material);
    }
    return materials;
}

void TInputGrid::SetEdgeTypes(std::function<TEdgeTypes()> types)
{
    // Only the edges column of the parts grid gets a tooltip. types() is called for each tooltip,
    // so it always uses the current edge types.
    model->SetToolTips([this, types = std::move(types)](int col, int row) {
        return col == EdgesColumn && kind == Kind::Parts ? DescribeEdgeCode(grid.Cell(col, row), types())
                                                         : QString();
    });
}

bool TInputGrid::HoldsEdges() const
{
    if (kind != Kind::Parts)
        return false;
    for (int row = 1; row < grid.RowCount(); ++row) {
        if (!grid.Cell(EdgesColumn, row).trimmed().isEmpty())
            return true;
    }
    return false;
}

void TInputGrid::ShowEdges(bool used)
{
    const int width = used ? 60 : Hidden;
    // Does nothing for the sheets grid or when the width would not change, so no resize is
    // reported.
    if (kind != Kind::Parts || width == configuredWidths[EdgesColumn])
        return;
    configuredWidths[EdgesColumn] = width;
    grid.SetColWidth(EdgesColumn, width);
    FitColumnsToContent();
    emit ColumnsResized();
}

void TInputGrid::ShowMaterials(bool jobUsesThem)
{
    // The configured width always wins. For example, when the configuration hides the column,
    // jobUsesThem true gives 80 and false keeps it hidden.
    const int width = materialWidth != Hidden ? materialWidth : jobUsesThem ? 80 : Hidden;
    if (width == configuredWidths[MaterialColumn])
        return;
    configuredWidths[MaterialColumn] = width;
    grid.SetColWidth(MaterialColumn, width);
    FitColumnsToContent();
    emit ColumnsResized();
}

void TInputGrid::FitColumnsToContent()
{
    // Each needed width is a text's advance plus 12 px, and header row 0 counts too.
    constexpr int Widest = 240; // px: a long note scrolls rather than pushes the drawing away
    const QFontMetrics metrics = view->fontMetrics();
    bool changed = false;
    for (int col = 0; col < grid.ColCount() && col < int(configuredWidths.size()); ++col) {
        const int configured = configuredWidths[size_t(col)];
        if (configured == Hidden)
            continue;
        int needed = configured;
        for (int row = 0; row < grid.RowCount(); ++row) {
            const QString& text = grid.Cell(col, row);
            if (!text.isEmpty())
                needed = std::max(needed, metrics.horizontalAdvance(text) + 12);
        }
        // For example, with configured 50, a text needing 300 gives 240, and a text needing 40
        // gives 50. A column is never narrower than its configured width, and it only grows past
        // 240 when it is configured wider.
        const int width = std::min(needed, std::max(configured, Widest));
        if (width != grid.ColWidth(col)) {
            grid.SetColWidth(col, width);
            changed = true;
        }
    }
    if (changed)
        emit ColumnsResized();
}

int TInputGrid::ContentWidth() const
{
    // Adds both frame edges and the vertical scroll bar to the widths of the shown columns.
    int width = 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
    for (int col = 0; col < grid.ColCount(); ++col) {
        if (grid.ColWidth(col) != Hidden)
            width += grid.ColWidth(col);
    }
    return width;
}

void TInputGrid::ApplyWidths()
{
    for (int col = 0; col < grid.ColCount(); ++col) {
        const int width = grid.ColWidth(col);
        // A hidden column is hidden in the view rather than given a zero width.
        view->setColumnHidden(col, width == Hidden);
        if (width != Hidden)
            view->setColumnWidth(col, width);
    }
}

void TInputGrid::CloseEditor()
{
    // After the commit the grid's cursor is put on column 1 and the view follows it. For sheets
    // column 1 is the drop-down column, so the combo box is hidden last, after that sync may have
    // shown it.
    view->setCurrentIndex(QModelIndex()); // commits and closes the open editor
    grid.SetCol(1);
    SyncCurrentCell();
    dropDown->hide();
}

void TInputGrid::SetEditText(int col, int row, const QString& text)
{
    // The typed text and the cell rule's changes to the same row form one step, which merges with
    // the next keystroke in this cell.
    history->RecordEdit(col, row, [&] {
        grid.SetCell(col, row, text);
        if (kind == Kind::Sheets)
            RawCellRule(grid, col, row);
        else
            EleCellRule(grid, col, row);
    });
}

void TInputGrid::CurrentCellChanged(const QModelIndex& current)
{
    if (!current.isValid())
        return;
    // The blocker keeps grid CurrentChanged from calling SyncCurrentCell back into the view while
    // it is the view that moved.
    const QSignalBlocker blocker(&grid);
    grid.SetCol(current.column());
    grid.SetRow(current.row() + 1);
    ShowDropDown(current.column(), current.row() + 1);
}

void TInputGrid::SyncCurrentCell()
{
    // Grid row 0 maps to model row -1, which gives an invalid index, so the view is left as it is.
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
    // the box shows "优先" (or "有") only for a cell that says so
    const QString cell = grid.Cell(col, row);
    const bool marked = kind == Kind::Sheets ? IsPreferred(cell) : HasGrain(cell);
    // For sheets, index 1 is the preferred word. For parts, index 0 is grain and index 1 is no
    // grain, so a marked cell selects 0.
    dropDown->setCurrentIndex(kind == Kind::Sheets ? int(marked) : int(!marked));
    // The box is placed 1 px inside the top-left corner of the cell's rectangle in the viewport.
    dropDown->move(view->visualRect(model->index(row - 1, col)).topLeft() + QPoint(1, 1));
    dropDown->show();
    dropDown->raise();
}

void TInputGrid::DropDownChosen(int index)
{
    const int row = grid.Row();
    // Recorded as an edit of this cell, so successive choices in the same cell merge into one
    // step, the same as keystrokes do.
    history->RecordEdit(dropDownColumn, row,
                        [&] { grid.SetCell(dropDownColumn, row, dropDown->itemText(index)); });
    dropDown->hide();
}
