#pragma once

#include <QDialog>

class QLineEdit;
class QProgressBar;

// Copies a backup file over the database file, with progress: only a database of this
// program is taken, and the database stays as it was when anything fails. The database is
// let go while the dialog is open; the next query opens the restored one.
class TfrmRestoreData : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmRestoreData(QWidget* parent = nullptr);

    void btnViewClick();
    void btnOKClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* txtPath = nullptr;
    QProgressBar* prsBar = nullptr;
};
