/*
 * Restores the database from a chosen backup: for a shared database the file must be a server
 * backup and the user must confirm, for a local one it must be a database of this program. The
 * stock counts are taken before the database is closed and replaced, by the server's tool or by a
 * chunked copy over the database file. After a successful restore, the ledger is given the counts
 * from before so it can record the change. The database is closed each time the dialog is shown.
 */
#include "utilities/gui/UnitRestoreData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/TDialogs.h"
#include "stock/StockLedger.h"
#include "store/UnitData.h"
#include "utilities/ServerBackup.h"
#include "utilities/gui/UnitBackData.h"

namespace {

// Kept untranslated under the TfrmRestoreData context and translated where used through
// tr(Failed), which looks it up in that same context.
const char* const Failed = QT_TRANSLATE_NOOP("TfrmRestoreData", "数据还原失败，请检查路径是否存在？");

} // namespace

TfrmRestoreData::TfrmRestoreData(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRestoreData"));
    setWindowTitle(tr("数据还原"));
    txtPath = new QLineEdit;
    txtPath->setObjectName(QStringLiteral("txtPath"));
    txtPath->setMinimumWidth(360);
    auto* btnView = new QPushButton(tr("浏览(&V)"));
    btnView->setObjectName(QStringLiteral("btnView"));
    connect(btnView, &QPushButton::clicked, this, &TfrmRestoreData::btnViewClick);
    auto* place = new QGroupBox(tr("数据文件位置"));
    auto* placeRow = new QHBoxLayout(place);
    placeRow->addWidget(new QLabel(tr("数据路径：")));
    placeRow->addWidget(txtPath, 1);
    placeRow->addWidget(btnView);
    prsBar = new QProgressBar;
    prsBar->setObjectName(QStringLiteral("prsBar"));
    prsBar->setRange(0, 100);
    prsBar->setValue(0);
    auto* btnOK = new QPushButton(tr("还原(&R)"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmRestoreData::btnOKClick);
    auto* btnClose = new QPushButton(tr("关闭(&C)"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    auto* progress = new QFormLayout;
    progress->addRow(tr("还原进度："), prsBar);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(place);
    layout->addLayout(progress);
    layout->addLayout(buttons);
    // The dialog is held at its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmRestoreData::showEvent(QShowEvent* event)
{
    // Closes the database before the dialog appears, so the file is not held open while a restore
    // replaces it.
    TsysData::Instance().Close();
    QDialog::showEvent(event);
}

void TfrmRestoreData::btnViewClick()
{
    const QString file = Dialogs().OpenFileName(tr("备份文件|*.bak"), QStringLiteral("bak"));
    if (!file.isEmpty())
        txtPath->setText(QDir::toNativeSeparators(file));
}

void TfrmRestoreData::btnOKClick()
{
    // The path is shown with native separators and turned back into Qt's form here before use.
    const QString path = QDir::fromNativeSeparators(txtPath->text().trimmed());
    if (path.isEmpty()) {
        Dialogs().InfoBox(tr("请选择数据文件!"));
        return;
    }
    TsysData& data = TsysData::Instance();
    QString reason;
    // Only the local check fills reason; for a shared database the message is built below from the
    // path.
    const bool backup = data.IsShared() ? IsServerBackup(path) : TsysData::IsProgramDatabase(path, &reason);
    if (!backup) { // the current database stays as it is
        Dialogs().InfoBox(tr(Failed) + QLatin1Char('\n') +
                          (data.IsShared()
                               ? tr("%1 不是共享数据库的备份文件").arg(QDir::toNativeSeparators(path))
                               : reason));
        return;
    }
    if (data.IsShared() &&
        !Dialogs().ConfirmBox(
            tr("还原会替换%1 的全部数据，每个工作站都将看到还原后的库存。确定还原吗？").arg(data.Shown())))
        return;
    // Taken while the current data is still in place, since the restore replaces it.
    const TStockCounts before = StockCounts(data); // for the ledger: what the restore changes
    data.Close();
    bool ok = false;
    if (data.IsShared()) {
        // A range of 0 to 0 shows a busy bar; the 0 to 100 range is restored whatever the result.
        prsBar->setRange(0, 0); // the server's tool tells no progress: busy
        ok = RestoreServer(*data.Server(), path, &reason, [] { QCoreApplication::processEvents(); });
        prsBar->setRange(0, 100);
    } else {
        // ok is set by reference and reason is filled when the copy fails.
        CopyWithProgress(path, data.DatabaseFile(), prsBar, ok, &reason);
    }
    if (!ok) {
        Dialogs().ErrorBox(tr(Failed) + QLatin1Char('\n') + reason);
        return;
    }
    try {
        // The ledger note names only the file, e.g. "数据还原：a.bak" for any folder.
        RecordRestore(before, tr("数据还原：%1").arg(QFileInfo(path).fileName()), data);
    } catch (const TDataError& e) { // restored all the same
        Dialogs().ErrorBox(
            tr("数据已还原，但库存流水没有记下还原带来的变动：%1").arg(QString::fromUtf8(e.what())));
        return;
    }
    Dialogs().InfoBox(tr("数据还原成功!"));
}
