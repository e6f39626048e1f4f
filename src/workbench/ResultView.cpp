/*
 * Builds and drives the result panels of the main window: the summary table over the large
 * drawing, the thumbnail list with its material filter, and the offcut, uncut-part and cut-order
 * lists. Everything is read from the shared TJobState. Refresh fills the tables and thumbnails;
 * choosing a thumbnail lists that layout's cut order and draws it large at imageWidth pixels. The
 * drawing's right-click menu sets display switches and redraws: the stored ones are written
 * through TBLL and into job.ShowSet. Zoom commands, Ctrl+wheel and FitToWindow change imageWidth
 * within bounds on the bitmap's size, while job.pbID and job.dv record which layout shows and at
 * what scale.
 */
#include "workbench/ResultView.h"

#include <QPainter>

#include <algorithm>

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "platform/TDialogs.h"
#include "results/CuttingPlan.h"
#include "results/SchemeSummary.h"
#include "results/UnitD2RectDisp.h"
#include "results/gui/LayoutPages.h"
#include "store/UnitBLL.h"
#include "workbench/LazyIconItem.h"
#include "workbench/MaterialFilter.h"

namespace {

// Narrowest large drawing, in pixels, that zooming out or fitting reaches.
constexpr int MinZoomWidth = 100;
constexpr double MaxImagePixels = 16e6; // about 64 MB of bitmap

// A flat list over one of the result models, with its header and hidden columns set as the model
// says.
QTreeView* TreeView(TTreeList* model, const char* name, QWidget* parent)
{
    auto* view = new QTreeView(parent);
    view->setObjectName(QLatin1String(name));
    view->setModel(model);
    view->setRootIsDecorated(false);
    view->setIndentation(0);
    view->setUniformRowHeights(true);
    view->setHeaderHidden(!model->HeaderVisible());
    view->setAlternatingRowColors(true);
    for (int col = 0; col < model->ColumnCount(); ++col)
        view->setColumnHidden(col, model->IsColumnHidden(col));
    return view;
}

// The stored display switches, in menu order: item, tag, key of SetShowItem, field.
struct TSwitch
{
    const char* item;
    // Kept in the menu item's data, so SwitchOf can find the entry again; the tags do not follow
    // array order (ShowDemo2 is 6, ShowSize is 4).
    int tag;
    const char* key;
    // The TShowSet member that holds the switch, as 1 when on and 0 when off.
    int TShowSet::*field;
};
// LoadShowSet relies on entries 1 to 4 being the name and the three notes.
const TSwitch Switches[] = {{"popShowXh", 1, "ShowXH", &TShowSet::ShowXH},
                            {"popShowName", 2, "ShowName", &TShowSet::ShowName},
                            {"popShowDemo", 3, "ShowDemo", &TShowSet::ShowDemo1},
                            {"popShowDemo2", 6, "ShowDemo2", &TShowSet::ShowDemo2},
                            {"popShowDemo3", 7, "ShowDemo3", &TShowSet::ShowDemo3},
                            {"popShowSize", 4, "ShowSize", &TShowSet::ShowSize},
                            {"popShowBin", 5, "ShowBin", &TShowSet::ShowBin}};
// Same order as Switches; QT_TRANSLATE_NOOP only marks them for translation, and tr translates
// them when the menu is built.
const char* const SwitchCaptions[] = {
    QT_TRANSLATE_NOOP("TResultView", "显示序号"),  QT_TRANSLATE_NOOP("TResultView", "显示名称"),
    QT_TRANSLATE_NOOP("TResultView", "显示备注"),  QT_TRANSLATE_NOOP("TResultView", "显示备注2"),
    QT_TRANSLATE_NOOP("TResultView", "显示备注3"), QT_TRANSLATE_NOOP("TResultView", "显示尺寸"),
    QT_TRANSLATE_NOOP("TResultView", "显示余料")};

const TSwitch& SwitchOf(int tag)
{
    // The only caller passes the tag of a menu item built from Switches, so the search finds an
    // entry.
    return *std::find_if(std::begin(Switches), std::end(Switches),
                         [tag](const TSwitch& s) { return s.tag == tag; });
}

// The panel keeps its width and scrolls.
void FitColumns(QTreeView* list)
{
    // Widths follow the rows present now, so this runs again whenever a list is refilled.
    for (int col = 0; col < list->model()->columnCount(); ++col)
        list->resizeColumnToContents(col);
}

QImage BlankImage(int width, int height)
{
    // RGB32 has no alpha channel; the white fill is the empty drawing's background.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

TResultView::TResultView(TJobState& job, QWidget* parentWindow) : QObject(parentWindow), job(job)
{
    // The models come first because the tree views built below take them.
    treeResult = MakeResultTree(this);
    treeBin = MakeBinTree(this);
    treeNoCutEle = MakeNoCutTree(this);
    treePlan = MakePlanTree(this);

    centre = new QWidget(parentWindow);
    centre->setObjectName(QStringLiteral("tabScheme"));
    treeResultView = TreeView(treeResult, "treeResult", centre);
    treeResultView->setFixedHeight(160);
    treeResultView->header()->setDefaultSectionSize(110);
    imgPnl = new QLabel;
    imgPnl->setObjectName(QStringLiteral("imgPnl"));
    imgPnl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgPnl->setContextMenuPolicy(Qt::CustomContextMenu);
    // A blank StartWidth square gives the scroll area something to show before any scheme.
    SetLargeImage(BlankImage(StartWidth, StartWidth));
    scrollBox = new QScrollArea;
    scrollBox->setObjectName(QStringLiteral("ScrollBox1"));
    scrollBox->setWidget(imgPnl);
    scrollBox->setBackgroundRole(QPalette::Base);
    scrollBox->viewport()->installEventFilter(this); // Ctrl + wheel zooms
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(treeResultView);
    layout->addWidget(scrollBox, 1);

    thumbTabs = new QTabWidget(parentWindow);
    lstGrapSmall = new QListWidget;
    lstGrapSmall->setObjectName(QStringLiteral("lstGrapSmall"));
    lstGrapSmall->setViewMode(QListView::IconMode);
    lstGrapSmall->setIconSize(QSize(128, 128));
    lstGrapSmall->setResizeMode(QListView::Adjust);
    lstGrapSmall->setMovement(QListView::Static);
    lstGrapSmall->setSpacing(4);
    lstGrapSmall->setUniformItemSizes(true); // or laying the list out would draw every thumbnail
    materialFilter = new TMaterialFilter;
    auto* thumbPage = new QWidget;
    auto* thumbLayout = new QVBoxLayout(thumbPage);
    thumbLayout->setContentsMargins(0, 0, 0, 0);
    thumbLayout->setSpacing(2);
    thumbLayout->addWidget(materialFilter, 0, Qt::AlignLeft);
    thumbLayout->addWidget(lstGrapSmall, 1);
    thumbTabs->addTab(thumbPage, tr("缩略图"));
    // A new material choice hides the other thumbnails and may move the current row.
    connect(materialFilter, &QComboBox::currentIndexChanged, this, &TResultView::FilterThumbnails);

    listTabs = new QTabWidget(parentWindow);
    listTabs->addTab(TreeView(treeBin, "treeBin", listTabs), tr("余料尺寸"));
    listTabs->addTab(TreeView(treeNoCutEle, "treeNoCutEle", listTabs), tr("未切割尺寸"));
    listTabs->addTab(TreeView(treePlan, "treePlan", listTabs), tr("切割顺序"));
    for (int tab = 0; tab < listTabs->count(); ++tab) // the headers whole before any scheme
        FitColumns(static_cast<QTreeView*>(listTabs->widget(tab)));

    BuildSwitchMenu();
    // Choosing a thumbnail lists its cut order and draws it large.
    connect(lstGrapSmall, &QListWidget::currentRowChanged, this, &TResultView::ShowLayout);
    connect(imgPnl, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popMnuShow->popup(imgPnl->mapToGlobal(at)); });
}

void TResultView::BuildSwitchMenu()
{
    // Items are made from Switches in order, with separators before entries 2 and 5. Each item
    // carries its tag, so that SwitchClicked can find its entry.
    popMnuShow = new QMenu(centre);
    popMnuShow->setObjectName(QStringLiteral("popMnuShow"));
    for (size_t i = 0; i < std::size(Switches); ++i) {
        if (i == 2 || i == 5)
            popMnuShow->addSeparator();
        QAction* item = popMnuShow->addAction(tr(SwitchCaptions[i]));
        item->setObjectName(QLatin1String(Switches[i].item));
        item->setCheckable(true);
        item->setData(Switches[i].tag);
        connect(item, &QAction::triggered, this, [this, item] { SwitchClicked(item); });
    }
    // These switches and popShowPlan only redraw; LayoutStyle reads their check marks straight
    // from the items.
    QMenu* summary = popMnuShow->addMenu(tr("尺寸汇总"));
    summary->setObjectName(QStringLiteral("mnuSizeSummary"));
    auto summarySwitch = [this, summary](const char* name, const QString& caption) {
        QAction* item = summary->addAction(caption);
        item->setObjectName(QLatin1String(name));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, &TResultView::DrawPBT); // not stored
        return item;
    };
    N7 = summarySwitch("N7", tr("包含序号"));
    N8 = summarySwitch("N8", tr("包含名称"));
    N9 = summarySwitch("N9", tr("包含尺寸"));
    // The size summary lists sizes unless switched off.
    N9->setChecked(true);
    popMnuShow->addSeparator();
    popShowPlan = popMnuShow->addAction(tr("切割顺序"));
    popShowPlan->setObjectName(QStringLiteral("popShowPlan"));
    popShowPlan->setCheckable(true); // for this session, not stored
    connect(popShowPlan, &QAction::triggered, this, &TResultView::DrawPBT);
}

