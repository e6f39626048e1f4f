// The input grids type like a spreadsheet, driven by keys as a user would.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include "WindowFixture.h"
#include "store/UnitBLL.h"
#include "workbench/InputGrid.h"

namespace {

// A sheet grid laid out by the default settings: columns 2 (name), 3, 4 and 6 (count)
// take input; 1 (priority), 5 (price), 7 and 8 are hidden.
class TShownGrid
{
public:
    // With TConfig() as given, the layout is the default one described above. Showing and
    // activating the grid lets mouse clicks and key presses reach the view and its editors. Each
    // test waits on Ready() before it sends any input.
    TShownGrid() : grid(TInputGrid::Kind::Sheets)
    {
        grid.ApplyLayout(TConfig());
        grid.resize(500, 400);
        grid.show();
        grid.activateWindow();
    }

    // qWaitForWindowActive returns false if the grid window is not activated within the timeout,
    // so each test QVERIFYs this before clicking or typing.
    bool Ready() { return QTest::qWaitForWindowActive(&grid); }

    // The editor of cell (col, row), as a double click opens it.
    QLineEdit* Edit(int col, int row)
    {
        // Grid rows here are 1-based and the model's are 0-based, while columns pass through
        // unchanged: Edit(3, 1) clicks model index (0, 3). scrollTo makes sure a row below the
        // fold has an on-screen rect. The single click makes the cell current before the double
        // click opens the editor.
        QTableView* view = grid.View();
        view->setFocus();
        const QModelIndex cell = view->model()->index(row - 1, col);
        view->scrollTo(cell);
        const QPoint centre = view->visualRect(cell).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        return Editor(col, row);
    }

    // The open editor of cell (col, row), if any.
    QLineEdit* Editor(int col, int row)
    {
        // The open editor is found by where it sits, not by asking the view: any visible QLineEdit
        // in the viewport whose rectangle covers the cell's centre. Giving it focus makes Focus()
        // and key clicks reach it. A null result shows the cell is only selected.
        QTableView* view = grid.View();
        const QPoint centre = view->visualRect(view->model()->index(row - 1, col)).center();
        for (QLineEdit* editor : view->viewport()->findChildren<QLineEdit*>()) {
            if (editor->isVisible() && editor->geometry().contains(centre)) {
                editor->setFocus();
                return editor;
            }
        }
        return nullptr;
    }

    // The widget that key presses should go to after the grid has moved focus, for example into an
    // editor that typing on the view opened.
    QWidget* Focus() const { return QApplication::focusWidget(); }
    QPoint Current() const
    {
        // Maps back to grid numbering: a current model index at row 1, column 3 gives QPoint(3,
        // 2).
        const QModelIndex cell = grid.View()->currentIndex();
        return QPoint(cell.column(), cell.row() + 1);
    }
    QString Cell(int col, int row) { return grid.Grid().Cell(col, row); }
    // The first corner becomes the current cell, then ClearAndSelect replaces any earlier
    // selection with the rectangle. Select(2, 1, 4, 2) covers model rows 0-1 and columns 2-4,
    // which is six cells, none of them hidden.
    void Select(int col1, int row1, int col2, int row2)
    {
        QTableView* view = grid.View();
        view->setFocus();
        view->setCurrentIndex(view->model()->index(row1 - 1, col1));
        view->selectionModel()->select(
            QItemSelection(view->model()->index(row1 - 1, col1), view->model()->index(row2 - 1, col2)),
            QItemSelectionModel::ClearAndSelect);
    }

    TInputGrid grid;
};

} // namespace

