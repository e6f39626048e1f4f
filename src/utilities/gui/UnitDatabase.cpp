/*
 * Lets the user pick the local database file or a shared PostgreSQL server, and shows the server
 * fields enabled only while the shared choice is checked. Test, OK and Import all read the server
 * through TypedServer, which refuses an empty host, database name or user. OK and Import both go
 * through Apply, which saves the choice first and only then switches TsysData over, setting the
 * switched flag. Import switches to the shared database before copying the local file into it,
 * with a progress dialog.
 */
#include "utilities/gui/UnitDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/Places.h"
#include "platform/TDialogs.h"
#include "stock/LocalImport.h"
#include "store/UnitData.h"

namespace {

QLineEdit* Field(const char* name, const QString& text)
{
    auto* field = new QLineEdit(text);
    field->setObjectName(QLatin1String(name));
    return field;
}

QPushButton* Button(const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    return button;
}

// The local database path is DataDir() and DatabaseName joined with no separator added, so any
// separator must come from DataDir().
QString LocalFile()
{
    return DataDir() + DatabaseName;
}

} // namespace

TfrmDatabase::TfrmDatabase(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDatabase"));
    setWindowTitle(tr("数据库"));
    // The saved choice fills every control, including the server fields when the local file is
    // chosen, so the last saved server is still there to pick.
    const TDatabaseChoice choice = TDatabaseChoice::Load();
    rbLocal = new QRadioButton(tr("本机数据库（%1）").arg(QDir::toNativeSeparators(LocalFile())));
    rbLocal->setObjectName(QStringLiteral("rbLocal"));
    rbShared = new QRadioButton(tr("共享数据库（PostgreSQL 服务器，多台电脑共用库存）"));
    rbShared->setObjectName(QStringLiteral("rbShared"));
    (choice.shared ? rbShared : rbLocal)->setChecked(true);
    txtHost = Field("txtHost", choice.server.host);
    spnPort = new QSpinBox;
    spnPort->setObjectName(QStringLiteral("spnPort"));
    // The TCP port range; a saved port outside it is clamped by the spin box.
    spnPort->setRange(1, 65535);
    spnPort->setValue(choice.server.port);
    txtName = Field("txtName", choice.server.name);
    txtUser = Field("txtUser", choice.server.user);
    serverFields = new QWidget;
    auto* form = new QFormLayout(serverFields);
    form->addRow(tr("服务器："), txtHost);
    form->addRow(tr("端口："), spnPort);
    form->addRow(tr("数据库名："), txtName);
    form->addRow(tr("用户名："), txtUser);
    // No password field exists: only host, port, name and user are read from this form.
    auto* password = new QLabel(tr("密码不保存在本程序中，请写在 PostgreSQL 的密码文件里（Windows："
                                   "%APPDATA%\\postgresql\\pgpass.conf；Linux：~/.pgpass）。"));
    password->setWordWrap(true);
    form->addRow(password);
    // toggled on rbShared fires both when it is checked and when rbLocal takes over, so this one
    // connection covers both buttons.
    connect(rbShared, &QRadioButton::toggled, this, &TfrmDatabase::ShowChoice);

    auto* btnTest = Button("btnTest", tr("测试连接"));
    connect(btnTest, &QPushButton::clicked, this, &TfrmDatabase::btnTestClick);
    auto* btnImport = Button("btnImport", tr("导入本机数据"));
    btnImport->setToolTip(tr("把本机数据库的设置、原料、余料、标签模板和库存流水导入空的共享数据库"));
    connect(btnImport, &QPushButton::clicked, this, &TfrmDatabase::btnImportClick);
    auto* btnOK = Button("btnOK", tr("确定"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TfrmDatabase::btnOKClick);
    auto* btnCancel = Button("btnCancel", tr("取消"));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* serverButtons = new QHBoxLayout;
    serverButtons->addWidget(btnTest);
    serverButtons->addWidget(btnImport);
    serverButtons->addStretch();
    form->addRow(serverButtons);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rbLocal);
    layout->addWidget(rbShared);
    layout->addWidget(serverFields);
    layout->addLayout(buttons);
    setMinimumWidth(460);
    // Needed once here because setChecked ran before the toggled connection existed, so the fields
    // would otherwise stay enabled for a local choice.
    ShowChoice();
}

void TfrmDatabase::ShowChoice()
{
    serverFields->setEnabled(rbShared->isChecked());
}

