/*
 * Shows stock movements in a table, filtered by a material text and a date range, and writes the
 * rows on screen to a workbook. The constructor builds the filter widgets, wires every change of
 * the text or of either date to Refresh, and then calls Refresh once, so the table is filled
 * before the dialog shows. Refresh keeps the fetched rows in shown. ExportClick saves exactly
 * those rows, so an export matches the table as last refreshed rather than running a new query.
 */
#include "stock/gui/UnitLedger.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/NumberText.h"
#include "platform/TDialogs.h"
#include "spreadsheet/Workbook.h"

TfrmLedger::TfrmLedger(const QString& item, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLedger"));
    setWindowTitle(tr("库存流水"));
    resize(900, 520);
    txtItem = new QLineEdit(item);
    txtItem->setObjectName(QStringLiteral("txtItem"));
    txtItem->setPlaceholderText(tr("全部物料"));
    // The default range runs from 30 days before today up to today, and both ends go to LedgerRows
    // as QDate values.
    dtFrom = new QDateEdit(QDate::currentDate().addDays(-30));
    dtFrom->setObjectName(QStringLiteral("dtFrom"));
    dtTo = new QDateEdit(QDate::currentDate());
    dtTo->setObjectName(QStringLiteral("dtTo"));
    for (QDateEdit* date : {dtFrom, dtTo}) {
        date->setCalendarPopup(true);
        date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        // Each date change and each keystroke in txtItem reruns the whole query.
        connect(date, &QDateEdit::dateChanged, this, &TfrmLedger::Refresh);
    }
    connect(txtItem, &QLineEdit::textChanged, this, &TfrmLedger::Refresh);
    auto* exportButton = new QPushButton(tr("导出"));
    exportButton->setObjectName(QStringLiteral("btnExport"));
    connect(exportButton, &QPushButton::clicked, this, &TfrmLedger::ExportClick);

    // Eight columns, matching the eight cells Refresh builds for each row.
    lstLedger = new QTableWidget(0, 8);
    lstLedger->setObjectName(QStringLiteral("lstLedger"));
    lstLedger->setHorizontalHeaderLabels({tr("时间"), tr("工作站"), tr("用户"), tr("物料"), tr("变动前"),
                                          tr("变动后"), tr("变动"), tr("原因")});
    lstLedger->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstLedger->verticalHeader()->hide();
    lstLedger->horizontalHeader()->setStretchLastSection(true);

    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(tr("物料：")));
    filter->addWidget(txtItem, 1);
    filter->addWidget(new QLabel(tr("日期：")));
    filter->addWidget(dtFrom);
    filter->addWidget(new QLabel(QStringLiteral("—")));
    filter->addWidget(dtTo);
    filter->addWidget(exportButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filter);
    layout->addWidget(lstLedger, 1);
    Refresh();
}

void TfrmLedger::Refresh()
{
    try {
        shown = LedgerRows(txtItem->text(), dtFrom->date(), dtTo->date());
    } catch (const TDataError& e) {
        shown.clear();
        Dialogs().ErrorBox(QString::fromUtf8(e.what()));
    }
    lstLedger->setRowCount(static_cast<int>(shown.size()));
    // Numbers are written with the locale's decimal point through GeneralText.
    const auto number = [](double value) { return GeneralText(value, LocaleDecimalPoint()); };
    for (int r = 0; r < shown.size(); ++r) {
        const TLedgerRow& row = shown[r];
        // The change column is after minus before; for example, before 10 and after 7 shows -3.
        const QStringList cells{row.at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                row.station,
                                row.user,
                                row.item,
                                number(row.before),
                                number(row.after),
                                number(row.after - row.before),
                                row.reason};
        for (int c = 0; c < cells.size(); ++c)
            lstLedger->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    // Column widths are fitted to the new contents on each refresh.
    lstLedger->resizeColumnsToContents();
}

void TfrmLedger::ExportClick()
{
    const QString fileName = Dialogs().SaveFileName(WorkbookFilter(tr("Excel文件|*.xls")),
                                                    QStringLiteral("xls"), QString(), tr("库存流水.xls"));
    // An empty name means the save dialog was cancelled.
    if (fileName.isEmpty())
        return;
    try {
        SaveWorkbook(LedgerSheet(shown), fileName);
    } catch (const TWorkbookError& e) {
        Dialogs().ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    Dialogs().InfoBox(tr("导出完毕!"));
}