QAction* TResultView::SwitchItem(const char* name) const
{
    // Finds an item by the object name BuildSwitchMenu gave it; a name not given there yields
    // null.
    return popMnuShow->findChild<QAction*>(QLatin1String(name));
}

void TResultView::SwitchClicked(QAction* item)
{
    // The check mark after the click becomes 1 or 0. It is stored in the database under the
    // switch's key and in job.ShowSet, and the drawing is redrawn.
    const int value = item->isChecked() ? 1 : 0;
    const TSwitch& s = SwitchOf(item->data().toInt());
    TBLL().SetShowItem(QLatin1String(s.key), value);
    job.ShowSet.*s.field = value;
    DrawPBT();
}

void TResultView::SetSwitchCaptions(const TConfig& config)
{
    // Captions follow the configured part column names, so the menu names the same field the part
    // grid shows.
    SwitchItem("popShowName")->setText(tr("显示") + ShownCaption(config.eleName));
    SwitchItem("popShowDemo")->setText(tr("显示") + ShownCaption(config.eleDemo1));
    SwitchItem("popShowDemo2")->setText(tr("显示") + ShownCaption(config.eleDemo2));
    SwitchItem("popShowDemo3")->setText(tr("显示") + ShownCaption(config.eleDemo3));
}

void TResultView::LoadShowSet(const std::array<bool, 4>& hidden)
{
    // name, note 1, note 2 and note 3 follow their part columns
    for (size_t i = 0; i < hidden.size(); ++i) {
        // hidden[i] belongs to Switches[i + 1]: i = 0 is the name switch and 1 to 3 are the notes.
        // A hidden column clears its switch in job.ShowSet, so the drawing leaves that field out,
        // and hides its menu item.
        const TSwitch& s = Switches[i + 1];
        if (hidden[i])
            job.ShowSet.*s.field = 0;
        SwitchItem(s.item)->setVisible(!hidden[i]);
    }
    // Every check mark is then set from job.ShowSet, including the switches not touched above.
    for (const TSwitch& s : Switches)
        SwitchItem(s.item)->setChecked(job.ShowSet.*s.field == 1);
}

