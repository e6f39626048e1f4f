#pragma once

#include <QDialog>

#include "results/Quote.h"

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

// 报价单: the customer quote of the accepted scheme, priced by the sheets used or by the
// pieces' own area with a least area a piece, with a cutting charge and a tax rate; shown in a
// print preview (which prints or makes a PDF) or exported as a workbook.
class TfrmQuote : public QDialog
{
    Q_OBJECT

public:
    TfrmQuote(const TD2RSchame& schame, const TD2RPrm& prm, const TD2REleArr& eles,
              const TEdgeTypes& edgeTypes, QWidget* parent = nullptr);

    TQuote Quote() const;
    void btnPreviewClick();
    void btnExportClick();

private:
    const TD2RSchame& schame;
    const TD2RPrm& prm;
    const TD2REleArr& eles;
    const TEdgeTypes edgeTypes;
    QLineEdit* txtCustomer = nullptr;
    QComboBox* cbRule = nullptr;
    QDoubleSpinBox* spMinArea = nullptr;
    QDoubleSpinBox* spCutPrice = nullptr;
    QDoubleSpinBox* spTax = nullptr;
};
