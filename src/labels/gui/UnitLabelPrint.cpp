/*
 * A dialog for choosing, editing and printing label templates: a template bar, a column of sheet
 * sizes, the TLabelDesigner and a data grid filled from parts or offcuts. cb1 shows template names
 * and cb2 holds their IDs at the same indexes, which TemplateId and Parameters read together.
 * storedDesign, a snapshot of the loaded design, is compared with Design() whenever the template
 * would be left, so a changed template is offered for saving. The grid's first data row feeds the
 * designer's field samples. DataRows, the designer's elements and its scale form the TLabelRun
 * that printing takes.
 */
#include "labels/gui/UnitLabelPrint.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "labels/gui/LabelDesigner.h"
#include "labels/gui/LabelLegend.h"
#include "labels/print/LabelPages.h"
#include "platform/TDialogs.h"
#include "store/UnitData.h"

namespace {

QPushButton* Button(const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    return button;
}

QLineEdit* SizeEdit(const char* name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setFixedWidth(60);
    return edit;
}

} // namespace

// bookedOnly fixes the source to offcut labels; the index is set under a blocker because the data
// loads at first show, not here.
TfrmLabelPrint::TfrmLabelPrint(QWidget* parent, const TD2RSchame& schame, const TD2REleArr& tmpEles,
                               const TBin& bin, const QList<TBookedOffcut>& booked, bool bookedOnly)
    : QDialog(parent), Schame(schame), tmpEles(tmpEles), bin(bin), booked(booked), bookedOnly(bookedOnly)
{
    setObjectName(QStringLiteral("frmLabelPrint"));
    setWindowTitle(tr("打印标签"));
    resize(1100, 720);
    // The designer asks back for the grid's first row before the grid exists; FirstDataRow returns
    // an empty row until sgD is built and filled.
    designer = new TLabelDesigner([this] { return FirstDataRow(); });
    auto* right = new QSplitter(Qt::Vertical);
    right->addWidget(designer);
    right->addWidget(BuildData());
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 2);
    auto* body = new QHBoxLayout;
    body->addWidget(BuildParameters());
    body->addWidget(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildTemplateBar());
    layout->addLayout(body, 1);
    // Selects a template and redraws the designer with its sizes before the dialog is shown.
    LoadTemplates(QString());
    if (bookedOnly) {
        const QSignalBlocker blocker(cbSource);
        cbSource->setCurrentIndex(1);
        cbSource->setEnabled(false);
        setWindowTitle(tr("打印刚入库余料的标签"));
    }
}