// Port needs no check, the spin box keeps it in 1..65535. Fields are checked in the order host,
// name, user; only the first empty one is reported and focused, e.g. a host of "  " trims to empty
// and gives "请输入服务器！".
std::optional<TServerAddress> TfrmDatabase::TypedServer()
{
    TServerAddress server;
    server.host = txtHost->text().trimmed();
    server.port = spnPort->value();
    server.name = txtName->text().trimmed();
    server.user = txtUser->text().trimmed();
    const std::pair<QLineEdit*, QString> required[] = {
        {txtHost, tr("请输入服务器！")}, {txtName, tr("请输入数据库名！")}, {txtUser, tr("请输入用户名！")}};
    for (const auto& [field, message] : required) {
        if (field->text().trimmed().isEmpty()) {
            Dialogs().InfoBox(message);
            field->setFocus();
            return std::nullopt;
        }
    }
    return server;
}

void TfrmDatabase::btnTestClick()
{
    const std::optional<TServerAddress> server = TypedServer();
    if (!server)
        return;
    // An empty problem text means the connection worked; otherwise it is the reason shown to the
    // user.
    const QString problem = ServerProblem(*server);
    if (problem.isEmpty())
        Dialogs().InfoBox(tr("已连接共享数据库 %1。").arg(server->Shown()));
    else
        Dialogs().ErrorBox(tr("无法连接共享数据库 %1：%2").arg(server->Shown(), problem));
}

// Saving comes first, so a choice that cannot be saved never switches the running program.
bool TfrmDatabase::Apply(const TDatabaseChoice& choice)
{
    QString reason;
    if (!choice.Save(&reason)) {
        Dialogs().ErrorBox(tr("数据库的选择无法保存：%1").arg(reason));
        return false;
    }
    TsysData& data = TsysData::Instance();
    const std::optional<TServerAddress> wanted = choice.shared ? std::optional(choice.server) : std::nullopt;
    // Switches only when the wanted server differs from the one in use, or when the local file is
    // wanted but another file is open; choosing what is already in use changes nothing.
    if (data.Server() != wanted || (!wanted && data.DatabaseFile() != LocalFile())) {
        data.SwitchTo(wanted);
        // Once set it stays true for the dialog's life, for the caller to read through Switched().
        switched = true;
    }
    return true;
}

void TfrmDatabase::btnOKClick()
{
    TDatabaseChoice choice;
    choice.shared = rbShared->isChecked();
    if (choice.shared) {
        const std::optional<TServerAddress> server = TypedServer();
        if (!server)
            return;
        choice.server = *server;
    } else {
        // Edits typed into the disabled server fields are dropped; only the saved server is kept.
        choice.server = TDatabaseChoice::Load().server; // kept for the next time
    }
    if (Apply(choice))
        accept();
}

void TfrmDatabase::btnImportClick()
{
    // Checking rbShared enables the server fields, and it stays checked even if the user then
    // cancels the import.
    rbShared->setChecked(true);
    const std::optional<TServerAddress> server = TypedServer();
    if (!server)
        return;
    if (!Dialogs().ConfirmBox(
            tr("把本机数据库 %1 的设置、原料、余料、标签模板和库存流水导入共享数据库 %2 吗？")
                .arg(QDir::toNativeSeparators(LocalFile()), server->Shown())))
        return;
    // The program is switched to the shared database here, before importing; if the import then
    // fails, the shared database stays in use and the dialog stays open.
    if (!Apply({true, *server}))
        return;
    // An empty cancel text gives no cancel button, so the import runs to its end; the dialog
    // appears only after 300 ms.
    QProgressDialog progress(tr("正在导入本机数据…"), QString(), 0, 100, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    try {
        ImportLocalDatabase(LocalFile(), TsysData::Instance(), [&progress](qint64 done, qint64 total) {
            // Percent done, e.g. 3 of 8 gives 37; a total of 0 shows 100.
            progress.setValue(total > 0 ? int(done * 100 / total) : 100);
            // Lets the progress dialog paint while the import runs on this thread.
            QCoreApplication::processEvents();
        });
    } catch (const TDataError& e) {
        Dialogs().ErrorBox(tr("本机数据没有导入：%1").arg(QString::fromUtf8(e.what())));
        return;
    }
    progress.close();
    Dialogs().InfoBox(tr("本机数据已导入共享数据库 %1，本机从现在起使用共享数据库。").arg(server->Shown()));
    accept();
}
