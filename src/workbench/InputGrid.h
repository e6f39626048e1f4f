#pragma once

#include <QTableView>
#include <QWidget>

#include "platform/TStringGrid.h"

class QAction;
class QComboBox;
class QToolBar;
class TStringGridModel;
struct TConfig;

// One input grid of the main window with its toolbar: the sheet grid (sgRaw) or the
// part grid (sgEle). Cells are always open for editing; every keystroke runs the grid's
// cell rule; a floating drop-down serves the priority (sheets, column 1) or the grain
// (parts, column 5) column.
class TInputGrid : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { Sheets, Parts };

    TInputGrid(Kind kind, QWidget* parent = nullptr);

    Kind GridKind() const { return kind; }
    TStringGrid& Grid() { return grid; }
    QTableView* View() const { return view; }
    QComboBox* DropDown() const { return dropDown; }

    // Row count, header texts and column widths (-1 hides) from the configuration.
    void ApplyLayout(const TConfig& config);

    // Ends any edit in progress and makes column 1 of the current row current, so that
    // typed text is in the grid.
    void CloseEditor();

    // The editor of the current cell changed its text (a keystroke).
    void SetEditText(int col, int row, const QString& text);

    // Pastes the clipboard at the current cell; rows that do not fit are reported.
    void Paste();

private:
    QToolBar* BuildToolBar();
    QAction* AddTool(QToolBar* bar, const char* name, const QString& hint, int icon);
    void CurrentCellChanged(const QModelIndex& current);
    void ShowDropDown(int col, int row);
    void DropDownChosen(int index);
    void SyncCurrentCell();
    void ApplyWidths();

    const Kind kind;
    TStringGrid grid;
    TStringGridModel* model = nullptr;
    QTableView* view = nullptr;
    QComboBox* dropDown = nullptr;
    QAction* grainYes = nullptr;
    QAction* grainNo = nullptr;
    int dropDownColumn = 0;
};
