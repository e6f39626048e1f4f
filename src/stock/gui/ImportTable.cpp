/*
 * A dialog that reads every worksheet of a chosen workbook and previews one of them, with a
 * chooser above each of the first Columns columns. Choosing a file fills `sheets` and the sheet
 * list. A change of sheet or of the header tick runs ShowSheet, which calls the hooks SheetChosen,
 * Preview and GuessChoices and refills the grid. The grid always ends in one empty row, which
 * GridRows skips and the delete action keeps. The choosers sit in a strip of their own and are
 * moved over their columns whenever the grid or its columns are resized or scrolled.
 */
#include "stock/gui/ImportTable.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/TDialogs.h"

TfrmImportTable::TfrmImportTable(QWidget* parent, const QString& title, const QString& fileFilter)
    : QDialog(parent), fileFilter(fileFilter)
{
    setWindowTitle(title);
    resize(900, 520);
    txtPath = new QLineEdit;
    txtPath->setObjectName(QStringLiteral("txtPath"));
    txtPath->setReadOnly(true);
    auto* btnView = new QPushButton(tr("浏览.."));
    btnView->setObjectName(QStringLiteral("btnView"));
    connect(btnView, &QPushButton::clicked, this, &TfrmImportTable::btnViewClick);
    cbSheet = new QComboBox;
    cbSheet->setObjectName(QStringLiteral("cbSheet"));
    // Clearing or filling the list emits this signal, so btnViewClick blocks it while refilling
    // and calls ShowSheet once the list is complete.
    connect(cbSheet, &QComboBox::currentIndexChanged, this, &TfrmImportTable::ShowSheet);
    CheckBox1 = new QCheckBox(tr("去掉Excel标题头"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    // Toggling re-shows the sheet, with its first row either skipped or kept, and guesses the
    // choices again.
    connect(CheckBox1, &QCheckBox::toggled, this, &TfrmImportTable::ShowSheet);

    // One row to start with: the empty last row the grid always keeps.
    sgData = new QTableWidget(1, Columns);
    sgData->setObjectName(QStringLiteral("sgData"));
    // The choosers above stand in for the column titles.
    sgData->horizontalHeader()->hide();
    sgData->setToolTip(tr("鼠标右击，快捷菜单"));
    sgData->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* deleteRow = new QAction(tr("删除该行"), sgData);
    deleteRow->setObjectName(QStringLiteral("mnuDeleteRow"));
    connect(deleteRow, &QAction::triggered, this, [this] {
        // Only a current row before the last one can be removed.
        if (sgData->currentRow() >= 0 && sgData->currentRow() < sgData->rowCount() - 1)
            sgData->removeRow(sgData->currentRow()); // the empty last row stays
    });
    sgData->addAction(deleteRow);

    chooserRow = new QWidget;
    // The choosers have no layout inside the strip; AlignChoosers gives each one its geometry.
    for (int c = 0; c < Columns; ++c) {
        auto* chooser = new QComboBox(chooserRow);
        chooser->setObjectName(QStringLiteral("cbCol%1").arg(c + 1));
        cbCol << chooser;
    }
    // The strip is only as tall as one chooser, so the vertical layout gives it no extra room.
    chooserRow->setFixedHeight(cbCol.first()->sizeHint().height());
    sgData->horizontalHeader()->setMinimumSectionSize(60);
    connect(sgData->horizontalHeader(), &QHeaderView::sectionResized, this, &TfrmImportTable::AlignChoosers);
    connect(sgData->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TfrmImportTable::AlignChoosers);
    // The vertical header is watched as well, because a change in its width moves where the cells
    // start.
    sgData->installEventFilter(this);
    sgData->verticalHeader()->installEventFilter(this);

    top = new QGridLayout;
    top->addWidget(new QLabel(tr("Excel文件：")), 0, 0);
    top->addWidget(txtPath, 0, 1);
    top->addWidget(btnView, 0, 2);
    top->addWidget(CheckBox1, 0, 3);
    top->addWidget(new QLabel(tr("工作表：")), 2, 0);
    top->addWidget(cbSheet, 2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(chooserRow);
    layout->addWidget(sgData, 1);
}

bool TfrmImportTable::eventFilter(QObject* watched, QEvent* event)
{
    // Realigns on any event that can move or resize the viewport, then passes the event on
    // unchanged.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
        event->type() == QEvent::LayoutRequest)
        AlignChoosers();
    return QDialog::eventFilter(watched, event);
}

void TfrmImportTable::AlignChoosers()
{
    // where the table's cells are seen, in the row of choosers
    const int left =
        sgData->viewport()->mapTo(this, QPoint(0, 0)).x() - chooserRow->mapTo(this, QPoint(0, 0)).x();
    // The left edge is the viewport's x minus the strip's x, both in dialog coordinates. For
    // example, a viewport at 45 and a strip at 9 give left = 36; a viewport 500 wide then gives
    // right = 536.
    const int right = left + sgData->viewport()->width();
    for (int c = 0; c < cbCol.size(); ++c) {
        // A column scrolled past on the left has a negative viewport position, which puts x before
        // left.
        const int x = left + sgData->columnViewportPosition(c);
        // A column that runs past the right edge gets a chooser cut to the part in sight. With
        // right = 536, a 100-wide column at x = 480 gets width 56.
        const int width = std::min(sgData->columnWidth(c), right - x);
        cbCol[c]->setGeometry(x, 0, width, chooserRow->height());
        cbCol[c]->setVisible(x >= left && width > 0); // a column scrolled out of sight hides its chooser
    }
}

void TfrmImportTable::SetChoices(const QStringList& captions)
{
    for (QComboBox* chooser : std::as_const(cbCol)) {
        // Refilling without signals; every chooser ends on its first item.
        const QSignalBlocker blocker(chooser);
        chooser->clear();
        chooser->addItems(captions);
        chooser->setCurrentIndex(0);
    }
}

void TfrmImportTable::btnViewClick()
{
    // An empty name means the choice was cancelled, and the dialog is left as it was.
    const QString fileName = Dialogs().OpenFileName(fileFilter, QStringLiteral("xls"));
    if (fileName.isEmpty())
        return;
    // The old sheets, the list and the grid are cleared before reading, so a failed read leaves an
    // empty dialog that shows the new path.
    sheets.clear();
    {
        const QSignalBlocker blocker(cbSheet);
        cbSheet->clear();
    }
    sgData->clearContents();
    sgData->setRowCount(1);
    txtPath->setText(QDir::toNativeSeparators(fileName));
    try {
        sheets = ReadWorkbook(fileName);
    } catch (const TWorkbookError& e) {
        Dialogs().InfoBox(tr("数据导入失败！请检查数据格式是否正确？\n") + QString::fromUtf8(e.what()));
        return;
    }
    {
        const QSignalBlocker blocker(cbSheet);
        for (const TWorksheetTexts& sheet : std::as_const(sheets))
            cbSheet->addItem(sheet.name);
    }
    // Called directly because the list was filled with signals blocked; the first sheet, if any,
    // is now current.
    ShowSheet();
}

void TfrmImportTable::ShowSheet()
{
    const int index = cbSheet->currentIndex();
    // Guards against the -1 index of an empty list.
    if (index < 0 || index >= sheets.size())
        return;
    const TWorksheetTexts& sheet = sheets[index];
    // The subclass learns of the sheet before its preview is built.
    SheetChosen(sheet);
    QList<int> rowNumbers;
    const TSheetTexts rows = Preview(sheet.rows, CheckBox1->isChecked(), rowNumbers);
    sgData->clearContents();
    ShowRows(rows, rowNumbers);
    // The grid is refilled, down to its lone empty row, before an empty sheet is reported.
    if (rows.isEmpty()) {
        Dialogs().InfoBox(tr("工作簿中没有数据：%1").arg(sheet.name));
        return;
    }
    // Guesses are made from the worksheet's first row, and only when that row is taken as a
    // header; otherwise the choosers keep their items.
    const QList<int> guessed = CheckBox1->isChecked() ? GuessChoices(sheet.rows.value(0)) : QList<int>();
    for (int c = 0; c < guessed.size() && c < cbCol.size(); ++c)
        cbCol[c]->setCurrentIndex(guessed[c]);
}

TSheetTexts TfrmImportTable::Preview(const TSheetTexts& rows, bool skipHeader, QList<int>& rowNumbers) const
{
    TSheetTexts shown;
    // Starting at 1 skips the header. Rows whose cells are all blank are dropped, and kept rows
    // are cut to Columns cells. Index 3 kept is numbered 4.
    for (qsizetype r = skipHeader ? 1 : 0; r < rows.size(); ++r) {
        if (std::any_of(rows[r].begin(), rows[r].end(),
                        [](const QString& c) { return !c.trimmed().isEmpty(); })) {
            shown << rows[r].mid(0, Columns);
            rowNumbers << static_cast<int>(r + 1);
        }
    }
    return shown;
}

void TfrmImportTable::ShowRows(const TSheetTexts& rows, const QList<int>& rowNumbers)
{
    sgData->setRowCount(static_cast<int>(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r) {
        // beside each row its number in the worksheet, as the messages name it
        sgData->setVerticalHeaderItem(r, new QTableWidgetItem(QString::number(rowNumbers.value(r, r + 1))));
        for (int c = 0; c < Columns; ++c)
            sgData->setItem(r, c, new QTableWidgetItem(rows[r].value(c)));
    }
    // The extra last row gets a blank header, which GridRows reads back as no number.
    sgData->setVerticalHeaderItem(static_cast<int>(rows.size()), new QTableWidgetItem(QString()));
}

TSheetTexts TfrmImportTable::GridRows(QList<int>* rowNumbers) const
{
    TSheetTexts rows;
    // `r + 1 < rowCount` leaves out the last, empty row.
    for (int r = 0; r + 1 < sgData->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < Columns; ++c) {
            const QTableWidgetItem* cell = sgData->item(r, c);
            row << (cell ? cell->text() : QString());
        }
        rows << row;
        if (rowNumbers) {
            const QTableWidgetItem* number = sgData->verticalHeaderItem(r);
            // A missing or blank header falls back to the grid position counted from 1.
            rowNumbers->append(number && !number->text().isEmpty() ? number->text().toInt() : r + 1);
        }
    }
    return rows;
}

QList<int> TfrmImportTable::Choices() const
{
    QList<int> choices;
    // One index per chooser, in column order; an empty chooser gives -1.
    for (const QComboBox* chooser : cbCol)
        choices << chooser->currentIndex();
    return choices;
}

QString TfrmImportTable::SheetName() const
{
    return cbSheet->currentText();
}
