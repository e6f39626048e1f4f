/*
 * Builds the customer quote dialog over a scheme, its parameters, its pieces and a copy of the
 * edge types, and turns the form's terms into a quote when asked. Quote reads every field afresh
 * and passes the terms, with those inputs, to MakeQuote. The preview and export buttons each call
 * Quote and render the result through QuoteSheet. Nothing is cached between calls, so any change
 * to the form shows in the next preview or file.
 */
#include "workbench/UnitQuote.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "optimizer/JobLimits.h"
#include "platform/TDialogs.h"
#include "results/QuoteSheet.h"
#include "results/gui/QuotePages.h"

namespace {

QDoubleSpinBox* Amount(const char* name, double most, int decimals)
{
    auto* box = new QDoubleSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setRange(0, most);
    box->setDecimals(decimals);
    return box;
}

QPushButton* Button(const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

TfrmQuote::TfrmQuote(const TD2RSchame& schame, const TD2RPrm& prm, const TD2REleArr& eles,
                     const TEdgeTypes& edgeTypes, QWidget* parent)
    : QDialog(parent), schame(schame), prm(prm), eles(eles), edgeTypes(edgeTypes)
{
    setObjectName(QStringLiteral("frmQuote"));
    setWindowTitle(tr("报价单"));
    txtCustomer = new QLineEdit;
    txtCustomer->setObjectName(QStringLiteral("txtCustomer"));
    cbRule = new QComboBox;
    cbRule->setObjectName(QStringLiteral("cbRule"));
    cbRule->addItems({tr("按所用原材计价"), tr("按成品面积计价")});
    spMinArea = Amount("spMinArea", 100, 3);
    spCutPrice = Amount("spCutPrice", JobLimits::MaxPrice, 2);
    spTax = Amount("spTax", 100, 2);
    auto* form = new QFormLayout;
    form->addRow(tr("客户："), txtCustomer);
    form->addRow(tr("计价方式："), cbRule);
    form->addRow(tr("每块最小计价面积(m²)："), spMinArea);
    form->addRow(tr("切割费(每米)："), spCutPrice);
    form->addRow(tr("税率(%)："), spTax);
    // Index 1 is the finished-area rule, the only rule that uses a least area per piece, so the
    // box is enabled only then. Calling the lambda once sets the starting state, since the signal
    // fires only on a change.
    const auto ruleChanged = [this] { spMinArea->setEnabled(cbRule->currentIndex() == 1); };
    connect(cbRule, &QComboBox::currentIndexChanged, this, ruleChanged);
    ruleChanged();

    auto* btnPreview = Button("btnPreview", tr("打印预览"));
    btnPreview->setDefault(true);
    connect(btnPreview, &QPushButton::clicked, this, &TfrmQuote::btnPreviewClick);
    auto* btnExport = Button("btnExport", tr("导出Excel"));
    connect(btnExport, &QPushButton::clicked, this, &TfrmQuote::btnExportClick);
    auto* btnClose = Button("btnClose", tr("关闭"));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnPreview);
    buttons->addWidget(btnExport);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

TQuote TfrmQuote::Quote() const
{
    TQuoteTerms terms;
    // Index 0 prices by the sheets used and index 1 by the pieces' area, following the order of
    // the combo's items.
    terms.rule = cbRule->currentIndex() == 1 ? TQuoteRule::Parts : TQuoteRule::Sheets;
    terms.minArea = spMinArea->value();
    terms.cutPricePerM = spCutPrice->value();
    terms.taxPercent = spTax->value();
    terms.customer = txtCustomer->text().trimmed();
    // The date is taken on each call, so a preview and an export made on different days carry
    // different dates.
    terms.date = QDate::currentDate();
    return MakeQuote(schame, prm, eles, edgeTypes, terms);
}

void TfrmQuote::btnPreviewClick()
{
    const TWorksheet sheet = QuoteSheet(Quote());
    // The callback holds sheet by reference, and sheet lives only until this method returns.
    Dialogs().PrintPreview(tr("报价单"), [&sheet](QPagedPaintDevice& device) { PrintQuote(device, sheet); });
}

void TfrmQuote::btnExportClick()
{
    const QString file =
        Dialogs().SaveFileName(tr("Excel 工作簿|*.xlsx"), QStringLiteral("xlsx"), QString(),
                               Dialogs().JobExportName(tr("-报价单"), QStringLiteral("xlsx")));
    // An empty name stops here, before any quote is built or written.
    if (file.isEmpty())
        return;
    try {
        SaveWorkbook(QuoteSheet(Quote()), file);
    } catch (const TWorkbookError& e) {
        Dialogs().ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    Dialogs().InfoBox(tr("报价单已导出：%1").arg(QDir::toNativeSeparators(file)));
}
