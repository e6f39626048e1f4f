/*
 * Keeps rows of text cells under fixed captions as a Qt table model that the result lists fill
 * through Clear, AddRow and InsertRow and read through Row and Cell. Each change is wrapped in the
 * model's reset or insert notifications, so an attached view stays in step. Hidden columns and
 * header visibility are only stored for the view to read, and the model still reports every
 * column. Three factory functions build the main window's lists with their captions.
 */
#include "results/TreeList.h"

#include <QCoreApplication>

TTreeList::TTreeList(const QStringList& captions, QObject* parent)
    : QAbstractTableModel(parent), captions(captions)
{}

void TTreeList::Clear()
{
    // An empty list returns early, which spares attached views a needless reset.
    if (rows.isEmpty())
        return;
    beginResetModel();
    rows.clear();
    endResetModel();
}

void TTreeList::AddRow(const QStringList& cells)
{
    InsertRow(RowCount(), cells);
}

// Rows shorter than the captions are padded with empty strings. Longer rows are kept, but
// columnCount counts only the captions, so their extra cells are not shown. row must lie in
// 0..RowCount.
void TTreeList::InsertRow(int row, const QStringList& cells)
{
    beginInsertRows(QModelIndex(), row, row);
    QStringList padded = cells;
    while (padded.size() < captions.size())
        padded.append(QString());
    rows.insert(row, padded);
    endInsertRows();
}

QString TTreeList::Cell(int row, int col) const
{
    // value() yields an empty string for a row or column out of range.
    return rows.value(row).value(col);
}

void TTreeList::SetColumnHidden(int col, bool hidden)
{
    // Removing before appending keeps each column in the list at most once, however often it is
    // hidden.
    hiddenColumns.removeAll(col);
    if (hidden)
        hiddenColumns.append(col);
}

int TTreeList::rowCount(const QModelIndex& parent) const
{
    // Valid indexes have no children, so views see a flat list.
    return parent.isValid() ? 0 : RowCount();
}

int TTreeList::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount();
}

QVariant TTreeList::data(const QModelIndex& index, int role) const
{
    // The tooltip role returns the same text as the display role.
    if ((role != Qt::DisplayRole && role != Qt::ToolTipRole) || !index.isValid())
        return QVariant();
    return Cell(index.row(), index.column()); // the tip shows a text the column cuts off
}

QVariant TTreeList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QVariant();
    // Caption yields an empty string for a section past the captions.
    return Caption(section);
}

TTreeList* MakeResultTree(QObject* parent)
{
    auto* tree = new TTreeList({QCoreApplication::translate("TreeList", "下料总长"),
                                QCoreApplication::translate("TreeList", "切割总长"),
                                QCoreApplication::translate("TreeList", "下料数量"),
                                QCoreApplication::translate("TreeList", "切割数量"),
                                QCoreApplication::translate("TreeList", "原材用量"),
                                QCoreApplication::translate("TreeList", "利用率")},
                               parent);
    tree->SetHeaderVisible(false);
    return tree;
}

TTreeList* MakeBinTree(QObject* parent)
{
    auto* tree = new TTreeList({QCoreApplication::translate("TreeList", "原材名称"),
                                QCoreApplication::translate("TreeList", "长"),
                                QCoreApplication::translate("TreeList", "宽"),
                                QCoreApplication::translate("TreeList", "数量"), QStringLiteral("rawDbID")},
                               parent);
    // Column 4 holds the rawDbID that OutBinSize writes as the fifth cell.
    tree->SetColumnHidden(4, true);
    return tree;
}

TTreeList* MakeNoCutTree(QObject* parent)
{
    return new TTreeList({QCoreApplication::translate("TreeList", "零件名称"),
                          QCoreApplication::translate("TreeList", "长(mm)"),
                          QCoreApplication::translate("TreeList", "宽(mm)"),
                          QCoreApplication::translate("TreeList", "数量")},
                         parent);
}
