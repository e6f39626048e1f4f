#pragma once

#include <optional>

#include <QDialog>

#include "optimizer/EdgeWork.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTableWidget;

// The settings dialog: calculation parameters and the layout of the two input grids,
// saved to the database on "保存".
class TfrmSettings : public QDialog
{
    Q_OBJECT

public:
    // smallestSheetSide: the shorter side of the smallest sheet of the job, which a trim
    // may take a third of at most (0: no sheet yet).
    explicit TfrmSettings(QWidget* parent = nullptr, double smallestSheetSide = 0);

    bool isOk = false;   // saved
    bool IsEdit = false; // a column check box was clicked while the dialog was open

    void btnOKClick();
    void btnCloseClick();
    void chkEleShowDemoClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildParameterPage();
    QWidget* BuildSawGroup();
    bool SawValuesValid() const;
    QWidget* BuildGridPage();
    QWidget* BuildEdgePage();
    // The types the edge table holds (a row is one when it has a name); nothing, and the
    // user told which cell, when a number is not one.
    std::optional<TEdgeTypes> TypedEdgeTypes() const;
    QTableWidget* BuildGrid(const QString& name);
    void FormCreate();
    QString Target(QTableWidget* grid, int row) const; // "修改为" of a data row, trimmed

    QRadioButton* optPrioUti = nullptr;
    QRadioButton* optPrioCut = nullptr;
    QRadioButton* optPrioPrice = nullptr;
    const double smallestSheetSide;
    QLineEdit* txtBlade = nullptr;
    QLineEdit* txtEdgT = nullptr;
    QLineEdit* txtEdgB = nullptr;
    QLineEdit* txtEdgL = nullptr;
    QLineEdit* txtEdgR = nullptr;
    QComboBox* cbFirCut = nullptr;
    QComboBox* cbLayOut = nullptr;
    QComboBox* cbCutOrder = nullptr;
    QComboBox* cbLanguage = nullptr; // 跟随系统, 中文, English: at the next start
    QLineEdit* txtWucha = nullptr;
    QLineEdit* txtBinL = nullptr;
    QLineEdit* txtBinW = nullptr;
    QSpinBox* spFontSize = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* chkAutoSave = nullptr;    // 计算后自动保存
    QCheckBox* chkKeepOffcuts = nullptr; // 余料集中
    QSlider* TrackBar1 = nullptr;
    QSpinBox* spDeepSeconds = nullptr;
    QTableWidget* GridView1 = nullptr;
    QTableWidget* GridView2 = nullptr;
    QTableWidget* tblEdgeTypes = nullptr; // 封边/磨边类型: rows 1-9
    QCheckBox* chkRawShowName = nullptr;
    QCheckBox* chkRawShowDemo = nullptr;
    QCheckBox* chkRawPrio = nullptr;
    QCheckBox* chkRawPrice = nullptr;
    QCheckBox* chkEleShowName = nullptr;
    QCheckBox* chkEleShowDemo = nullptr;
    QCheckBox* chkEleShowDemo2 = nullptr;
    QCheckBox* chkRawShowMaterial = nullptr;
    QCheckBox* chkEleShowMaterial = nullptr;
    QCheckBox* chkEleShowDemo3 = nullptr;
};
