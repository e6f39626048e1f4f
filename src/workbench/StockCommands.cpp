/*
 * Runs the workbench's stock commands against the job's accepted scheme. N17Click gathers the
 * scheme's stock uses, checks them for shortfalls, asks for confirmation and calls DeductStock; it
 * then records the scheme in `deducted`, which only changes the wording of a later confirmation.
 * N21Click lists the offcuts in TfrmBookOffcuts, books them with BookSchemeOffcuts and stores the
 * returned stock IDs and places in `booked`. BookedOffcuts reads `booked` back, both for the
 * repeat warning and for label printing. ToolButton2Click writes the sheets ticked in a stock
 * picker into the sheet grid through the input grid's Change.
 */
#include "workbench/StockCommands.h"

#include "labels/gui/UnitLabelPrint.h"
#include "platform/TDialogs.h"
#include "stock/StockPosting.h"
#include "stock/gui/UnitBookOffcuts.h"
#include "stock/gui/UnitWuLiao.h"
#include <QCheckBox>
#include <QFileInfo>

#include "stock/gui/UnitYLSel.h"
#include "workbench/InputGrid.h"

TStockCommands::TStockCommands(TJobState& job, TInputGrid& sheets, QWidget* window)
    : QObject(window), job(job), sheets(sheets), window(window)
{}

void TStockCommands::N11Click()
{
    TfrmWuLiao(window).exec();
}

