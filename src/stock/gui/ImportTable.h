#pragma once

#include <QDialog>

#include "spreadsheet/WorkbookReader.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QTableWidget;

// The preview-and-map dialog of an import from a workbook: the file (浏览..), its
// worksheet, whether its first row is a header, a chooser above each column telling what
// the column holds, and the rows as they will be taken (editable; a row can be deleted).
// The imports derive from it: what the choosers offer, how a header is guessed, the rows
// the preview shows, and what 开始导入 does.
class TfrmImportTable : public QDialog
{
    Q_OBJECT

public:
    static constexpr int Columns = 10; // the workbook columns read and offered a chooser

    TfrmImportTable(QWidget* parent, const QString& title, const QString& fileFilter);

    void btnViewClick(); // 浏览..

    QLineEdit* txtPath = nullptr;
    QComboBox* cbSheet = nullptr;
    QCheckBox* CheckBox1 = nullptr; // 去掉Excel标题头
    QList<QComboBox*> cbCol;        // cbCol1 .. cbCol10
    QTableWidget* sgData = nullptr;

protected:
    void SetChoices(const QStringList& captions); // the items of every chooser, the first "忽略"
    // The rows the preview shows of a worksheet: all rows with something in them; their
    // numbers in the worksheet (from 1) go to `rowNumbers`.
    virtual TSheetTexts Preview(const TSheetTexts& rows, bool skipHeader, QList<int>& rowNumbers) const;
    // The item of each chooser a header row suggests (nothing: no header to go by).
    virtual QList<int> GuessChoices(const QStringList&) const { return {}; }
    virtual void SheetChosen(const TWorksheetTexts&) {}

    void ShowSheet();
    // All but the last, empty row, and the worksheet's number of each (the numbers the
    // preview shows beside its rows).
    TSheetTexts GridRows(QList<int>* rowNumbers = nullptr) const;
    QList<int> Choices() const;
    QString SheetName() const;
    QGridLayout* Controls() const { return top; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowRows(const TSheetTexts& rows, const QList<int>& rowNumbers);
    // Each chooser right above its column, however the columns are sized or scrolled.
    void AlignChoosers();

    QString fileFilter;
    QGridLayout* top = nullptr;
    QWidget* chooserRow = nullptr;
    QList<TWorksheetTexts> sheets;
};
