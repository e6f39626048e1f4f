#pragma once

#include <QDialog>

#include "store/DatabaseChoice.h"

class QLineEdit;
class QRadioButton;
class QSpinBox;

// 数据库: which database this computer uses, the local file or a shared one on a
// PostgreSQL server (its password stays in PostgreSQL's own password file); tries a
// connection, and brings the local data into an empty shared database. 确定 switches the
// running program over.
class TfrmDatabase : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmDatabase(QWidget* parent = nullptr);

    bool Switched() const { return switched; }

    void btnTestClick();
    void btnImportClick();
    void btnOKClick();

private:
    // The shared database as typed; nothing (and the user told) when a field is missing.
    std::optional<TServerAddress> TypedServer();
    // Saves the choice and uses it from now on; false (and the user told) when it cannot be saved.
    bool Apply(const TDatabaseChoice& choice);
    void ShowChoice();

    QRadioButton* rbLocal = nullptr;
    QRadioButton* rbShared = nullptr;
    QLineEdit* txtHost = nullptr;
    QSpinBox* spnPort = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtUser = nullptr;
    QWidget* serverFields = nullptr;
    bool switched = false;
};