QWidget* TfrmLabelPrint::BuildTemplateBar()
{
    cb1 = new QComboBox;
    cb1->setObjectName(QStringLiteral("cb1"));
    cb1->setMinimumWidth(160);
    connect(cb1, &QComboBox::currentIndexChanged, this, &TfrmLabelPrint::cb1Change);
    opt1 = new QRadioButton(tr("普通打印机"));
    opt1->setObjectName(QStringLiteral("opt1"));
    opt1->setChecked(true);
    RadioButton2 = new QRadioButton(tr("条码打印机"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(tr("标签模板：")));
    row->addWidget(cb1);
    for (const auto& [name, caption, slot] :
         {std::tuple{"btnSaveModal", tr("保存模板"), &TfrmLabelPrint::btnSaveModalClick},
          std::tuple{"btnAddModal", tr("新建模板"), &TfrmLabelPrint::btnAddModalClick},
          std::tuple{"btnRenameModal", tr("重命名"), &TfrmLabelPrint::btnRenameModalClick},
          std::tuple{"btnDelModal", tr("删除模板"), &TfrmLabelPrint::btnDelModalClick}}) {
        QPushButton* button = Button(name, caption);
        connect(button, &QPushButton::clicked, this, slot);
        row->addWidget(button);
    }
    row->addStretch();
    row->addWidget(opt1);
    row->addWidget(RadioButton2);
    QPushButton* print = Button("btnPrint", tr("打印标签"));
    connect(print, &QPushButton::clicked, this, &TfrmLabelPrint::btnPrintClick);
    row->addWidget(print);
    return bar;
}

QWidget* TfrmLabelPrint::BuildParameters()
{
    // Rows and columns range from 1 to 20; each spin box is connected after its first value is
    // set, so building fires nothing.
    const auto spin = [this](const char* name, int value) {
        auto* box = new QSpinBox;
        box->setObjectName(QLatin1String(name));
        box->setRange(1, 20);
        box->setValue(value);
        connect(box, &QSpinBox::valueChanged, this, &TfrmLabelPrint::spLSChange);
        return box;
    };
    spHS = spin("spHS", 8);
    spLS = spin("spLS", 3);
    txtW = SizeEdit("txtW");
    txtH = SizeEdit("txtH");
    txtLJ = SizeEdit("txtLJ");
    txtTJ = SizeEdit("txtTJ");
    // Each size edit first turns a non-integer text into 0, which re-enters once through
    // textChanged, then redraws and refits.
    for (const auto& [edit, text] :
         {std::pair{txtLJ, "4"}, std::pair{txtTJ, "4"}, std::pair{txtW, "42"}, std::pair{txtH, "24"}}) {
        edit->setText(QLatin1String(text));
        connect(edit, &QLineEdit::textChanged, this, [this, edit = edit] {
            txtPLChange(edit);
            spLSChange();
        });
    }
    cbTMBL = new QComboBox;
    cbTMBL->setObjectName(QStringLiteral("cbTMBL"));
    cbTMBL->setEditable(true);
    // The ratio stays editable; the default 2.0 matches the designer's starting barcodeRatio.
    cbTMBL->addItems({QStringLiteral("0.25"), QStringLiteral("0.5"), QStringLiteral("0.75"),
                      QStringLiteral("1.0"), QStringLiteral("1.5"), QStringLiteral("2.0")});
    cbTMBL->setCurrentText(QStringLiteral("2.0"));
    connect(cbTMBL, &QComboBox::currentTextChanged, this, &TfrmLabelPrint::cbTMBLChange);

    auto* sizes = new QGroupBox(tr("参数设置(毫米)"));
    auto* form = new QFormLayout(sizes);
    form->addRow(tr("行数："), spHS);
    form->addRow(tr("列数："), spLS);
    form->addRow(tr("标签宽："), txtW);
    form->addRow(tr("标签高："), txtH);
    form->addRow(tr("左间距："), txtLJ);
    form->addRow(tr("上间距："), txtTJ);
    form->addRow(tr("条码宽度比率："), cbTMBL);
    lblFit = new QLabel;
    lblFit->setObjectName(QStringLiteral("lblFit"));
    lblFit->setWordWrap(true);
    form->addRow(lblFit);
    auto* legend = new QGroupBox(tr("标签参数设置图例"));
    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("imgLegend"));
    picture->setPixmap(QPixmap::fromImage(LabelLegendImage()));
    (new QVBoxLayout(legend))->addWidget(picture);
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sizes);
    layout->addWidget(legend);
    layout->addStretch();
    return column;
}

QWidget* TfrmLabelPrint::BuildData()
{
    // Row 0 holds the field captions, read-only and button-coloured; InitData adds data rows below
    // and one empty last row, and columns follow LabelFields order.
    sgD = new QTableWidget(2, LabelFields.size());
    sgD->setObjectName(QStringLiteral("sgD"));
    sgD->horizontalHeader()->hide();
    sgD->verticalHeader()->hide();
    sgD->verticalHeader()->setDefaultSectionSize(22);
    for (int c = 0; c < LabelFields.size(); ++c) {
        auto* caption = new QTableWidgetItem(ShownFieldName(LabelFields[c]));
        caption->setFlags(caption->flags() & ~Qt::ItemIsEditable);
        caption->setBackground(palette().button());
        sgD->setItem(0, c, caption);
    }
    cbSource = new QComboBox;
    cbSource->setObjectName(QStringLiteral("cbSource"));
    cbSource->addItems({tr("零件标签"), tr("余料标签")});
    // Switching source reloads the grid; the index the signal passes is not used by InitData.
    connect(cbSource, &QComboBox::currentIndexChanged, this, &TfrmLabelPrint::InitData);
    gpData = new QGroupBox(tr("数据"));
    gpData->setObjectName(QStringLiteral("gpData"));
    auto* layout = new QVBoxLayout(gpData);
    auto* source = new QHBoxLayout;
    source->addWidget(new QLabel(tr("数据来源：")));
    source->addWidget(cbSource);
    source->addStretch();
    layout->addLayout(source);
    layout->addWidget(sgD, 1);
    return gpData;
}

