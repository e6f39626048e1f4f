/*
 * Merges rows of equal length and width: sg1 holds the list before merging and is editable, sg2
 * holds the result and is read-only, each shown in a table through TStringGridModel. Data goes
 * from the clipboard into sg1 by PasteMergeText, from sg1 into sg2 by MergeSizes, and from sg2
 * into a comma-separated file by GridToCsv. Row 0 holds the headers and column 0 the row numbers
 * in both grids. Selecting a cell in a view moves the matching grid's current cell.
 */
#include "utilities/gui/UnitToolMerge.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/TDialogs.h"
#include "platform/gui/StringGridModel.h"
#include "utilities/MergeTool.h"

namespace {

// SetCell takes the column first: row 0 gets the four headers and column 0 gets 1, 2, … down the
// grid, e.g. 1 to 1999 in sg1's 2000 rows. The update block groups the writes; the current cell
// ends on the first data cell, column 1 of row 1.
void Number(TStringGrid& grid)
{
    const QStringList header{TfrmToolMerge::tr("序号"), TfrmToolMerge::tr("长度"), TfrmToolMerge::tr("宽度"),
                             TfrmToolMerge::tr("数量")};
    TStringGrid::TUpdateBlock block(grid);
    for (int c = 0; c < header.size(); ++c)
        grid.SetCell(c, 0, header[c]);
    for (int r = 1; r < grid.RowCount(); ++r)
        grid.SetCell(0, r, QString::number(r));
    grid.SetCol(1);
    grid.SetRow(1);
}

} // namespace

TfrmToolMerge::TfrmToolMerge(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmToolMerge"));
    setWindowTitle(tr("相同尺寸合并工具"));
    Number(sg1);
    Number(sg2);
    auto* note =
        new QLabel(tr("例如：300*200需12张，300*200需13张两条相同尺寸，通过本工具可合并为300*200需25张。"));
    note->setStyleSheet(QStringLiteral("color: red;"));
    note->setWordWrap(true);

    // Each grid sits in its own titled box; the first is editable, the second only shown.
    auto group = [this](const QString& caption, TStringGrid& grid, const char* name, bool editable) {
        auto* box = new QGroupBox(caption);
        (new QVBoxLayout(box))->addWidget(GridView(grid, name, editable));
        return box;
    };
    auto* grids = new QHBoxLayout;
    grids->addWidget(group(tr("合并前："), sg1, "sg1", true));
    grids->addWidget(group(tr("合并后："), sg2, "sg2", false));

    auto button = [this](const char* name, const QString& caption, void (TfrmToolMerge::*click)()) {
        auto* b = new QPushButton(caption);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, click);
        return b;
    };
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button("Button1", tr("全部清空"), &TfrmToolMerge::Button1Click));
    buttons->addWidget(button("Button4", tr("从Excel粘贴"), &TfrmToolMerge::Button4Click));
    buttons->addWidget(button("Button2", tr("计算"), &TfrmToolMerge::Button2Click));
    buttons->addWidget(button("Button3", tr("导出结果"), &TfrmToolMerge::Button3Click));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addLayout(grids, 1);
    layout->addLayout(buttons);
    resize(620, 560);
}

QTableView* TfrmToolMerge::GridView(TStringGrid& grid, const char* name, bool editable)
{
    auto* view = new QTableView;
    view->setObjectName(QLatin1String(name));
    view->setModel(new TStringGridModel(grid, view));
    // The row numbers are already in column 0, so the view's own row header is hidden.
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(18);
    // Wide enough for every column without scrolling sideways: both frame edges, the vertical
    // scroll bar, then 44 for the number column plus 70 for each other one, 254 for the four
    // columns.
    int width = 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
    for (int col = 0; col < grid.ColCount(); ++col) {
        view->setColumnWidth(col, col == 0 ? 44 : 70);
        width += view->columnWidth(col);
    }
    view->setMinimumWidth(width); // every column in sight
    if (!editable)
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [&grid](const QModelIndex& cell) {
                if (cell.isValid() && cell.column() > 0) {
                    grid.SetCol(cell.column());
                    grid.SetRow(cell.row() + 1);
                }
            });
    return view;
}

void TfrmToolMerge::Button1Click()
{
    // Only columns 1 and 2 of each row are emptied; the header row, the numbers and column 3 are
    // left as they are.
    for (TStringGrid* grid : {&sg1, &sg2}) {
        TStringGrid::TUpdateBlock block(*grid);
        for (int r = 1; r < grid->RowCount(); ++r) {
            grid->SetCell(1, r, QString());
            grid->SetCell(2, r, QString());
        }
    }
}

void TfrmToolMerge::Button4Click()
{
    // PasteMergeText returns how many sizes it took; 0 means nothing usable was on the clipboard.
    if (PasteMergeText(sg1, QGuiApplication::clipboard()->text()) == 0)
        Dialogs().InfoBox(tr("剪贴板中没有可粘贴的尺寸，请先在Excel中复制长度、宽度和数量。"));
}

void TfrmToolMerge::Button2Click()
{
    // Reads sg1 and writes the merged rows into sg2.
    MergeSizes(sg1, sg2); // a cell that is no whole number ends in the general error box
}

void TfrmToolMerge::Button3Click()
{
    // Checked before a file name is asked for, so an empty result never opens the save dialog.
    if (GridCsvLines(sg2, 3).isEmpty()) {
        Dialogs().InfoBox(tr("没有可导出的合并结果，请先按“计算”。"));
        return;
    }
    const QString path = Dialogs().SaveFileName(tr("csv(Excel文件)|*.csv"), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    try {
        GridToCsv(sg2, 3, path);
    } catch (const TMergeError& e) {
        Dialogs().InfoBox(QString::fromUtf8(e.what()));
    }
}
