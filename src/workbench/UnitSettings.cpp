/*
 * Edits the program's stored settings in one dialog of three tabs: calculation parameters, the
 * captions and visibility of the sheet and piece grids, and a table of edge types. The constructor
 * builds each page, then FormCreate fills the widgets from the stored config, parameters, edge
 * types and language, so the builders must run first. On save, btnOKClick checks the row counts,
 * the tolerance, the saw values and the edge table in turn, stopping at the first bad value. It
 * then writes the display captions, the parameters and the edge types inside one atomic run of the
 * data layer, and sets the language only after that succeeds. IsEdit is cleared each time the
 * dialog is shown and set by any visibility box.
 */
#include "workbench/UnitSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "optimizer/JobLimits.h"
#include "platform/NumberText.h"
#include "platform/TDialogs.h"
#include "results/CuttingPlan.h"
#include "store/UnitBLL.h"
#include "store/UnitData.h"

namespace Sql {
// The named parameters are bound one by one in btnOKClick. The statement has no WHERE, so it
// applies to every row of DispSet.
const QString UpdateDispSet = QStringLiteral(
    "UPDATE DispSet SET rawRC=:rawRC,eleRC=:eleRC,rawName=:rawName,rawShowName=:rawShowName,rawDemo=:rawDemo,"
    "rawShowDemo=:rawShowDemo,rawLength=:rawLength,rawWidth=:rawWidth,rawCount=:rawCount,eleName=:eleName,"
    "eleShowName=:eleShowName,eleDemo=:eleDemo,eleShowDemo=:eleShowDemo,eleDemo2=:eleDemo2,"
    "eleShowDemo2=:eleShowDemo2,eleDemo3=:eleDemo3,eleShowDemo3=:eleShowDemo3,eleLength=:eleLength,"
    "eleWidth=:eleWidth,eleCount=:eleCount,rawPrio=:rawPrio,rawShowPrio=:rawShowPrio,rawPrice=:rawPrice,"
    "rawShowPrice=:rawShowPrice,rawMaterial=:rawMaterial,rawShowMaterial=:rawShowMaterial,"
    "eleMaterial=:eleMaterial,eleShowMaterial=:eleShowMaterial");
// Follows the same pattern for fxPrm. Every placeholder is bound in btnOKClick's second step, each
// as text.
const QString UpdatePrm = QStringLiteral(
    "UPDATE fxPrm SET wucha=:wucha,BinL=:BinL,BinW=:BinW,fontSize=:fontSize,OptTm=:OptTm,PriCut=:PriCut,"
    "lingyin=:lingyin,Blade=:Blade,EdgT=:EdgT,EdgB=:EdgB,EdgL=:EdgL,EdgR=:EdgR,FirCut=:FirCut,LayOut=:"
    "LayOut,DeepSec=:DeepSec,CutOrder=:CutOrder,AutoSave=:AutoSave,"
    "KeepOffcuts=:KeepOffcuts");
} // namespace Sql

namespace {

// Both grids have nine fixed rows. The row numbers used across this file are 1-based and map to
// grid row r - 1.
constexpr int DataRows = 9;
// The only editable column, holding the new caption or the row count.
constexpr int TargetColumn = 2;
// The column whose cells hold each visibility check box as a cell widget.
constexpr int ShownColumn = 3;

QLabel* RedBold(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    return label;
}

// Stored flags are the text "1" or "0", matching FormCreate's test of a stored value against 1.
QString Flag(const QCheckBox* box)
{
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

QString OrDefault(const QString& text, const QString& fallback)
{
    // Only an empty text falls back; callers trim first, so text of nothing but spaces also falls
    // back.
    return text.isEmpty() ? fallback : text;
}

// A whole number from low to high, or the message.
bool WholeBetween(const QString& text, int low, int high, const QString& message)
{
    // toInt rejects decimals and blank text, so "2.5" and "" both show the message. "12" with low
    // 0 and high 10 shows it as well.
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok && value >= low && value <= high)
        return true;
    TsysData::InfoBox(message);
    return false;
}

} // namespace

