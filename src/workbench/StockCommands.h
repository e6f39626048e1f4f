#pragma once

#include <QObject>

#include "labels/LabelData.h"
#include "workbench/JobState.h"

class TInputGrid;

// The material stock from the workbench: the catalogue window, sheets picked from stock
// into the sheet grid, and the accepted scheme posted back (sheets taken off, offcuts
// booked). A scheme posted before in this run is posted again only when the user says so
// knowing it.
class TStockCommands : public QObject
{
    Q_OBJECT

public:
    TStockCommands(TJobState& job, TInputGrid& sheets, QWidget* window);

    void N11Click();         // 原材库存
    void N17Click();         // 冲减库存
    void N21Click();         // 余料入库: the offcuts listed to book, then their labels
    void ToolButton2Click(); // 选择原材

    // The stock rows the offcuts were booked into in this run; none when not booked.
    QList<TBookedOffcut> BookedOffcuts(const TBinSizeArr& offcuts) const;

private:
    QString JobName() const; // the job's file as the stock ledger names it

    const TJobState& job;
    TInputGrid& sheets;
    QWidget* window;
    QList<TD2RSchame> deducted;
    struct TBooking
    {
        TBinSizeArr offcuts;
        QStringList stockIDs; // the rows that took them
        QStringList places;
    };
    QList<TBooking> booked;
};