void TResultView::OutResult()
{
    const TD2Result result;
    // The summary is built with SchamePrm as the scheme was made, while the cut-order list and
    // exports use SawPrm.
    OutSummary(*treeResult, {job.Schame, job.SchRslt, job.SchamePrm, job.rawArr, job.eleArr,
                             job.Config.rawShowPrice, job.SchameBound, job.AllEdgeTypes()});
    result.OutBinSize(*treeBin, job.SchRslt);
    result.OutNoCutEle(*treeNoCutEle, job.SchRslt);
    for (int tab = 0; tab < listTabs->count(); ++tab)
        FitColumns(static_cast<QTreeView*>(listTabs->widget(tab)));
    // The warning goes in after OutSummary has filled the table, so it sits above the figures; an
    // empty scheme gets none.
    if (job.schemeStale && !job.Schame.isEmpty())
        treeResult->InsertRow(0, {StaleText()});
    FitColumns(treeResultView); // every figure whole: "上10 下10 左10 右10"
    // Uncut parts bring their list, tab 1, to the front.
    if (!job.SchRslt.NoCutArr.isEmpty())
        listTabs->setCurrentIndex(1);
}

void TResultView::WarnOfUncutParts()
{
    if (job.SchRslt.NoCutArr.isEmpty())
        return;
    Dialogs().InfoBox(
        tr("提示：当前有未切割尺寸！\n1.原材可用量是否足够用？\n2.未切割尺寸是否大于原材尺寸？"));
}