TfrmSettings::TfrmSettings(QWidget* parent, double smallestSheetSide)
    : QDialog(parent), smallestSheetSide(smallestSheetSide)
{
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(tr("设置"));
    // With only the title and close hints under CustomizeWindowHint, the window gets no minimise
    // or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* pages = new QTabWidget;
    pages->setObjectName(QStringLiteral("PageControl1"));
    pages->addTab(BuildParameterPage(), tr("设置计算参数"));
    pages->addTab(BuildGridPage(), tr("设置数据表格"));
    pages->addTab(BuildEdgePage(), tr("封边/磨边类型"));

    auto* btnOK = new QPushButton(tr("保存(&S)"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    auto* btnClose = new QPushButton(tr("取消(&C)"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmSettings::btnOKClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmSettings::btnCloseClick);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addLayout(buttons);
    // Runs after all three pages exist, since FormCreate writes into widgets that the builders
    // create.
    FormCreate();
    // A fixed size follows the layout's size hint, so the dialog can't be resized and takes the
    // size of its widest page.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* TfrmSettings::BuildEdgePage()
{
    // Row i holds edge type number i + 1.
    tblEdgeTypes = new QTableWidget(MaxEdgeTypes, 4);
    tblEdgeTypes->setObjectName(QStringLiteral("tblEdgeTypes"));
    tblEdgeTypes->setHorizontalHeaderLabels(
        {tr("名称"), tr("扣除厚度(mm)"), tr("每边加长(mm)"), tr("单价(每米)")});
    tblEdgeTypes->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (const TEdgeType& type : TBLL().GetEdgeTypes()) {
        // A type whose number falls outside 1..MaxEdgeTypes has no row and is left out of the
        // table. A later type with the same number replaces the earlier one's cells.
        const int row = type.number - 1;
        if (row < 0 || row >= MaxEdgeTypes)
            continue;
        // Numbers are shown with the locale's decimal point so that LocaleNumber can read them
        // back in TypedEdgeTypes.
        const QChar point = LocaleDecimalPoint();
        const QStringList cells{type.name, GeneralText(type.thickness, point),
                                GeneralText(type.overlength, point), GeneralText(type.pricePerM, point)};
        for (int c = 0; c < cells.size(); ++c)
            tblEdgeTypes->setItem(row, c, new QTableWidgetItem(cells[c]));
    }
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* hint = new QLabel(tr("下料表格的“封边”列用行号（1–9）指定每条边的类型，例如 1120。"));
    hint->setWordWrap(true);
    layout->addWidget(hint);
    layout->addWidget(tblEdgeTypes);
    return page;
}

std::optional<TEdgeTypes> TfrmSettings::TypedEdgeTypes() const
{
    TEdgeTypes types;
    // A cell with no item reads as empty text, the same as a blank cell.
    const auto cell = [this](int row, int col) {
        const QTableWidgetItem* item = tblEdgeTypes->item(row, col);
        return item ? item->text().trimmed() : QString();
    };
    // Upper bounds for columns 1, 2 and 3 in turn.
    const double limits[] = {JobLimits::MaxEdgeThickness, JobLimits::MaxSize, JobLimits::MaxPrice};
    for (int row = 0; row < MaxEdgeTypes; ++row) {
        // A row without a name is skipped whatever its numbers hold, so clearing a name drops that
        // type.
        if (cell(row, 0).isEmpty())
            continue;
        double values[3] = {};
        for (int col = 1; col <= 3; ++col) {
            // A blank number counts as 0; text that LocaleNumber can't read fails the check.
            const std::optional<double> value =
                cell(row, col).isEmpty() ? std::optional(0.0) : LocaleNumber(cell(row, col));
            if (!value || *value < 0 || *value > limits[col - 1]) {
                // The message names the 1-based row, the column header and the text, e.g. row 3
                // with 'abc'. The first bad cell stops the whole read.
                TsysData::InfoBox(tr("封边/磨边类型第 %1 行“%2”：'%3' 应为 0 到 %4 之间的数字！")
                                      .arg(row + 1)
                                      .arg(tblEdgeTypes->horizontalHeaderItem(col)->text(), cell(row, col))
                                      .arg(limits[col - 1]));
                return std::nullopt;
            }
            values[col - 1] = *value;
        }
        // The number is the row position, not a running count, so names in rows 1 and 3 give types
        // 1 and 3 and no type 2.
        types.append({row + 1, cell(row, 0), values[0], values[1], values[2]});
    }
    return types;
}

QWidget* TfrmSettings::BuildParameterPage()
{
    auto* page = new QWidget;
    auto* priority = new QGroupBox(tr("优先方案"));
    optPrioUti = new QRadioButton(tr("利用率最高"));
    optPrioCut = new QRadioButton(tr("切割图最少"));
    optPrioPrice = new QRadioButton(tr("按价格最低"));
    optPrioUti->setObjectName(QStringLiteral("optPrioUti"));
    optPrioCut->setObjectName(QStringLiteral("optPrioCut"));
    optPrioPrice->setObjectName(QStringLiteral("optPrioPrice"));
    // These starting choices, like the defaults below, hold only until FormCreate loads the stored
    // values.
    optPrioUti->setChecked(true);
    auto* priorityLayout = new QHBoxLayout(priority);
    for (QRadioButton* option : {optPrioUti, optPrioCut, optPrioPrice})
        priorityLayout->addWidget(option);

    auto* loss = new QGroupBox(tr("损耗设置"));
    txtWucha = new QLineEdit(QStringLiteral("0"));
    txtBinL = new QLineEdit(QStringLiteral("0"));
    txtBinW = new QLineEdit(QStringLiteral("0"));
    txtWucha->setObjectName(QStringLiteral("txtWucha"));
    txtBinL->setObjectName(QStringLiteral("txtBinL"));
    txtBinW->setObjectName(QStringLiteral("txtBinW"));
    auto* binRow = new QHBoxLayout;
    binRow->addWidget(txtBinL);
    binRow->addWidget(new QLabel(QStringLiteral("×")));
    binRow->addWidget(txtBinW);
    auto* lossLayout = new QFormLayout(loss);
    lossLayout->addRow(RedBold(tr("切割误差：")), txtWucha);
    lossLayout->addRow(new QLabel(tr("余料可再利用尺寸：")), binRow);

    auto* defaults = new QGroupBox(tr("默认设置"));
    spFontSize = new QSpinBox;
    spFontSize->setObjectName(QStringLiteral("spFontSize"));
    spFontSize->setRange(9, 30);
    spFontSize->setValue(9);
    CheckBox1 = new QCheckBox(tr("计算结束后，铃音提示！"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    chkKeepOffcuts = new QCheckBox(tr("余料集中"));
    chkKeepOffcuts->setObjectName(QStringLiteral("chkKeepOffcuts"));
    chkKeepOffcuts->setToolTip(
        tr("同样好的方案中，取余料块数少、单块大的；利用率低的单张原材把零件排向一角"));
    chkAutoSave = new QCheckBox(tr("计算后自动保存"));
    chkAutoSave->setObjectName(QStringLiteral("chkAutoSave"));
    chkAutoSave->setToolTip(tr("已打开或保存过的下料单，计算得到新方案后立即写回它的文件"));
    TrackBar1 = new QSlider(Qt::Horizontal);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(10, 100);
    TrackBar1->setTickInterval(10);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setValue(10);
    spDeepSeconds = new QSpinBox;
    spDeepSeconds->setObjectName(QStringLiteral("spDeepSeconds"));
    spDeepSeconds->setRange(1, JobLimits::MaxDeepSeconds);
    spDeepSeconds->setSuffix(tr(" 秒"));
    // The starting value comes from a default-constructed TD2RPrm.
    spDeepSeconds->setValue(TD2RPrm().DeepSeconds);
    spDeepSeconds->setToolTip(tr("“深度优化”在计算之后继续搜索省料方案的时间"));
    auto* defaultsLayout = new QFormLayout(defaults);
    defaultsLayout->addRow(new QLabel(tr("排版图字体大小：")), spFontSize);
    defaultsLayout->addRow(CheckBox1);
    defaultsLayout->addRow(chkAutoSave);
    defaultsLayout->addRow(chkKeepOffcuts);
    defaultsLayout->addRow(RedBold(tr("计算时间调节器：")), TrackBar1);
    defaultsLayout->addRow(new QLabel(tr("深度优化时间：")), spDeepSeconds);
    cbLanguage = new QComboBox;
    cbLanguage->setObjectName(QStringLiteral("cbLanguage"));
    cbLanguage->addItems({tr("跟随系统"), QStringLiteral("中文"), QStringLiteral("English")}); // as TLanguage
    defaultsLayout->addRow(new QLabel(tr("界面语言：")), cbLanguage);
    auto* nextStart = new QLabel(tr("下次启动时生效"));
    nextStart->setEnabled(false);
    defaultsLayout->addRow(QString(), nextStart);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(priority);
    layout->addWidget(BuildSawGroup());
    layout->addWidget(loss);
    layout->addWidget(defaults);
    layout->addStretch();
    return page;
}

QWidget* TfrmSettings::BuildSawGroup()
{
    auto* saw = new QGroupBox(tr("锯切设置"));
    auto edit = [](const char* name) {
        auto* line = new QLineEdit(QStringLiteral("0"));
        line->setObjectName(QLatin1String(name));
        return line;
    };
    txtBlade = edit("txtBlade");
    txtEdgT = edit("txtEdgT");
    txtEdgB = edit("txtEdgB");
    txtEdgL = edit("txtEdgL");
    txtEdgR = edit("txtEdgR");
    auto* trims = new QHBoxLayout;
    // QT_TR_NOOP only marks the captions for the translation tools; tr at the label turns each
    // into the current language.
    for (const auto& [caption, line] :
         {std::pair{QT_TR_NOOP("上"), txtEdgT}, std::pair{QT_TR_NOOP("下"), txtEdgB},
          std::pair{QT_TR_NOOP("左"), txtEdgL}, std::pair{QT_TR_NOOP("右"), txtEdgR}}) {
        trims->addWidget(new QLabel(tr(caption)));
        trims->addWidget(line);
    }
    auto choices = [](const char* name, const QStringList& items) {
        auto* box = new QComboBox;
        box->setObjectName(QLatin1String(name));
        box->addItems(items); // in the order of the stored codes 1, 2, 3
        return box;
    };
    // btnOKClick saves index + 1, so the item order fixes the stored code.
    cbFirCut = choices("cbFirCut", {tr("随机"), tr("横向"), tr("纵向")});
    cbLayOut = choices("cbLayOut", {tr("自由"), tr("横条"), tr("竖条")});
    cbCutOrder =
        choices("cbCutOrder", {CutOrderText(TCutOrder::FewestCuts), CutOrderText(TCutOrder::ByFence)});
    cbCutOrder->setToolTip(tr("按靠尺分组：同一阶段中靠尺位置相同的刀连着切，少调靠尺"));
    auto* layout = new QFormLayout(saw);
    layout->addRow(RedBold(tr("锯缝宽度(mm)：")), txtBlade);
    layout->addRow(new QLabel(tr("修边(mm)：")), trims);
    layout->addRow(new QLabel(tr("首刀方向：")), cbFirCut);
    layout->addRow(new QLabel(tr("排版方式：")), cbLayOut);
    layout->addRow(new QLabel(tr("切割顺序：")), cbCutOrder);
    return saw;
}

QTableWidget* TfrmSettings::BuildGrid(const QString& name)
{
    // Every cell gets an item up front, so FormCreate and Target can call item() and use the
    // result directly.
    auto* grid = new QTableWidget(DataRows, 4);
    grid->setObjectName(name);
    grid->setHorizontalHeaderLabels({tr("序号"), tr("当前名称"), tr("修改为"), tr("是否显示")});
    grid->verticalHeader()->hide();
    for (int r = 0; r < DataRows; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Column 0 shows the row numbers 1 to 9.
            auto* item = new QTableWidgetItem(c == 0 ? QString::number(r + 1) : QString());
            if (c != TargetColumn)
                item->setFlags(Qt::ItemIsEnabled); // the first two columns are fixed
            grid->setItem(r, c, item);
        }
    }
    // every header whole, the new names given the room that is left
    QHeaderView* header = grid->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(TargetColumn, QHeaderView::Stretch);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width adds both frame edges, the vertical scroll bar, 120 for the stretching caption
    // column and the header hints of the other three columns, with 330 as a floor. The height fits
    // the header and nine rows of 26: 24 + 9 × 26 = 258.
    int width = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width() + 120;
    for (int c = 0; c < 4; ++c) {
        if (c != TargetColumn)
            width += header->sectionSizeHint(c);
    }
    grid->setMinimumSize(std::max(330, width), 24 + DataRows * 26);
    return grid;
}

QWidget* TfrmSettings::BuildGridPage()
{
    GridView1 = BuildGrid(QStringLiteral("GridView1"));
    GridView2 = BuildGrid(QStringLiteral("GridView2"));
    // row is 1-based, as in FormCreate and Target. Every box marks the form as edited through
    // chkEleShowDemoClick, including the raw-grid boxes.
    auto place = [this](QTableWidget* grid, int row, const char* name) {
        auto* box = new QCheckBox;
        box->setObjectName(QLatin1String(name));
        grid->setCellWidget(row - 1, ShownColumn, box);
        connect(box, &QCheckBox::clicked, this, &TfrmSettings::chkEleShowDemoClick);
        return box;
    };
    // Raw-grid boxes sit on rows 1–4 and 9, and piece-grid boxes on rows 1, 2, 7, 8 and 9; the
    // remaining rows get none.
    chkRawShowName = place(GridView1, 1, "chkRawShowName");
    chkRawShowDemo = place(GridView1, 2, "chkRawShowDemo");
    chkRawPrio = place(GridView1, 3, "chkRawPrio");
    chkRawPrice = place(GridView1, 4, "chkRawPrice");
    chkEleShowName = place(GridView2, 1, "chkEleShowName");
    chkEleShowDemo = place(GridView2, 2, "chkEleShowDemo");
    chkEleShowDemo2 = place(GridView2, 7, "chkEleShowDemo2");
    chkEleShowDemo3 = place(GridView2, 8, "chkEleShowDemo3");
    chkRawShowMaterial = place(GridView1, 9, "chkRawShowMaterial");
    chkEleShowMaterial = place(GridView2, 9, "chkEleShowMaterial");

    auto* page = new QWidget;
    auto* raw = new QGroupBox(tr("原材表格"));
    (new QVBoxLayout(raw))->addWidget(GridView1);
    auto* ele = new QGroupBox(tr("零件表格"));
    (new QVBoxLayout(ele))->addWidget(GridView2);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(raw);
    layout->addWidget(ele);
    return page;
}

void TfrmSettings::FormCreate()
{
    // Both are loaded from the data layer each time the dialog is built.
    const TConfig c = TBLL().GetConfig();
    const TD2RPrm prm = TBLL().GetPrm();
    // a caption as shown; the stored one kept beside it, so an unchanged caption is saved
    // as it was whatever the language
    auto fill = [](QTableWidget* grid, int row, const QString& current, const QString& target) {
        // Column 1 shows the current caption and column 2 the caption to edit. The stored text
        // kept in UserRole lets Target tell an untouched shown caption from a typed one.
        grid->item(row - 1, 1)->setText(ShownCaption(current));
        grid->item(row - 1, TargetColumn)->setText(ShownCaption(target));
        grid->item(row - 1, TargetColumn)->setData(Qt::UserRole, target);
    };
    const QString rows = tr("表格行数");
    // Raw-grid rows 1–7 follow this list's order, so row 5 is rawLength. The Target rows in
    // btnOKClick must follow the same mapping.
    const QStringList rawCaptions{c.rawName,   c.rawDemo,  c.rawPrio, c.rawPrice,
                                  c.rawLength, c.rawWidth, c.rawCount};
    for (int r = 1; r <= 7; ++r)
        fill(GridView1, r, rawCaptions[r - 1], rawCaptions[r - 1]);
    // Row 8 pairs a fixed label with the stored row count as its editable value.
    fill(GridView1, 8, rows, QString::number(c.TbRawRC));
    // Piece-grid rows 1–5 follow this list, row 6 holds the row count, rows 7 and 8 hold eleDemo2
    // and eleDemo3, and row 9 in both grids holds the material.
    const QStringList eleCaptions{c.eleName, c.eleDemo1, c.eleLength, c.eleWidth, c.eleCount};
    for (int r = 1; r <= 5; ++r)
        fill(GridView2, r, eleCaptions[r - 1], eleCaptions[r - 1]);
    fill(GridView2, 6, rows, QString::number(c.TbEleRC));
    fill(GridView2, 7, c.eleDemo2, c.eleDemo2);
    fill(GridView2, 8, c.eleDemo3, c.eleDemo3);
    fill(GridView1, 9, c.rawMaterial, c.rawMaterial);
    fill(GridView2, 9, c.eleMaterial, c.eleMaterial);

    // A stored 1 ticks a box; any other value leaves it clear.
    chkRawShowName->setChecked(c.rawShowName == 1);
    chkRawShowDemo->setChecked(c.rawShowDemo == 1);
    chkRawPrio->setChecked(c.rawShowPrio == 1);
    chkRawPrice->setChecked(c.rawShowPrice == 1);
    chkEleShowName->setChecked(c.eleShowName == 1);
    chkEleShowDemo->setChecked(c.eleShowDemo1 == 1);
    chkEleShowDemo2->setChecked(c.eleShowDemo2 == 1);
    chkEleShowDemo3->setChecked(c.eleShowDemo3 == 1);
    chkRawShowMaterial->setChecked(c.rawShowMaterial == 1);
    chkEleShowMaterial->setChecked(c.eleShowMaterial == 1);

    optPrioUti->setChecked(prm.Priority == TD2RPriority::Uti);
    optPrioCut->setChecked(prm.Priority == TD2RPriority::Cut);
    optPrioPrice->setChecked(prm.Priority == TD2RPriority::Price);
    // The blade and the tolerance use the locale's decimal point, and the blade is read back
    // through LocaleNumber. The trims and bin sizes use plain QString::number.
    txtBlade->setText(GeneralText(prm.BladeWidth, LocaleDecimalPoint()));
    txtEdgT->setText(QString::number(prm.Edg.Top));
    txtEdgB->setText(QString::number(prm.Edg.Bottom));
    txtEdgL->setText(QString::number(prm.Edg.Left));
    txtEdgR->setText(QString::number(prm.Edg.Right));
    // The enum values are used directly as combo indices.
    cbFirCut->setCurrentIndex(static_cast<int>(prm.FirstCut));
    cbLayOut->setCurrentIndex(static_cast<int>(prm.LayStyle));
    cbCutOrder->setCurrentIndex(static_cast<int>(prm.CutOrder));
    txtWucha->setText(GeneralText(prm.wucha, LocaleDecimalPoint()));
    txtBinL->setText(QString::number(prm.Bin.Length));
    txtBinW->setText(QString::number(prm.Bin.Width));
    CheckBox1->setChecked(prm.lingyin == 1);
    chkAutoSave->setChecked(prm.AutoSave == 1);
    chkKeepOffcuts->setChecked(prm.KeepOffcuts == 1);
    spFontSize->setValue(prm.FontSize);
    TrackBar1->setValue(prm.OptTime);
    spDeepSeconds->setValue(prm.DeepSeconds);
    // The language index follows the combo's item order.
    cbLanguage->setCurrentIndex(static_cast<int>(TBLL().GetLanguage()));
}

void TfrmSettings::showEvent(QShowEvent* event)
{
    // Each showing starts unedited; only the visibility boxes set the flag again.
    IsEdit = false;
    QDialog::showEvent(event);
}

void TfrmSettings::chkEleShowDemoClick()
{
    IsEdit = true;
}

void TfrmSettings::btnCloseClick()
{
    reject();
}

QString TfrmSettings::Target(QTableWidget* grid, int row) const
{
    const QTableWidgetItem* item = grid->item(row - 1, TargetColumn);
    const QString stored = item->data(Qt::UserRole).toString();
    const QString typed = item->text().trimmed();
    // Say the stored caption S shows as T in the current language. Leaving T saves S, so a
    // language switch doesn't rewrite it, while typing anything else saves the typed text. Text
    // that differs only by surrounding spaces still counts as untouched.
    return typed == ShownCaption(stored) ? stored : typed;
}

// The kerf a number from 0 to the largest kerf; each trim a whole number from 0 to a third
// of the smallest sheet's shorter side.
bool TfrmSettings::SawValuesValid() const
{
    const std::optional<double> blade = LocaleNumber(txtBlade->text().trimmed());
    if (!blade || *blade < 0 || *blade > JobLimits::MaxKerf) {
        TsysData::InfoBox(tr("锯缝宽度应为 0 到 %1 之间的数字（mm）！").arg(JobLimits::MaxKerf));
        return false;
    }
    // A smallest sheet side of 1220 gives 406. With no known side (0 or below), the bound is a
    // third of MaxSize. The cast drops any fraction.
    const int largestTrim =
        static_cast<int>((smallestSheetSide > 0 ? smallestSheetSide : JobLimits::MaxSize) / 3);
    const QString trimMessage =
        smallestSheetSide > 0
            ? tr("修边应为 0 到 %1 之间的整数（mm），至多为最小原材短边的三分之一！").arg(largestTrim)
            : tr("修边应为 0 到 %1 之间的整数（mm）！").arg(largestTrim);
    // The trims are checked top, bottom, left and right, and the first bad one stops the check
    // with the shared message.
    for (const QLineEdit* trim : {txtEdgT, txtEdgB, txtEdgL, txtEdgR}) {
        if (!WholeBetween(trim->text().trimmed(), 0, largestTrim, trimMessage))
            return false;
    }
    return true;
}

void TfrmSettings::btnOKClick()
{
    // The default-constructed config and parameters only supply fallbacks for blank row counts,
    // tolerance and bin sizes.
    const TConfig config;
    const TD2RPrm prm;
    // An empty row count falls back to the default before it is checked, so a blank cell saves the
    // default rather than failing.
    const QString rawRC = OrDefault(Target(GridView1, 8), QString::number(config.TbRawRC));
    const QString eleRC = OrDefault(Target(GridView2, 6), QString::number(config.TbEleRC));
    const QString wucha = OrDefault(txtWucha->text().trimmed(), QString::number(prm.wucha));
    const QString rowsMessage = tr("表格行数应为 %1 到 %2 之间的整数！").arg(MinGridRows).arg(MaxGridRows);
    // The checks run in this order and stop at the first failure, which has already shown its
    // message. Nothing is written until all of them pass, the edge table included.
    if (!WholeBetween(rawRC, MinGridRows, MaxGridRows, rowsMessage) ||
        !WholeBetween(eleRC, MinGridRows, MaxGridRows, rowsMessage) ||
        !WholeBetween(wucha, 0, JobLimits::MaxTolerance,
                      tr("切割误差应为 0 到 %1 之间的整数（mm）！").arg(JobLimits::MaxTolerance)) ||
        !SawValuesValid())
        return;
    const std::optional<TEdgeTypes> edgeTypes = TypedEdgeTypes();
    if (!edgeTypes)
        return;

    TsysData& data = TsysData::Instance();
    const QString noSettingsRow = tr("数据库中没有设置记录，设置未保存。");
    try {
        // Both updates and the edge-type write run inside RunAtomically. A TDataError thrown out
        // of it is shown, and the dialog stays open.
        data.RunAtomically([&] {
            TBLL().AddMissingSettings();
            data.SetSql(Sql::UpdateDispSet);
            // Each pair binds one placeholder of UpdateDispSet. The grid rows must match
            // FormCreate's mapping, e.g. GridView2 row 3 holds eleLength.
            const std::pair<const char*, QString> layout[] = {
                {"rawRC", rawRC},
                {"eleRC", eleRC},
                {"rawName", Target(GridView1, 1)},
                {"rawShowName", Flag(chkRawShowName)},
                {"rawDemo", Target(GridView1, 2)},
                {"rawShowDemo", Flag(chkRawShowDemo)},
                {"rawLength", Target(GridView1, 5)},
                {"rawWidth", Target(GridView1, 6)},
                {"rawCount", Target(GridView1, 7)},
                {"eleName", Target(GridView2, 1)},
                {"eleShowName", Flag(chkEleShowName)},
                {"eleDemo", Target(GridView2, 2)},
                {"eleShowDemo", Flag(chkEleShowDemo)},
                {"eleDemo2", Target(GridView2, 7)},
                {"eleShowDemo2", Flag(chkEleShowDemo2)},
                {"eleDemo3", Target(GridView2, 8)},
                {"eleShowDemo3", Flag(chkEleShowDemo3)},
                {"eleLength", Target(GridView2, 3)},
                {"eleWidth", Target(GridView2, 4)},
                {"eleCount", Target(GridView2, 5)},
                {"rawPrio", Target(GridView1, 3)},
                {"rawShowPrio", Flag(chkRawPrio)},
                {"rawPrice", Target(GridView1, 4)},
                {"rawShowPrice", Flag(chkRawPrice)},
                {"rawMaterial", Target(GridView1, 9)},
                {"rawShowMaterial", Flag(chkRawShowMaterial)},
                {"eleMaterial", Target(GridView2, 9)},
                {"eleShowMaterial", Flag(chkEleShowMaterial)},
            };
            for (const auto& [name, value] : layout)
                data.SetParam(QLatin1String(name), value);
            // A false ExecSql leaves the run with the no-settings message.
            if (!data.ExecSql())
                throw TDataError(noSettingsRow);
            data.SetSql(Sql::UpdatePrm);
            data.SetParam(QStringLiteral("wucha"), wucha);
            data.SetParam(QStringLiteral("BinL"),
                          OrDefault(txtBinL->text().trimmed(), QString::number(prm.Bin.Length)));
            data.SetParam(QStringLiteral("BinW"),
                          OrDefault(txtBinW->text().trimmed(), QString::number(prm.Bin.Width)));
            data.SetParam(QStringLiteral("fontSize"), QString::number(spFontSize->value()));
            data.SetParam(QStringLiteral("OptTm"), QString::number(TrackBar1->value()));
            data.SetParam(QStringLiteral("DeepSec"), QString::number(spDeepSeconds->value()));
            // Priority codes 1, 2 and 3 follow the three radios in order; when neither of the
            // first two is checked, the code is 3.
            data.SetParam(QStringLiteral("PriCut"), optPrioUti->isChecked()   ? QStringLiteral("1")
                                                    : optPrioCut->isChecked() ? QStringLiteral("2")
                                                                              : QStringLiteral("3"));
            data.SetParam(QStringLiteral("lingyin"), Flag(CheckBox1));
            // SawValuesValid has already accepted this text. The value is stored in plain number
            // form, so "2,5" typed in a comma locale is saved as 2.5.
            data.SetParam(QStringLiteral("Blade"),
                          QString::number(*LocaleNumber(txtBlade->text().trimmed())));
            // The trims go in as typed text, already checked as whole numbers.
            data.SetParam(QStringLiteral("EdgT"), txtEdgT->text().trimmed());
            data.SetParam(QStringLiteral("EdgB"), txtEdgB->text().trimmed());
            data.SetParam(QStringLiteral("EdgL"), txtEdgL->text().trimmed());
            data.SetParam(QStringLiteral("EdgR"), txtEdgR->text().trimmed());
            // The combo indices shift up by one to give the stored codes.
            data.SetParam(QStringLiteral("FirCut"), QString::number(cbFirCut->currentIndex() + 1));
            data.SetParam(QStringLiteral("LayOut"), QString::number(cbLayOut->currentIndex() + 1));
            data.SetParam(QStringLiteral("CutOrder"), QString::number(cbCutOrder->currentIndex() + 1));
            data.SetParam(QStringLiteral("AutoSave"), Flag(chkAutoSave));
            data.SetParam(QStringLiteral("KeepOffcuts"), Flag(chkKeepOffcuts));
            if (!data.ExecSql())
                throw TDataError(noSettingsRow);
            // The edge types are written last, in the same atomic run as the two updates.
            TBLL().WriteEdgeTypes(*edgeTypes);
        });
    } catch (const TDataError& e) {
        Dialogs().ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    // The language is stored only after the database writes succeed.
    TBLL().SetLanguage(static_cast<TLanguage>(cbLanguage->currentIndex()));
    TsysData::InfoBox(tr("设置成功！"));
    // Set together with accept, on this path only.
    isOk = true;
    accept();
}
