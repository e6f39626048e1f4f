#pragma once

#include <QAbstractTableModel>
#include <QStringList>

// A flat tree list: rows of text cells under column captions, some columns hidden, the
// header shown or not; each cell is its own tooltip. A QTreeView shows it; the result
// operations fill it.
class TTreeList : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TTreeList(const QStringList& captions, QObject* parent = nullptr);

    void Clear();
    void AddRow(const QStringList& cells);
    void InsertRow(int row, const QStringList& cells);
    QString Cell(int row, int col) const;
    QStringList Row(int row) const { return rows.value(row); }
    int RowCount() const { return static_cast<int>(rows.size()); }
    int ColumnCount() const { return static_cast<int>(captions.size()); }
    QString Caption(int col) const { return captions.value(col); }

    void SetColumnHidden(int col, bool hidden);
    bool IsColumnHidden(int col) const { return hiddenColumns.contains(col); }
    void SetHeaderVisible(bool visible) { headerVisible = visible; }
    bool HeaderVisible() const { return headerVisible; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList captions;
    QList<QStringList> rows;
    QList<int> hiddenColumns;
    bool headerVisible = true;
};

// The three result lists of the main window, with their captions and columns.
TTreeList* MakeResultTree(QObject* parent = nullptr); // six columns, header hidden
TTreeList* MakeBinTree(QObject* parent = nullptr);    // column 4 (material key) hidden
TTreeList* MakeNoCutTree(QObject* parent = nullptr);