void TResultView::Draw2D(const TD2RSchame& schame)
{
    {
        // Signals are blocked while the list is refilled, so currentRowChanged does not fire for a
        // half-built list. Captions are made now; icons are drawn only when the list asks for
        // them.
        const QSignalBlocker blocker(lstGrapSmall);
        lstGrapSmall->clear();
        thumbTabs->setTabText(0, tr("缩略图:%1").arg(schame.size()));
        for (int i = 0; i < schame.size(); ++i) {
            lstGrapSmall->addItem(new TLazyIconItem(
                tr("图[%1]").arg(i + 1) + GeneUtilisationText(schame[i]),
                [gene = schame[i]] { return QIcon(QPixmap::fromImage(ThumbnailImage(gene))); }));
        }
    }
    // SetScheme blocks its own signals, so FilterThumbnails does not run here; the filter starts
    // at all materials.
    materialFilter->SetScheme(schame);
    job.pbID = -1;
    treePlan->Clear();
    // With signals back on, selecting row 0 after pbID was cleared runs ShowLayout and draws the
    // first layout.
    if (lstGrapSmall->count() > 0)
        lstGrapSmall->setCurrentRow(0);
}

void TResultView::FilterThumbnails()
{
    // If the current thumbnail is now hidden, the first shown one becomes current and is drawn; if
    // none is shown, nothing changes.
    materialFilter->Apply(*lstGrapSmall, job.Schame);
    const QListWidgetItem* current = lstGrapSmall->currentItem();
    if (current && !current->isHidden())
        return;
    for (int i = 0; i < lstGrapSmall->count(); ++i) {
        if (!lstGrapSmall->item(i)->isHidden()) {
            lstGrapSmall->setCurrentRow(i);
            return;
        }
    }
}

void TResultView::Refresh(bool warnOfUncutParts)
{
    OutResult();
    Draw2D(job.Schame);
    if (warnOfUncutParts)
        WarnOfUncutParts(); // once the new result is there to see
}

void TResultView::ShowLayout()
{
    ListPlan();
    DrawPBT();
}

void TResultView::ListPlan()
{
    treePlan->Clear();
    const int selected = lstGrapSmall->currentRow();
    // A row outside the scheme, such as -1 after the list is cleared, leaves the plan empty.
    if (selected < 0 || selected >= job.Schame.size())
        return;
    // The plan uses SawPrm, so a new cut order changes it without a new calculation.
    for (const QStringList& row : PlanRows(CuttingPlan(job.Schame[selected], job.SawPrm())))
        treePlan->AddRow(row);
    FitColumns(listTabs->findChild<QTreeView*>(QStringLiteral("treePlan")));
}

void TResultView::DrawPBT()
{
    job.pbID = -1;
    const int selected = lstGrapSmall->currentRow();
    if (selected < 0 || selected >= job.Schame.size())
        return;
    job.pbID = selected;
    const TD2RGene& gene = job.Schame[selected];
    // dv is mm per pixel: imageWidth minus a 10 px margin spans the sheet's length. A 2970 mm
    // sheet at 1000 px gives 2970 / 990 = 3 mm per pixel.
    job.dv = gene.RawLength / (imageWidth - 10);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, 96 dpi is assumed.
    const QImage image = RenderLayoutImage(selected, job.Schame, job.SchRslt, LayoutStyle(), imageWidth,
                                           job.prm.Edg.Bottom, screen ? screen->logicalDotsPerInch() : 96);
    // The band makes the shown image taller than the rendered one; FitToWindow measures the shown
    // one.
    SetLargeImage(job.schemeStale ? WithStaleBand(image) : image);
}

QImage TResultView::WithStaleBand(const QImage& drawing) const
{
    // The font is the set FontSize (at least 9) plus 2 points. The band is one line high plus 8
    // px, and text too wide is cut with an ellipsis, leaving 8 px.
    QFont font = QGuiApplication::font();
    font.setPointSize(std::max(job.tmpPrm.FontSize, 9) + 2);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const QRect band(0, 0, drawing.width(), metrics.height() + 8);
    QImage marked(drawing.width(), band.height() + drawing.height(), drawing.format());
    marked.fill(Qt::white);
    QPainter painter(&marked);
    painter.fillRect(band, QColor(255, 235, 235));
    painter.setFont(font);
    painter.setPen(QColor(200, 0, 0));
    painter.drawText(band, Qt::AlignCenter,
                     metrics.elidedText(StaleText(), Qt::ElideRight, band.width() - 8));
    painter.drawImage(0, band.height(), drawing);
    return marked;
}

// The same text heads the summary table and the band, so both show the same warning.
QString TResultView::StaleText()
{
    return tr("方案与当前下料单不一致，请重新计算");
}

void TResultView::ShowStale()
{
    // Rebuilds the summary, whose first row now warns, and redraws the current layout with the
    // band; the thumbnails stay as they are.
    OutResult();
    DrawPBT();
}

