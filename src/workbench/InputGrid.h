#pragma once

#include <array>
#include <functional>

#include <QTableView>
#include <QWidget>

#include "optimizer/EdgeWork.h"
#include "platform/TStringGrid.h"

class QAction;
class QComboBox;
class QToolBar;
class TGridHistory;
class TStringGridModel;
struct TConfig;

// One input grid of the main window with its toolbar: the sheet grid (sgRaw) or the
// part grid (sgEle). Cells are always open for editing; every keystroke runs the grid's
// cell rule; a floating drop-down serves the priority (sheets, column 1) or the grain
// (parts, column 5) column. It types like a spreadsheet: Enter goes down, Tab and
// Shift+Tab go along the cells that take input, Ctrl+C / Ctrl+V copy and paste blocks of
// Tab-separated text, Delete empties the selected cells, Ctrl+Z / Ctrl+Y undo and redo
// every change of the grid (the row commands too), and a right click offers the commands.
class TInputGrid : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { Sheets, Parts };
    static constexpr int Columns = 11;
    static constexpr int MaterialColumn = 9;
    static constexpr int EdgesColumn = 10; // of the part grid: "1120" (optimizer/EdgeWork.h)

    TInputGrid(Kind kind, QWidget* parent = nullptr);
    ~TInputGrid() override;

    Kind GridKind() const { return kind; }
    TStringGrid& Grid() { return grid; }
    QTableView* View() const { return view; }
    QComboBox* DropDown() const { return dropDown; }

    // Row count, header texts and column widths (-1 hides) from the configuration.
    void ApplyLayout(const TConfig& config);
    // The width that shows every visible column without scrolling sideways.
    int ContentWidth() const;
    // Columns as wide as their texts (at least as configured, at most 240 px); after a
    // paste, an import or a file opened.
    void FitColumnsToContent();

    // Ends any edit in progress and makes column 1 of the current row current, so that
    // typed text is in the grid.
    void CloseEditor();

    // The editor of the current cell changed its text (a keystroke).
    void SetEditText(int col, int row, const QString& text);

    // Pastes the clipboard at the current cell; rows that do not fit are reported.
    void Paste();
    // The grid's toolbar command "导出到Excel": a save dialog, then the grid as a workbook.
    void ExportXls();
    // A change of many cells, undone as one step.
    void Change(const QString& what, const std::function<void(TStringGrid&)>& change);
    // The selected cells (or the current one) as Tab-separated lines to the clipboard.
    void CopySelection();
    void ClearSelection();
    void MoveDown(); // the cell below becomes current
    TGridHistory& History() { return *history; }
    // More than one cell is selected.
    bool BlockSelected() const;

    // The materials of the rows, each once, in row order.
    QStringList Materials() const;
    // The material column shows when the settings say so, or while a job uses materials.
    void ShowMaterials(bool jobUsesThem);
    // The part grid's 封边 column shows while a row holds edge work.
    bool HoldsEdges() const;
    void ShowEdges(bool used);
    // What a material cell offers while it is typed into.
    void SetMaterialChoices(std::function<QStringList()> choices) { materialChoices = std::move(choices); }
    // The edge types the 封边 cells' tooltips name their codes by.
    void SetEdgeTypes(std::function<TEdgeTypes()> types);
    QStringList MaterialChoices() const { return materialChoices ? materialChoices() : QStringList(); }

signals:
    void StockPickRequested(); // 选择原材 of the sheet grid
    void ColumnsResized();     // the grid needs another width

private:
    QToolBar* BuildToolBar();
    void AddCellCommands();
    QAction* AddTool(QToolBar* bar, const char* name, const QString& hint, int icon);
    // A toolbar command that changes the grid: one step of the undo history.
    QAction* AddGridTool(QToolBar* bar, const char* name, const QString& hint, int icon,
                         std::function<void(TStringGrid&)> change);
    QRect SelectedCells() const; // columns x, rows y of the view (rows from 0)
    void CurrentCellChanged(const QModelIndex& current);
    void ShowDropDown(int col, int row);
    void DropDownChosen(int index);
    void SyncCurrentCell();
    void ApplyWidths();

    const Kind kind;
    TStringGrid grid;
    TStringGridModel* model = nullptr;
    TGridHistory* history = nullptr;
    QTableView* view = nullptr;
    QComboBox* dropDown = nullptr;
    QAction* grainYes = nullptr;
    QAction* grainNo = nullptr;
    int dropDownColumn = 0;
    std::array<int, Columns> configuredWidths{};
    int materialWidth = -1; // configured: -1 when only a job that uses materials shows them
    std::function<QStringList()> materialChoices;
};
