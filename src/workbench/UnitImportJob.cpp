/*
 * Adds a target-kind chooser (parts or sheets) and an import button to the generic table import
 * dialog. The kind decides which fields the column combos offer, which remembered column choices
 * are restored and which fields are guessed from the header. Choosing a sheet switches the kind by
 * the sheet's name. Import requires length, width and count columns, converts the grid rows with
 * JobListFromRows, and only when something was read saves the column choices and accepts.
 */
#include "workbench/UnitImportJob.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "platform/TDialogs.h"
#include "store/UnitBLL.h"

namespace {

QString SettingOf(TJobListKind kind)
{
    // Each kind has its own setting key, so parts and sheets remember their column choices
    // separately.
    return kind == TJobListKind::Parts ? QStringLiteral("import.parts") : QStringLiteral("import.sheets");
}

} // namespace

TfrmImportJob::TfrmImportJob(QWidget* parent)
    : TfrmImportTable(parent, tr("导入下料尺寸或原材尺寸"),
                      tr("工作簿或表格|*.xlsx;*.xlsm;*.xls;*.ods;*.csv;*.txt"))
{
    setObjectName(QStringLiteral("frmImportJob"));
    cbKind = new QComboBox;
    cbKind->setObjectName(QStringLiteral("cbKind"));
    cbKind->addItems({tr("下料尺寸"), tr("原材尺寸")});
    connect(cbKind, &QComboBox::currentIndexChanged, this, &TfrmImportJob::KindChanged);
    auto* btnOK = new QPushButton(tr("导入(&I)"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmImportJob::btnOKClick);
    Controls()->addWidget(new QLabel(tr("导入到：")), 1, 0);
    Controls()->addWidget(cbKind, 1, 1);
    Controls()->addWidget(btnOK, 1, 2);
    // This first call fills the column combos before any sheet is chosen.
    KindChanged();
}

TJobListKind TfrmImportJob::Kind() const
{
    // Index 1 means sheets; any other index, including -1, means parts.
    return cbKind->currentIndex() == 1 ? TJobListKind::Sheets : TJobListKind::Parts;
}

void TfrmImportJob::KindChanged()
{
    QStringList captions;
    for (const TJobField field : JobFieldsOf(Kind()))
        captions << JobFieldCaption(field);
    SetChoices(captions);
    const QStringList remembered =
        TBLL().Remembered(SettingOf(Kind())).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Each remembered entry is clamped into the caption range: "0,5,2" with 4 captions gives 0, 3,
    // 2. Non-numbers become 0, extra entries are ignored, and columns without an entry keep their
    // selection.
    for (int c = 0; c < remembered.size() && c < cbCol.size(); ++c)
        cbCol[c]->setCurrentIndex(std::clamp(remembered[c].toInt(), 0, int(captions.size()) - 1));
}

void TfrmImportJob::SheetChosen(const TWorksheetTexts& sheet)
{
    const int kind = KindOfSheetName(sheet.name) == TJobListKind::Sheets ? 1 : 0;
    // The index is changed only when it differs, so currentIndexChanged, and through it
    // KindChanged, fires only on a real switch.
    if (cbKind->currentIndex() != kind)
        cbKind->setCurrentIndex(kind);
}

QList<int> TfrmImportJob::GuessChoices(const QStringList& header) const
{
    const QList<TJobField> offered = JobFieldsOf(Kind());
    QList<int> choices;
    for (const TJobField field : GuessJobFields(header, Kind()))
        choices << int(offered.indexOf(field));
    return choices;
}

QList<TJobField> TfrmImportJob::Fields() const
{
    const QList<TJobField> offered = JobFieldsOf(Kind());
    QList<TJobField> fields;
    for (const int choice : Choices())
        fields << offered.value(choice, TJobField::Ignore);
    return fields;
}

void TfrmImportJob::btnOKClick()
{
    const QList<TJobField> fields = Fields();
    // All three columns are checked before any grid row is read, and the first one missing is
    // reported.
    for (const TJobField needed : {TJobField::Length, TJobField::Width, TJobField::Count}) {
        if (!fields.contains(needed)) {
            Dialogs().InfoBox(tr("缺少“%1”列！").arg(JobFieldCaption(needed)));
            return;
        }
    }
    QList<int> rowNumbers;
    const TSheetTexts rows = GridRows(&rowNumbers);
    result = JobListFromRows(rows, fields, Kind(), 1, rowNumbers);
    // On empty input the skipped-row messages from JobListFromRows are appended, so the user can
    // see why each row was rejected.
    if (result.raws.isEmpty() && result.eles.isEmpty()) {
        Dialogs().InfoBox(tr("没有可导入的数据。") +
                          (result.skipped.isEmpty()
                               ? QString()
                               : QStringLiteral("\n") + result.skipped.join(QLatin1Char('\n'))));
        return;
    }
    QStringList choices;
    for (const int choice : Choices())
        choices << QString::number(choice);
    // Choices are saved only after a successful import, so a failed attempt does not overwrite the
    // remembered columns.
    TBLL().Remember(SettingOf(Kind()), choices.join(QLatin1Char(',')));
    accept();
}