TLayoutStyle TResultView::LayoutStyle() const
{
    // Combines the stored switches, this session's menu checks and the scheme's saw parameters;
    // reports and printing take the same style, so their pages match the large view.
    TLayoutStyle style;
    style.showSet = job.ShowSet;
    style.n7 = N7->isChecked();
    style.n8 = N8->isChecked();
    style.n9 = N9->isChecked();
    style.fontSize = job.tmpPrm.FontSize;
    style.bin = job.prm.Bin;
    style.showPlan = popShowPlan->isChecked();
    style.sawPrm = job.SawPrm();
    return style;
}

int TResultView::MaxZoomWidth(const TD2RGene& gene)
{
    // The width at which a drawing with this height-to-length ratio reaches MaxImagePixels, capped
    // at 16000 px. The ratio is floored at 0.01, and taken as 1 for a sheet of no length. A ratio
    // of 0.5 gives sqrt(16e6 / 0.5) ≈ 5656 px.
    const double tall = gene.RawLength > 0 ? gene.RawWidth / gene.RawLength : 1;
    return static_cast<int>(std::min(16000.0, std::sqrt(MaxImagePixels / std::max(tall, 0.01))));
}

void TResultView::tlZoomMaxClick()
{
    if (job.pbID < 0)
        return;
    // Each step is 20% wider, e.g. 1000 to 1200 px, up to MaxZoomWidth.
    imageWidth = std::min(static_cast<int>(imageWidth * 1.2), MaxZoomWidth(job.Schame[job.pbID]));
    DrawPBT();
}

void TResultView::tlZoomMinClick()
{
    if (job.pbID < 0)
        return;
    // Each step divides by 1.2, e.g. 1200 to 1000 px, down to MinZoomWidth.
    imageWidth = std::max(static_cast<int>(imageWidth / 1.2), MinZoomWidth);
    DrawPBT();
}

void TResultView::FitToWindow()
{
    if (job.pbID < 0)
        return;
    const TD2RGene& gene = job.Schame[job.pbID];
    const QSize room = scrollBox->viewport()->size() - QSize(2, 2);
    const double sheetAndTrim = gene.RawWidth + job.prm.Edg.Bottom;
    int width = room.width();
    for (int pass = 0; pass < 2; ++pass) { // as wide as the window, then as high
        // The upper bound is kept at least MinZoomWidth, so std::clamp always gets a valid range.
        imageWidth = std::clamp(width, MinZoomWidth, std::max(MaxZoomWidth(gene), MinZoomWidth));
        DrawPBT();
        const int height = LargeImage().height();
        // A sheet plus bottom trim of no height cannot be scaled by height, so the first drawing
        // stays.
        if (height <= room.height() || !(sheetAndTrim > 0))
            return;
        // Room 600 px high, 40 px above the sheet, length 2440, sheet plus trim 1230: width = 10 +
        // 560 × 2440 / 1230 → 1120 px.
        const double above = height - sheetAndTrim / job.dv; // the title and size lines
        width = 10 + static_cast<int>((room.height() - above) * gene.RawLength / sheetAndTrim);
    }
}

bool TResultView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    const auto* wheel = static_cast<QWheelEvent*>(event);
    // A plain wheel returns false, so the viewport scrolls as usual; only Ctrl with a vertical
    // turn zooms and takes the event.
    if (!(wheel->modifiers() & Qt::ControlModifier) || wheel->angleDelta().y() == 0)
        return false;
    if (wheel->angleDelta().y() > 0)
        tlZoomMaxClick();
    else
        tlZoomMinClick();
    return true;
}

void TResultView::Clear()
{
    treeResult->Clear();
    treeBin->Clear();
    treeNoCutEle->Clear();
    treePlan->Clear();
    {
        const QSignalBlocker blocker(lstGrapSmall);
        lstGrapSmall->clear();
    }
    thumbTabs->setTabText(0, tr("缩略图:0"));
    materialFilter->SetScheme({});
    job.pbID = -1;
    // The blank keeps the size of the last drawing shown.
    SetLargeImage(BlankImage(imgPnl->pixmap().width(), imgPnl->pixmap().height()));
}

QImage TResultView::LargeImage() const
{
    // Read back from the label, so callers measure what is shown, stale band included.
    return imgPnl->pixmap().toImage();
}

void TResultView::SetLargeImage(const QImage& image)
{
    imgPnl->setPixmap(QPixmap::fromImage(image));
    // The scroll area's widgetResizable is left at its default (off), so the label is shown at its
    // own size and must take the image's size.
    imgPnl->resize(image.size());
}
