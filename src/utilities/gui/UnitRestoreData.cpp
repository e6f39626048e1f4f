#include "utilities/gui/UnitRestoreData.h"

#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/TDialogs.h"
#include "store/UnitData.h"
#include "utilities/gui/UnitBackData.h"

namespace {

const QString Failed = QStringLiteral("数据还原失败，请检查路径是否存在？");

} // namespace

TfrmRestoreData::TfrmRestoreData(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRestoreData"));
    setWindowTitle(QStringLiteral("数据还原"));
    txtPath = new QLineEdit;
    txtPath->setObjectName(QStringLiteral("txtPath"));
    txtPath->setMinimumWidth(360);
    auto* btnView = new QPushButton(QStringLiteral("浏览(&V)"));
    btnView->setObjectName(QStringLiteral("btnView"));
    connect(btnView, &QPushButton::clicked, this, &TfrmRestoreData::btnViewClick);
    auto* place = new QGroupBox(QStringLiteral("数据文件位置"));
    auto* placeRow = new QHBoxLayout(place);
    placeRow->addWidget(new QLabel(QStringLiteral("数据路径：")));
    placeRow->addWidget(txtPath, 1);
    placeRow->addWidget(btnView);
    prsBar = new QProgressBar;
    prsBar->setObjectName(QStringLiteral("prsBar"));
    prsBar->setRange(0, 100);
    prsBar->setValue(0);
    auto* btnOK = new QPushButton(QStringLiteral("还原(&R)"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmRestoreData::btnOKClick);
    auto* btnClose = new QPushButton(QStringLiteral("关闭(&C)"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    auto* progress = new QFormLayout;
    progress->addRow(QStringLiteral("还原进度："), prsBar);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(place);
    layout->addLayout(progress);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmRestoreData::showEvent(QShowEvent* event)
{
    TsysData::Instance().Close();
    QDialog::showEvent(event);
}

void TfrmRestoreData::btnViewClick()
{
    const QString file = Dialogs().OpenFileName(QStringLiteral("备份文件|*.bak"), QStringLiteral("bak"));
    if (!file.isEmpty())
        txtPath->setText(QDir::toNativeSeparators(file));
}

void TfrmRestoreData::btnOKClick()
{
    const QString path = QDir::fromNativeSeparators(txtPath->text().trimmed());
    if (path.isEmpty()) {
        Dialogs().InfoBox(QStringLiteral("请选择数据文件!"));
        return;
    }
    QString reason;
    if (!TsysData::IsProgramDatabase(path, &reason)) { // the current database stays as it is
        Dialogs().InfoBox(Failed + QLatin1Char('\n') + reason);
        return;
    }
    TsysData& data = TsysData::Instance();
    data.Close();
    bool ok = false;
    CopyWithProgress(path, data.DatabaseFile(), prsBar, ok, &reason);
    if (ok)
        Dialogs().InfoBox(QStringLiteral("数据还原成功!"));
    else
        Dialogs().ErrorBox(Failed + QLatin1Char('\n') + reason);
}