// Data is loaded on the first show only, so later shows keep any edits made in the grid.
void TfrmLabelPrint::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!shown) {
        shown = true;
        InitData();
    }
}

// cb1 is filled under a blocker and left at -1, so the following setCurrentIndex is a real change
// and fires cb1Change to load chooseId if present, else the first template. With no templates the
// index stays -1 and no signal comes.
void TfrmLabelPrint::LoadTemplates(const QString& chooseId)
{
    QStringList names;
    TLabelStore().Templates(names, cb2);
    {
        const QSignalBlocker blocker(cb1);
        cb1->clear();
        for (const QString& name : names)
            cb1->addItem(ShownTemplateName(name));
        cb1->setCurrentIndex(-1);
    }
    const int chosen = static_cast<int>(cb2.indexOf(chooseId));
    cb1->setCurrentIndex(chosen >= 0 ? chosen : (cb2.isEmpty() ? -1 : 0));
    if (cb1->currentIndex() < 0) // no template to load: an empty label of the fields' size
        spLSChange();
}

// Empty when nothing is selected, since value() at index -1 gives a default string.
QString TfrmLabelPrint::TemplateId() const
{
    return cb2.value(cb1->currentIndex());
}

// On Cancel or a failed save the combo goes back to the loaded template under a blocker, without
// re-entering here. The six size controls are then set under blockers so that a single spLSChange
// redraws afterwards.
void TfrmLabelPrint::cb1Change()
{
    if (!MayLeaveTemplate()) { // the one being edited stays
        const QSignalBlocker blocker(cb1);
        cb1->setCurrentIndex(static_cast<int>(cb2.indexOf(loadedId)));
        return;
    }
    const QString id = TemplateId();
    TLabelStore store;
    if (const std::optional<TLabelTemplate> loaded = store.LoadTemplate(id)) {
        const QSignalBlocker blockers[] = {QSignalBlocker(spHS),  QSignalBlocker(spLS), QSignalBlocker(txtLJ),
                                           QSignalBlocker(txtTJ), QSignalBlocker(txtW), QSignalBlocker(txtH)};
        spHS->setValue(loaded->lbRow);
        spLS->setValue(loaded->lbCol);
        txtLJ->setText(loaded->marLeft);
        txtTJ->setText(loaded->marTop);
        txtW->setText(loaded->spCol);
        txtH->setText(loaded->spRow);
        cbTMBL->setCurrentText(loaded->tmbl);
        // setCurrentText emits nothing when the text is unchanged, so the ratio is also set
        // directly.
        designer->barcodeRatio = loaded->tmbl.toDouble();
    }
    designer->SetElements(store.LoadElements(id));
    spLSChange();
    loadedId = id;
    loadedName = cb1->currentText();
    // The snapshot is taken after the redraw, so it equals Design() until the user edits.
    storedDesign = Design();
}

// ID and name are cleared so that renaming alone does not count as a change.
std::pair<TLabelTemplate, TLabelElements> TfrmLabelPrint::Design() const
{
    TLabelTemplate parameters = Parameters();
    parameters.mdID.clear();
    parameters.mdName.clear();
    // the far corner of a text or a symbol follows from what it shows, drawn anew with the data
    TLabelElements elements = designer->psArr;
    for (TLabelElement& e : elements) {
        if (ElementNumber(e, lbType) != LabelKind::Image && e.size() > py2)
            e[px2] = e[py2] = QString();
    }
    return {parameters, elements};
}

// No prompt when nothing was loaded, its template was deleted, or the design matches the snapshot.
// Yes leaves only if the save succeeds, No leaves without saving, and Cancel stays.
bool TfrmLabelPrint::MayLeaveTemplate()
{
    if (loadedId.isEmpty() || !cb2.contains(loadedId) || Design() == storedDesign)
        return true;
    switch (Dialogs().QuestionBox(tr("标签模板“%1”已修改，是否保存？").arg(loadedName), true)) {
    case TDialogs::TAnswer::Yes:
        return SaveLoadedTemplate();
    case TDialogs::TAnswer::No:
        return true;
    case TDialogs::TAnswer::Cancel:
        break;
    }
    return false;
}

