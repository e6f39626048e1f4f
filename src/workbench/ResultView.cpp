#include "workbench/ResultView.h"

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
#include <cmath>

#include "platform/TDialogs.h"
#include "results/LayoutPages.h"
#include "results/UnitD2RectDisp.h"
#include "store/UnitBLL.h"

namespace {

constexpr int MinZoomWidth = 100;
constexpr double MaxImagePixels = 16e6; // about 64 MB of bitmap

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

QImage BlankImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

TResultView::TResultView(TJobState& job, QWidget* parentWindow) : QObject(parentWindow), job(job)
{
    treeResult = MakeResultTree(this);
    treeBin = MakeBinTree(this);
    treeNoCutEle = MakeNoCutTree(this);

    centre = new QWidget(parentWindow);
    centre->setObjectName(QStringLiteral("tabScheme"));
    treeResultView = TreeView(treeResult, "treeResult", centre);
    treeResultView->setFixedHeight(118);
    treeResultView->header()->setDefaultSectionSize(110);
    imgPnl = new QLabel;
    imgPnl->setObjectName(QStringLiteral("imgPnl"));
    imgPnl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgPnl->setContextMenuPolicy(Qt::CustomContextMenu);
    SetLargeImage(BlankImage(StartWidth, StartWidth));
    scrollBox = new QScrollArea;
    scrollBox->setObjectName(QStringLiteral("ScrollBox1"));
    scrollBox->setWidget(imgPnl);
    scrollBox->setBackgroundRole(QPalette::Base);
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
    thumbTabs->addTab(lstGrapSmall, QStringLiteral("缩略图"));

    listTabs = new QTabWidget(parentWindow);
    listTabs->addTab(TreeView(treeBin, "treeBin", listTabs), QStringLiteral("余料尺寸"));
    listTabs->addTab(TreeView(treeNoCutEle, "treeNoCutEle", listTabs), QStringLiteral("未切割尺寸"));

    BuildSwitchMenu();
    connect(lstGrapSmall, &QListWidget::currentRowChanged, this, &TResultView::DrawPBT);
    connect(imgPnl, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popMnuShow->popup(imgPnl->mapToGlobal(at)); });
}

void TResultView::BuildSwitchMenu()
{
    popMnuShow = new QMenu(centre);
    popMnuShow->setObjectName(QStringLiteral("popMnuShow"));
    auto add = [this](QMenu* menu, const char* name, const QString& caption, int tag) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QLatin1String(name));
        item->setCheckable(true);
        item->setData(tag);
        if (tag > 0)
            connect(item, &QAction::triggered, this, [this, item] { SwitchClicked(item); });
        else
            connect(item, &QAction::triggered, this, &TResultView::DrawPBT);
        return item;
    };
    add(popMnuShow, "popShowXh", QStringLiteral("显示序号"), 1);
    add(popMnuShow, "popShowName", QStringLiteral("显示名称"), 2);
    popMnuShow->addSeparator();
    add(popMnuShow, "popShowDemo", QStringLiteral("显示备注"), 3);
    add(popMnuShow, "popShowDemo2", QStringLiteral("显示备注2"), 6);
    add(popMnuShow, "popShowDemo3", QStringLiteral("显示备注3"), 7);
    popMnuShow->addSeparator();
    add(popMnuShow, "popShowSize", QStringLiteral("显示尺寸"), 4);
    add(popMnuShow, "popShowBin", QStringLiteral("显示余料"), 5);
    QMenu* summary = popMnuShow->addMenu(QStringLiteral("尺寸汇总"));
    summary->setObjectName(QStringLiteral("mnuSizeSummary"));
    N7 = add(summary, "N7", QStringLiteral("包含序号"), 0);
    N8 = add(summary, "N8", QStringLiteral("包含名称"), 0);
    N9 = add(summary, "N9", QStringLiteral("包含尺寸"), 0);
    N9->setChecked(true);
}

void TResultView::SwitchClicked(QAction* item)
{
    const int value = item->isChecked() ? 1 : 0;
    struct TSwitch
    {
        const char* key;
        int TShowSet::*field;
    };
    static const TSwitch switches[] = {
        {"ShowXH", &TShowSet::ShowXH},      {"ShowName", &TShowSet::ShowName},
        {"ShowDemo", &TShowSet::ShowDemo1}, {"ShowSize", &TShowSet::ShowSize},
        {"ShowBin", &TShowSet::ShowBin},    {"ShowDemo2", &TShowSet::ShowDemo2},
        {"ShowDemo3", &TShowSet::ShowDemo3}};
    const TSwitch& s = switches[item->data().toInt() - 1];
    TBLL().SetShowItem(QLatin1String(s.key), value);
    job.ShowSet.*s.field = value;
    DrawPBT();
}

void TResultView::SetSwitchCaptions(const TConfig& config)
{
    popMnuShow->findChild<QAction*>(QStringLiteral("popShowName"))
        ->setText(QStringLiteral("显示") + config.eleName);
    popMnuShow->findChild<QAction*>(QStringLiteral("popShowDemo"))
        ->setText(QStringLiteral("显示") + config.eleDemo1);
    popMnuShow->findChild<QAction*>(QStringLiteral("popShowDemo2"))
        ->setText(QStringLiteral("显示") + config.eleDemo2);
    popMnuShow->findChild<QAction*>(QStringLiteral("popShowDemo3"))
        ->setText(QStringLiteral("显示") + config.eleDemo3);
}