void TStockCommands::N17Click()
{
    // An empty scheme returns before StockUses is called, so nothing is read from stock.
    if (job.Schame.isEmpty()) {
        Dialogs().InfoBox(tr("当前没有切割方案，没有可冲减的库存。"));
        return;
    }
    const QList<TStockUse> uses = StockUses(job.Schame);
    if (uses.isEmpty()) {
        Dialogs().InfoBox(tr("方案所用的原材都不是从库存中选择的，没有可冲减的库存。"));
        return;
    }
    // `again` is fixed before any question is asked. It only picks the confirmation wording, and
    // that wording is shown only when there is no shortfall.
    const bool again = deducted.contains(job.Schame);
    const QStringList shortfalls = StockShortfalls(uses);
    if (!shortfalls.isEmpty()) {
        const QString question =
            tr("库存不足：\n%1\n仍要冲减吗？冲减后库存将小于零。").arg(shortfalls.join(QLatin1Char('\n')));
        // Only an explicit Yes goes on; every other answer returns with the stock untouched.
        if (Dialogs().QuestionBox(question, false, TDialogs::TAnswer::No) != TDialogs::TAnswer::Yes)
            return;
    } else if (!TsysData::ConfirmBox(again ? tr("这个方案在本次运行中已冲减过库存！\n确定要再次冲减库存吗？")
                                           : tr("确定要冲减库存吗？"))) {
        return;
    }
    try {
        // The third argument is true exactly when shortfalls were found and the user accepted
        // them, which lets the deduction take stock below zero.
        DeductStock(uses, tr("冲减库存：%1").arg(JobName()), !shortfalls.isEmpty());
    } catch (const TDataError& e) {
        Dialogs().ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    // Schemes are compared by value, and one entry per equal scheme is kept.
    if (!again)
        deducted << job.Schame;
    TsysData::InfoBox(tr("库存冲减完毕！请勿重复操作！"));
}

void TStockCommands::N21Click()
{
    const TBinSizeArr& offcuts = job.SchRslt.BinSizeArr;
    // Both empty cases share one message box, and the empty scheme is checked first.
    if (job.Schame.isEmpty() || offcuts.isEmpty()) {
        Dialogs().InfoBox(job.Schame.isEmpty() ? tr("当前没有切割方案，没有可入库的余料。")
                                               : tr("当前方案没有可入库的余料。"));
        return;
    }
    // The dialog is built before it is shown, so that HasRows can tell whether any offcut was cut
    // from a stock sheet.
    TfrmBookOffcuts list(offcuts, window);
    if (!list.HasRows()) {
        Dialogs().InfoBox(tr("当前方案的余料都不是从库存原材切出的，没有可入库的余料。"));
        return;
    }
    // BookedOffcuts is non-empty only when an earlier booking of equal offcuts got at least one
    // stock ID. The warning therefore comes before the dialog opens.
    if (!BookedOffcuts(offcuts).isEmpty() &&
        !TsysData::ConfirmBox(tr("这些余料在本次运行中已入库！\n确定要再次将余料入库吗？")))
        return;
    if (list.exec() != QDialog::Accepted)
        return;
    const QList<TOffcutBooking> bookings = list.Bookings();
    QStringList stockIDs;
    try {
        // `stockIDs` lines up with `offcuts` by index. An empty ID means that offcut got no stock
        // row.
        stockIDs = BookSchemeOffcuts(offcuts, bookings, tr("余料入库：%1").arg(JobName()));
    } catch (const TDataError& e) {
        Dialogs().ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    QStringList places;
    qint64 pieces = 0;
    // value() yields empty strings where `bookings` or `stockIDs` are shorter, so `places` stays
    // aligned with `offcuts`. Pieces count only booked offcuts, weighted by their count. For
    // example, counts 2 and 3 with IDs "A" and "" give 2.
    for (qsizetype i = 0; i < offcuts.size(); ++i) {
        places << bookings.value(i).place;
        if (!stockIDs.value(i).isEmpty())
            pieces += offcuts[i].count;
    }
    // Any earlier entry for equal offcuts is replaced, so BookedOffcuts returns only the rows of
    // this latest booking.
    booked.removeIf([&](const TBooking& entry) { return entry.offcuts == offcuts; });
    booked.append({offcuts, stockIDs, places});
    TsysData::InfoBox(tr("余料入库完毕！请勿重复操作！"));
    // Labels are offered only when something was booked, and BookedOffcuts(offcuts) now yields
    // exactly the rows just booked.
    if (pieces > 0 && TsysData::ConfirmBox(tr("打印刚入库的 %1 块余料的标签吗？").arg(pieces)))
        TfrmLabelPrint(window, job.Schame, job.eleArr, job.SchamePrm.Bin, BookedOffcuts(offcuts), true)
            .exec();
}

QString TStockCommands::JobName() const
{
    return job.curFileName.isEmpty() ? tr("未保存的方案") : QFileInfo(job.curFileName).fileName();
}

QList<TBookedOffcut> TStockCommands::BookedOffcuts(const TBinSizeArr& offcuts) const
{
    QList<TBookedOffcut> rows;
    for (const TBooking& entry : booked) {
        if (entry.offcuts != offcuts)
            continue;
        // The loop is bounded by both lists, and rows are made only for offcuts that got a stock
        // ID; `places` is read with value() because it may be shorter.
        for (qsizetype i = 0; i < entry.offcuts.size() && i < entry.stockIDs.size(); ++i) {
            if (!entry.stockIDs[i].isEmpty())
                rows.append({entry.offcuts[i].rawDbID, entry.offcuts[i].length, entry.offcuts[i].width,
                             entry.stockIDs[i], entry.places.value(i)});
        }
    }
    return rows;
}

void TStockCommands::ToolButton2Click()
{
    TfrmYLSel picker(window);
    picker.exec();
    if (!picker.isOk)
        return;
    const QList<TStockItem> ticked = picker.Ticked();
    int dropped = 0;
    sheets.Change(tr("选择原材"), [&](TStringGrid& grid) {
        // Filling starts at the grid's current row but never above row 1. The returned count is
        // the number of materials that did not fit.
        dropped = FillSheetGrid(grid, std::max(grid.Row(), 1), ticked, picker.chkOffcutsFirst->isChecked());
    });
    if (dropped > 0)
        Dialogs().InfoBox(tr("有 %1 种原料超出表格，未能填入。\n"
                             "请在“参数设置”的“设置数据表格”中增加表格行数。")
                              .arg(dropped));
}
