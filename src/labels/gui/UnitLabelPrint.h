#pragma once

#include <QDialog>

#include "labels/LabelData.h"
#include "labels/LabelTemplate.h"
#include "optimizer/UnitD2Rect.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class TLabelDesigner;
struct TLabelRun;

// 打印标签: choose and edit a label template, fill the label data grid from the accepted
// scheme (one label per cut piece, or per reusable offcut) and print the labels.
class TfrmLabelPrint : public QDialog
{
    Q_OBJECT

public:
    // booked: where the scheme's offcuts went into stock, for the offcut labels' codes and
    // places; `bookedOnly`: the window opens on the labels of those offcuts alone.
    TfrmLabelPrint(QWidget* parent, const TD2RSchame& schame, const TD2REleArr& tmpEles, const TBin& bin,
                   const QList<TBookedOffcut>& booked = {}, bool bookedOnly = false);

    void cb1Change();
    void btnSaveModalClick();
    void btnAddModalClick();
    void btnRenameModalClick();
    void btnDelModalClick();
    void txtPLChange(QLineEdit* edit);
    void cbTMBLChange();
    // The label redrawn at its size, and what an A4 sheet holds.
    void spLSChange();
    // The data grid from the scheme: cut pieces, or offcuts when asked.
    void InitData();
    void btnPrintClick();

    // The labels of the data grid with the window's template as it stands.
    TLabelRun Run() const;

    // Closing asks to save a template changed since it was loaded or saved.
    void done(int result) override;

    TLabelDesigner* designer = nullptr;
    QComboBox* cb1 = nullptr;
    QStringList cb2; // the template ids beside cb1's names
    QSpinBox* spHS = nullptr;
    QSpinBox* spLS = nullptr;
    QLineEdit* txtW = nullptr;
    QLineEdit* txtH = nullptr;
    QLineEdit* txtLJ = nullptr;
    QLineEdit* txtTJ = nullptr;
    QComboBox* cbTMBL = nullptr;
    QLabel* lblFit = nullptr; // how many labels an A4 sheet holds
    QRadioButton* opt1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QComboBox* cbSource = nullptr; // 零件标签 / 余料标签
    QTableWidget* sgD = nullptr;
    QGroupBox* gpData = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildTemplateBar();
    QWidget* BuildParameters();
    QWidget* BuildData();
    void LoadTemplates(const QString& chooseId);
    QString TemplateId() const;
    // The template shown, as it stands, with the elements; without its id and name.
    std::pair<TLabelTemplate, TLabelElements> Design() const;
    // Whether the template loaded may be left: unchanged, saved on the user's word, or
    // left unsaved on it.
    bool MayLeaveTemplate();
    // Stores the template loaded as it stands; false, with the reason said, when that fails.
    bool SaveLoadedTemplate();
    QStringList FirstDataRow() const;
    TLabelTemplate Parameters() const;
    TLabelRows DataRows() const;

    const TD2RSchame Schame;
    const TD2REleArr tmpEles;
    const TBin bin;
    const QList<TBookedOffcut> booked;
    const bool bookedOnly;
    bool shown = false;
    QString loadedId; // the template the designer shows, its name and its design as stored
    QString loadedName;
    std::pair<TLabelTemplate, TLabelElements> storedDesign;
};