class TestGridKeys : public QObject
{
    Q_OBJECT

private slots:
    // Each row starts an edit at `from`, presses `key` and expects the current cell at `to`.
    // Column 5 is hidden and is skipped. Tab from the last input column 6 wraps to column 2 of the
    // next row, and Backtab goes the other way. Keys and modifiers are stored as int and cast back
    // in the test.
    void enterGoesDownAndTabGoesAlongTheInputCells_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("enter") << QPoint(3, 1) << int(Qt::Key_Return) << int(Qt::NoModifier) << QPoint(3, 2);
        QTest::newRow("tab past the hidden price")
            << QPoint(4, 1) << int(Qt::Key_Tab) << int(Qt::NoModifier) << QPoint(6, 1);
        QTest::newRow("tab to the next row, past the numbers")
            << QPoint(6, 1) << int(Qt::Key_Tab) << int(Qt::NoModifier) << QPoint(2, 2);
        QTest::newRow("shift+tab back to the row before")
            << QPoint(2, 2) << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << QPoint(6, 1);
    }

    void enterGoesDownAndTabGoesAlongTheInputCells()
    {
        QFETCH(QPoint, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QPoint, to);
        TScriptedDialogs dialogs;
        TShownGrid shown;
        QVERIFY(shown.Ready());
        // A "7" is typed first, so the move must also commit the open edit. The last QCOMPARE
        // checks that the value stayed in the cell it was typed into.
        QLineEdit* editor = shown.Edit(from.x(), from.y());
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("7"));
        QTest::keyClick(editor, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(shown.Current(), to);
        QCOMPARE(shown.Cell(from.x(), from.y()), QStringLiteral("7"));
    }

    // As in a spreadsheet: a click selects, dragging and Shift+arrows extend the selection,
    // typing replaces the cell, F2 and a double click edit it in place.
    void selectingAndEditingLikeASpreadsheet()
    {
        TScriptedDialogs dialogs;
        TShownGrid shown;
        QVERIFY(shown.Ready());
        QTableView* view = shown.grid.View();
        // The name cell is filled first, so the typing below can show that it replaces this text
        // rather than appending to it.
        shown.grid.Grid().SetCell(2, 1, QStringLiteral("白玻"));
        const auto centre = [view](int col, int row) {
            return view->visualRect(view->model()->index(row - 1, col)).center();
        };
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre(2, 1));
        QCOMPARE(shown.Current(), QPoint(2, 1));
        QVERIFY(!shown.Editor(2, 1)); // selected, not opened
        // Dragging from (2, 1) to (4, 3) selects 3 columns by 3 rows, which gives 9 indexes.
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre(2, 1));
        QTest::mouseMove(view->viewport(), centre(4, 3));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre(4, 3));
        QCOMPARE(view->selectionModel()->selectedIndexes().size(), 9);
        // The click shrinks the selection back to one cell. Shift+Down and Shift+Right then grow
        // it to 2 by 2, which gives 4 indexes.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre(2, 1));
        QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(view->selectionModel()->selectedIndexes().size(), 4);
        QVERIFY(shown.grid.BlockSelected());

        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre(2, 1));
        // The "G" typed on the view opens an editor in place of the old text. The "4" goes to
        // Focus(), which is now that editor, so the cell reads "G4" even before Return commits it.
        QTest::keyClicks(view, QStringLiteral("G"));
        QTest::keyClicks(shown.Focus(), QStringLiteral("4"));
        QCOMPARE(shown.Cell(2, 1), QStringLiteral("G4")); // typing replaced the cell
        QTest::keyClick(shown.Focus(), Qt::Key_Return);
        QCOMPARE(shown.Current(), QPoint(2, 2));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre(2, 1));
        QTest::keyClick(view, Qt::Key_F2);
        QLineEdit* editor = shown.Editor(2, 1);
        QVERIFY(editor);
        // F2 opens the editor with the existing text. End puts the cursor after it, so the "8"
        // appends and gives "G48".
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, QStringLiteral("8"));
        QCOMPARE(shown.Cell(2, 1), QStringLiteral("G48")); // F2 edits in place
    }

    void blocksPasteCopyAndDelete()
    {
        TScriptedDialogs dialogs;
        TShownGrid shown;
        QVERIFY(shown.Ready());
        QLineEdit* editor = shown.Edit(2, 1);
        QVERIFY(editor);
        // Tabs split fields and CRLF splits rows. Pasted at (2, 1), the 2 by 3 block fills columns
        // 2-4 of rows 1-2, so cell (4, 2) gets "915".
        QGuiApplication::clipboard()->setText(QStringLiteral("板A\t2440\t1220\r\n板B\t1830\t915\r\n"));
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE((QStringList{shown.Cell(2, 1), shown.Cell(3, 1), shown.Cell(4, 2)}),
                 (QStringList{QStringLiteral("板A"), QStringLiteral("2440"), QStringLiteral("915")}));

        shown.Select(2, 1, 4, 2);
        // Copying the same block must give back the exact clipboard text, including the trailing
        // CRLF after the last row.
        QTest::keyClick(shown.Focus(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("板A\t2440\t1220\r\n板B\t1830\t915\r\n"));

        // Only columns 3-4 are cleared, so the name in column 2 must survive the Delete.
        shown.Select(3, 1, 4, 2);
        QTest::keyClick(shown.Focus(), Qt::Key_Delete);
        QCOMPARE((QStringList{shown.Cell(2, 1), shown.Cell(3, 1), shown.Cell(4, 2)}),
                 (QStringList{QStringLiteral("板A"), QString(), QString()}));

        // a single cell's text is the editor's: a paste of plain text goes into it
        QGuiApplication::clipboard()->setText(QStringLiteral("12"));
        editor = shown.Edit(3, 3);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(shown.Cell(3, 3), QStringLiteral("12"));
    }

    void undoAndRedoEveryChange()
    {
        TScriptedDialogs dialogs;
        TShownGrid shown;
        QVERIFY(shown.Ready());
        QLineEdit* editor = shown.Edit(3, 1);
        // This one undo step also holds the count that the cell rule wrote into column 6. A single
        // Ctrl+Z below clears both cells.
        QTest::keyClicks(editor, QStringLiteral("2440")); // one step, with the count the rule put in
        QCOMPARE(shown.Cell(6, 1), QStringLiteral("9999999"));
        editor = shown.Edit(3, 2);
        QTest::keyClicks(editor, QStringLiteral("1830"));
        // tlRawInsert inserts above the current row 2, so the "1830" moves down to row 3.
        shown.grid.findChild<QAction*>(QStringLiteral("tlRawInsert"))->trigger(); // above row 2
        QCOMPARE(shown.Cell(3, 3), QStringLiteral("1830"));

        // Each Ctrl+Z undoes one step, newest first: the insert, then the typing in row 2, then
        // the typing in row 1. The Ctrl+Y then redoes row 1 with its count.
        QTest::keyClick(shown.Focus(), Qt::Key_Z, Qt::ControlModifier); // the insert
        QCOMPARE(shown.Cell(3, 2), QStringLiteral("1830"));
        QTest::keyClick(shown.Focus(), Qt::Key_Z, Qt::ControlModifier); // the typing in row 2
        QCOMPARE(shown.Cell(3, 2), QString());
        QCOMPARE(shown.Cell(6, 2), QString());
        QTest::keyClick(shown.Focus(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shown.Cell(3, 1), QString());
        QCOMPARE(shown.Cell(6, 1), QString());
        QTest::keyClick(shown.Focus(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(shown.Cell(3, 1), QStringLiteral("2440"));
        QCOMPARE(shown.Cell(6, 1), QStringLiteral("9999999"));
    }

    void rightClickOffersTheCommands()
    {
        // The grid is not shown here, because only the action list and the menu policy are read.
        TShownGrid shown;
        QStringList captions;
        // With ActionsContextMenu the view's actions() list is the right-click menu. Separators
        // are skipped because their text is empty, and each command caption must be found among
        // the rest.
        for (const QAction* action : shown.grid.View()->actions()) {
            if (!action->isSeparator())
                captions << action->text();
        }
        QCOMPARE(shown.grid.View()->contextMenuPolicy(), Qt::ActionsContextMenu);
        for (const QString& command :
             {QStringLiteral("撤销"), QStringLiteral("重做"), QStringLiteral("复制"), QStringLiteral("粘贴"),
              QStringLiteral("清除所选单元格"), QStringLiteral("插入一行"), QStringLiteral("删除选定行")})
            QVERIFY2(captions.contains(command), qPrintable(command));
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn, feeding rows from the
// matching _data slot. The .moc include is needed because the Q_OBJECT class is declared in this
// .cpp.
QTEST_MAIN(TestGridKeys)
#include "tst_gridkeys.moc"
