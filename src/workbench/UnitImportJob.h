#pragma once

#include "projectfile/JobTable.h"
#include "stock/gui/ImportTable.h"

class QComboBox;

// 导入: a part list or a sheet list from a workbook or a text table, each column told what
// it holds (guessed from the header row, else as the last import of that list had it).
class TfrmImportJob : public TfrmImportTable
{
    Q_OBJECT

public:
    explicit TfrmImportJob(QWidget* parent);

    void btnOKClick(); // 导入

    QComboBox* cbKind = nullptr; // 导入到: 下料尺寸 / 原材尺寸

    // What was read, once accepted.
    TJobListKind Kind() const;
    const TJobTable& Result() const { return result; }

protected:
    QList<int> GuessChoices(const QStringList& header) const override;
    void SheetChosen(const TWorksheetTexts& sheet) override;

private:
    void KindChanged();
    QList<TJobField> Fields() const;

    TJobTable result;
};
