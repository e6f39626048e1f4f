/*
 * Builds the backup dialog and its folder chooser. TfrmBackData proposes a dated file in the data
 * folder and lets TfrmFile pick another folder. On the backup button it settles and closes the
 * database, then either dumps the shared database with pg_dump or copies the local file in chunks
 * while driving the progress bar. TfrmFile shows folders only and scrolls to its starting folder
 * again as the file system model fills in the background.
 */
#include "utilities/gui/UnitBackData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "platform/Places.h"
#include "platform/TDialogs.h"
#include "store/UnitData.h"
#include "utilities/FileCopy.h"
#include "utilities/ServerBackup.h"

TfrmFile::TfrmFile(const QString& start, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFile"));
    setWindowTitle(tr("备份文件位置"));
    folders = new QFileSystemModel(this);
    // Only folders are listed, from the file system root, so the whole tree can be browsed.
    folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folders->setRootPath(QDir::rootPath());
    DirectoryListBox1 = new QTreeView;
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setModel(folders);
    // Only the name column stays visible; the model's other columns are hidden.
    for (int col = 1; col < folders->columnCount(); ++col)
        DirectoryListBox1->hideColumn(col);
    DirectoryListBox1->setHeaderHidden(true);
    Label1 = new QLabel;
    Label1->setObjectName(QStringLiteral("Label1"));
    // The label follows the current item, so it always names the folder that Folder() returns.
    connect(DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { Label1->setText(QDir::toNativeSeparators(Folder())); });
    // folders are read in the background: the chosen one is shown once it is there
    connect(folders, &QFileSystemModel::rowsInserted, this,
            [this] { QTimer::singleShot(0, this, &TfrmFile::ShowChosen); }); // after the view's own layout
    auto* btnSelect = new QPushButton(tr("选择(&S)"));
    btnSelect->setObjectName(QStringLiteral("btnSelect"));
    btnSelect->setDefault(true);
    connect(btnSelect, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(DirectoryListBox1, 1);
    layout->addWidget(btnSelect, 0, Qt::AlignRight);
    resize(360, 420);
    // SetFolder comes last because it uses the view, the model and the label made above.
    SetFolder(start);
}

QString TfrmFile::Folder() const
{
    return folders->filePath(DirectoryListBox1->currentIndex());
}

void TfrmFile::SetFolder(const QString& folder)
{
    // The absolute path is kept so ShowChosen can compare it with Folder(). The chosen folder's
    // row may still be loading at this point, hence the later ShowChosen calls.
    chosen = QDir(folder).absolutePath();
    DirectoryListBox1->setCurrentIndex(folders->index(chosen));
    Label1->setText(QDir::toNativeSeparators(chosen));
    ShowChosen();
}

void TfrmFile::ShowChosen()
{
    if (Folder() != chosen) // the user went elsewhere meanwhile
        return;
    DirectoryListBox1->doItemsLayout(); // the rows the model added meanwhile
    DirectoryListBox1->scrollTo(DirectoryListBox1->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void TfrmFile::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, &TfrmFile::ShowChosen); // once it is laid out
}

// The bar is reset before and after the copy, so it ends at 0 whether or not the copy succeeded.
// `ok` takes CopyInChunks' result.
void CopyWithProgress(const QString& source, const QString& target, QProgressBar* bar, bool& ok,
                      QString* reason)
{
    bar->setValue(0);
    ok = CopyInChunks(
        source, target,
        [bar](int progress, qint64) {
            QCoreApplication::processEvents(); // the dialog paints its bar
            bar->setValue(progress);
        },
        reason);
    bar->setValue(0);
}

namespace {

QProgressBar* ProgressBar()
{
    auto* bar = new QProgressBar;
    bar->setObjectName(QStringLiteral("prsBar"));
    bar->setRange(0, 100);
    bar->setValue(0);
    return bar;
}

} // namespace

TfrmBackData::TfrmBackData(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBackData"));
    setWindowTitle(tr("数据备份"));
    // The data folder and the dated name are joined as plain text, with no separator added.
    txtPath = new QLineEdit(QDir::toNativeSeparators(DataDir() + DefaultBackupName(Now())));
    txtPath->setObjectName(QStringLiteral("txtPath"));
    txtPath->setMinimumWidth(360);
    auto* btnView = new QPushButton(tr("浏览(&V)"));
    btnView->setObjectName(QStringLiteral("btnView"));
    connect(btnView, &QPushButton::clicked, this, &TfrmBackData::btnViewClick);
    auto* place = new QGroupBox(tr("备份路径"));
    auto* placeRow = new QHBoxLayout(place);
    placeRow->addWidget(new QLabel(tr("备份到：")));
    placeRow->addWidget(txtPath, 1);
    placeRow->addWidget(btnView);
    prsBar = ProgressBar();
    auto* btnOK = new QPushButton(tr("备份(&B)"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmBackData::btnOKClick);
    auto* btnClose = new QPushButton(tr("关闭(&C)"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    auto* progress = new QFormLayout;
    progress->addRow(tr("备份进度："), prsBar);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(place);
    layout->addLayout(progress);
    layout->addLayout(buttons);
    // With a fixed size constraint, the dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmBackData::showEvent(QShowEvent* event)
{
    // The database is settled and closed as the dialog appears, and again at the backup itself,
    // because statements run in between open it again.
    TsysData::Instance().CloseSettled();
    QDialog::showEvent(event);
}

void TfrmBackData::btnViewClick()
{
    TfrmFile chooser(DataDir(), this);
    if (chooser.exec() == QDialog::Accepted)
        txtPath->setText(QDir::toNativeSeparators(QDir(chooser.Folder()).filePath(DefaultBackupName(Now()))));
    else
        txtPath->clear();
}

void TfrmBackData::btnOKClick()
{
    const QString path = txtPath->text().trimmed();
    // An empty path stops with a message. Otherwise it is converted from native separators before
    // use.
    if (path.isEmpty()) {
        Dialogs().InfoBox(tr("请选择备份位置!"));
        return;
    }
    TsysData& data = TsysData::Instance();
    data.CloseSettled(); // every committed change in the file
    bool ok = false;
    QString reason;
    if (data.IsShared()) {
        prsBar->setRange(0, 0); // the server's tool tells no progress: busy
        // RunTool calls this lambda about every 100 ms, so events are processed and the busy bar
        // moves during the dump.
        ok = DumpServer(*data.Server(), QDir::fromNativeSeparators(path), &reason,
                        [] { QCoreApplication::processEvents(); });
        // The bar goes back to 0..100 whatever the dump's result.
        prsBar->setRange(0, 100);
    } else {
        // The local database is copied from its file, which CloseSettled has just released.
        CopyWithProgress(data.DatabaseFile(), QDir::fromNativeSeparators(path), prsBar, ok, &reason);
    }
    if (ok)
        Dialogs().InfoBox(tr("数据备份成功!"));
    else
        Dialogs().ErrorBox(tr("备份失败，请检查备份路径是否存在？\n") + reason);
}
