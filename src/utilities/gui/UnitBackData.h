#pragma once

#include <QDialog>

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTreeView;

// The folder chooser of the backup: a tree of folders with the chosen one shown.
class TfrmFile : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmFile(const QString& start, QWidget* parent = nullptr);

    QString Folder() const;
    void SetFolder(const QString& folder);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowChosen(); // scrolled into sight
    QFileSystemModel* folders = nullptr;
    QTreeView* DirectoryListBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QString chosen;
};

// Copies the database file to a backup file ("*.bak"), with progress. The database is
// let go while the dialog is open; the next query opens it again.
class TfrmBackData : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmBackData(QWidget* parent = nullptr);

    void btnViewClick();
    void btnOKClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* txtPath = nullptr;
    QProgressBar* prsBar = nullptr;
};

// The progress bar of a chunked copy, painted as it goes.
void CopyWithProgress(const QString& source, const QString& target, QProgressBar* bar, bool& ok,
                      QString* reason = nullptr);