// Saves the live elements under the loaded ID, not the selection in cb1; the snapshot moves only
// when the store accepted them.
bool TfrmLabelPrint::SaveLoadedTemplate()
{
    TLabelTemplate parameters = Parameters();
    parameters.mdID = loadedId;
    try {
        TLabelStore().SaveTemplate(parameters, designer->psArr);
    } catch (const TDataError& e) {
        Dialogs().ErrorBox(QString::fromUtf8(e.what()));
        return false;
    }
    storedDesign = Design();
    return true;
}

// Accept, reject and close all pass the unsaved-change prompt, and Cancel keeps the dialog open.
void TfrmLabelPrint::done(int result)
{
    if (MayLeaveTemplate())
        QDialog::done(result);
}

void TfrmLabelPrint::btnSaveModalClick()
{
    if (TemplateId().isEmpty())
        return;
    if (!TsysData::ConfirmBox(tr("确定要将修改 %1 吗？").arg(cb1->currentText())))
        return;
    if (SaveLoadedTemplate())
        TsysData::InfoBox(cb1->currentText() + tr("保存成功！"));
}

// The reload selects the new ID, which first asks about unsaved changes to the template being
// left.
void TfrmLabelPrint::btnAddModalClick()
{
    const QString name = Dialogs().InputText(tr("新建模板"), tr("模板名称："), QString()).trimmed();
    if (name.isEmpty())
        return;
    LoadTemplates(TLabelStore().AddTemplate(name));
}

void TfrmLabelPrint::btnRenameModalClick()
{
    const QString id = TemplateId();
    if (id.isEmpty())
        return;
    const QString name =
        Dialogs().InputText(tr("重命名模板"), tr("模板名称："), cb1->currentText()).trimmed();
    if (name.isEmpty())
        return;
    // cb2 is unchanged, so the index still maps to the same ID; loadedName follows for the save
    // prompt.
    TLabelStore().RenameTemplate(id, name);
    cb1->setItemText(cb1->currentIndex(), name);
    loadedName = name;
}

void TfrmLabelPrint::btnDelModalClick()
{
    const QString id = TemplateId();
    if (id.isEmpty())
        return;
    // The last template cannot be deleted. After a deletion the reload selects the first one, and
    // because loadedId is no longer in cb2 no save prompt appears.
    if (cb2.size() <= 1) {
        TsysData::InfoBox(tr("至少要保留一个标签模板，不能删除！"));
        return;
    }
    if (!TsysData::ConfirmBox(tr("确定要删除标签模板 %1 吗？删除后无法恢复！").arg(cb1->currentText())))
        return;
    if (TLabelStore().DeleteTemplate(id))
        LoadTemplates(QString());
}

// Any non-empty text that is not a whole number becomes 0, so "4.5" becomes "0"; empty text is
// left alone while typing.
void TfrmLabelPrint::txtPLChange(QLineEdit* edit)
{
    const QString text = edit->text().trimmed();
    bool whole = false;
    text.toInt(&whole);
    if (!text.isEmpty() && !whole)
        edit->setText(QStringLiteral("0"));
}

// The designer uses the new ratio at its next redraw; nothing redraws here.
void TfrmLabelPrint::cbTMBLChange()
{
    bool ok = false;
    const double ratio = cbTMBL->currentText().trimmed().toDouble(&ok);
    if (ok && ratio > 0) // a ratio being typed keeps the last one until it is a number
        designer->barcodeRatio = ratio;
}

// Redraws the designer at the label's width and height in mm and reports how many columns and rows
// LabelsOnASheet fits, in red when the settings exceed it.
void TfrmLabelPrint::spLSChange()
{
    if (!cb1)
        return; // still being built
    designer->DrawPhoto(txtW->text(), txtH->text());
    const TLabelSheetFit fit = LabelsOnASheet(Parameters());
    const bool holds = fit.Holds(Parameters());
    lblFit->setText(holds
                        ? tr("A4 纸可排 %1 列 × %2 行").arg(fit.columns).arg(fit.rows)
                        : tr("A4 纸只能排 %1 列 × %2 行，多出的标签会被裁掉").arg(fit.columns).arg(fit.rows));
    lblFit->setStyleSheet(holds ? QString() : QStringLiteral("color: red;"));
}