void TResultView::LoadShowSet(const std::array<bool, 4>& hidden)
{
    TShowSet& s = job.ShowSet;
    const std::pair<const char*, int TShowSet::*> drawn[] = {{"popShowName", &TShowSet::ShowName},
                                                             {"popShowDemo", &TShowSet::ShowDemo1},
                                                             {"popShowDemo2", &TShowSet::ShowDemo2},
                                                             {"popShowDemo3", &TShowSet::ShowDemo3}};
    for (size_t i = 0; i < 4; ++i) {
        QAction* item = popMnuShow->findChild<QAction*>(QLatin1String(drawn[i].first));
        if (hidden[i])
            s.*drawn[i].second = 0;
        item->setVisible(!hidden[i]);
    }
    const std::pair<const char*, int> checks[] = {
        {"popShowXh", s.ShowXH},       {"popShowName", s.ShowName},   {"popShowDemo", s.ShowDemo1},
        {"popShowDemo2", s.ShowDemo2}, {"popShowDemo3", s.ShowDemo3}, {"popShowSize", s.ShowSize},
        {"popShowBin", s.ShowBin}};
    for (const auto& [name, value] : checks)
        popMnuShow->findChild<QAction*>(QLatin1String(name))->setChecked(value == 1);
}

void TResultView::OutResult()
{
    const TD2Result result;
    result.OutResult(*treeResult, job.SchRslt, job.Config.rawShowPrice);
    result.OutBinSize(*treeBin, job.SchRslt);
    result.OutNoCutEle(*treeNoCutEle, job.SchRslt);
    if (job.SchRslt.NoCutArr.isEmpty())
        return;
    listTabs->setCurrentIndex(1);
    Dialogs().InfoBox(
        QStringLiteral("提示：当前有未切割尺寸！\n1.原材可用量是否足够用？\n2.未切割尺寸是否大于原材尺寸？"));
}

void TResultView::Draw2D(const TD2RSchame& schame)
{
    {
        const QSignalBlocker blocker(lstGrapSmall);
        lstGrapSmall->clear();
        thumbTabs->setTabText(0, QStringLiteral("缩略图:%1").arg(schame.size()));
        for (int i = 0; i < schame.size(); ++i) {
            auto* item =
                new QListWidgetItem(QIcon(QPixmap::fromImage(ThumbnailImage(schame[i]))),
                                    QStringLiteral("图[%1]").arg(i + 1) + GeneUtilisationText(schame[i]));
            lstGrapSmall->addItem(item);
        }
    }
    job.pbID = -1;
    if (lstGrapSmall->count() > 0)
        lstGrapSmall->setCurrentRow(0);
}

void TResultView::DrawPBT()
{
    job.pbID = -1;
    const int selected = lstGrapSmall->currentRow();
    if (selected < 0 || selected >= job.Schame.size())
        return;
    job.pbID = selected;
    const TD2RGene& gene = job.Schame[selected];
    job.dv = gene.RawLength / (imageWidth - 10);
    TLayoutStyle style;
    style.showSet = job.ShowSet;
    style.n7 = N7->isChecked();
    style.n8 = N8->isChecked();
    style.n9 = N9->isChecked();
    style.fontSize = job.tmpPrm.FontSize;
    style.bin = job.prm.Bin;
    const QScreen* screen = QGuiApplication::primaryScreen();
    SetLargeImage(RenderLayoutImage(selected, job.Schame, job.SchRslt, style, imageWidth, job.prm.Edg.Bottom,
                                    screen ? screen->logicalDotsPerInch() : 96));
}

int TResultView::MaxZoomWidth(const TD2RGene& gene)
{
    const double tall = gene.RawLength > 0 ? gene.RawWidth / gene.RawLength : 1;
    return static_cast<int>(std::min(16000.0, std::sqrt(MaxImagePixels / std::max(tall, 0.01))));
}

void TResultView::tlZoomMaxClick()
{
    if (job.pbID < 0)
        return;
    imageWidth = std::min(static_cast<int>(imageWidth * 1.2), MaxZoomWidth(job.Schame[job.pbID]));
    DrawPBT();
}

void TResultView::tlZoomMinClick()
{
    if (job.pbID < 0)
        return;
    imageWidth = std::max(static_cast<int>(imageWidth / 1.2), MinZoomWidth);
    DrawPBT();
}

void TResultView::Clear()
{
    treeResult->Clear();
    treeBin->Clear();
    treeNoCutEle->Clear();
    {
        const QSignalBlocker blocker(lstGrapSmall);
        lstGrapSmall->clear();
    }
    job.pbID = -1;
    SetLargeImage(BlankImage(imgPnl->pixmap().width(), imgPnl->pixmap().height()));
}

QImage TResultView::LargeImage() const
{
    return imgPnl->pixmap().toImage();
}

void TResultView::SetLargeImage(const QImage& image)
{
    imgPnl->setPixmap(QPixmap::fromImage(image));
    imgPnl->resize(image.size());
}
