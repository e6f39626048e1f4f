#pragma once

#include <QDialog>

#include "stock/StockLedger.h"

class QDateEdit;
class QLineEdit;
class QTableWidget;

// 库存流水: the stock's movements, filtered by material and dates, and as a workbook.
class TfrmLedger : public QDialog
{
    Q_OBJECT

public:
    // item: the material to show at first (every one when empty); the last 30 days.
    TfrmLedger(const QString& item, QWidget* parent);

    void Refresh();     // the movements the filter asks for
    void ExportClick(); // 导出: a save dialog, then the rows shown as a workbook

    QLineEdit* txtItem = nullptr;
    QDateEdit* dtFrom = nullptr;
    QDateEdit* dtTo = nullptr;
    QTableWidget* lstLedger = nullptr;

private:
    QList<TLedgerRow> shown;
};