// rows.size() + 2 rows hold the caption row, the data and an empty last row, so 5 labels make 7
// rows.
void TfrmLabelPrint::InitData()
{
    bool cut = false;
    const TLabelRows rows = cbSource->currentIndex() == 1
                                ? OffcutLabelRows(Schame, bin, booked, &cut, bookedOnly)
                                : PartLabelRows(Schame, tmpEles, &cut);
    sgD->setRowCount(static_cast<int>(rows.size()) + 2);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < LabelFields.size(); ++c)
            sgD->setItem(r + 1, c, new QTableWidgetItem(rows[r].value(c)));
    }
    // The last row's cells are replaced with empty items, clearing whatever the resize left there.
    for (int c = 0; c < LabelFields.size(); ++c)
        sgD->setItem(sgD->rowCount() - 1, c, new QTableWidgetItem);
    gpData->setTitle(rows.isEmpty() ? tr("数据") : tr("数据：[%1]").arg(rows.size()));
    // cut means the row builders stopped at MaxLabelRows.
    if (cut)
        Dialogs().InfoBox(tr("标签超过 %1 张，只列出前 %1 张。").arg(MaxLabelRows));
    designer->PSObject(); // the fields show the first row
}

// Cells of grid row 1 in LabelFields order; missing cells read as empty text.
QStringList TfrmLabelPrint::FirstDataRow() const
{
    QStringList row;
    if (!sgD || sgD->rowCount() < 3) // the captions and the empty last row only
        return row;
    for (int c = 0; c < LabelFields.size(); ++c) {
        const QTableWidgetItem* cell = sgD->item(1, c);
        row << (cell ? cell->text() : QString());
    }
    return row;
}

// Every row between the captions and the empty last row, with the user's grid edits included: 7
// rows give rows 1 to 5.
TLabelRows TfrmLabelPrint::DataRows() const
{
    TLabelRows rows;
    for (int r = 1; r + 1 < sgD->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < LabelFields.size(); ++c) {
            const QTableWidgetItem* cell = sgD->item(r, c);
            row << (cell ? cell->text() : QString());
        }
        rows << row;
    }
    return rows;
}

// Template built from the current controls, with sizes kept as typed text.
TLabelTemplate TfrmLabelPrint::Parameters() const
{
    TLabelTemplate parameters;
    parameters.mdID = TemplateId();
    parameters.mdName = cb1->currentText();
    parameters.lbRow = spHS->value();
    parameters.lbCol = spLS->value();
    parameters.marLeft = txtLJ->text();
    parameters.marTop = txtTJ->text();
    parameters.spCol = txtW->text();
    parameters.spRow = txtH->text();
    parameters.tmbl = cbTMBL->currentText().trimmed();
    return parameters;
}

// Snapshot handed to preview and printing; designPixelsPerMm lets element design pixels be mapped
// to millimetres.
TLabelRun TfrmLabelPrint::Run() const
{
    TLabelRun run;
    run.parameters = Parameters();
    run.elements = designer->psArr;
    run.rows = DataRows();
    run.designPixelsPerMm = designer->PixelsPerMm();
    run.printer = RadioButton2->isChecked() ? TLabelPrinterKind::Barcode : TLabelPrinterKind::Ordinary;
    return run;
}

// The sheet-fit question is asked only for the ordinary printer.
void TfrmLabelPrint::btnPrintClick()
{
    const TLabelRun run = Run();
    if (run.rows.isEmpty()) {
        TsysData::InfoBox(tr("没有要打印的标签！"));
        return;
    }
    const TLabelSheetFit fit = LabelsOnASheet(run.parameters);
    if (run.printer == TLabelPrinterKind::Ordinary && !fit.Holds(run.parameters) &&
        !TsysData::ConfirmBox(tr("A4 纸只能排 %1 列 × %2 行标签，现设为 %3 列 × %4 行，多出的标签会被裁掉。\n"
                                 "仍要打印吗？")
                                  .arg(fit.columns)
                                  .arg(fit.rows)
                                  .arg(run.parameters.lbCol)
                                  .arg(run.parameters.lbRow)))
        return;
    // PrintLabels returns the picture names it could not find. The set from the last render is
    // listed once after the preview, sorted.
    QSet<QString> missing;
    Dialogs().PrintPreview(
        windowTitle(), [&](QPagedPaintDevice& device) { missing = PrintLabels(device, run); },
        LabelPage(run));
    if (!missing.isEmpty()) {
        QStringList names(missing.begin(), missing.end());
        names.sort();
        Dialogs().MessageBox(windowTitle(),
                             tr("找不到该图片！") + QLatin1Char('\n') + names.join(QLatin1Char('\n')));
    }
}
