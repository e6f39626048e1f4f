/*
 * Provides the fallback dialogs used while no TDialogs is installed, the switch between them and
 * an installed one, and the start-folder and export-name logic of TDialogs. The console fallback
 * prints each message to standard error. It answers every question with the refusing choice,
 * returns empty names and texts, and does nothing for a preview. StartPath prefers the job file's
 * folder and falls back to the folder Chosen last remembered.
 */
#include "platform/TDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {

class TConsoleDialogs final : public TDialogs
{
public:
    void InfoBox(const QString& message) override { Print(InfoTitle(), message); }
    bool ConfirmBox(const QString& message) override
    {
        Print(InfoTitle(), message);
        return false;
    }
    TAnswer QuestionBox(const QString& message, bool withCancel, TAnswer) override
    {
        Print(InfoTitle(), message);
        // Cancel when the box would offer it, otherwise No; the preset is ignored.
        return withCancel ? TAnswer::Cancel : TAnswer::No;
    }
    bool RetryBox(const QString& message) override
    {
        Print(InfoTitle(), message);
        return false;
    }
    void ErrorBox(const QString& message) override
    {
        Print(QCoreApplication::translate("TDialogs", "错误"), message);
    }
    void MessageBox(const QString& title, const QString& message) override { Print(title, message); }
    void WarningBox(const QString& title, const QString& message) override { Print(title, message); }
    QString OpenFileName(const QString&, const QString&) override { return QString(); }
    QString SaveFileName(const QString&, const QString&, const QString&, const QString&) override
    {
        return QString();
    }
    QString InputText(const QString&, const QString&, const QString&) override { return QString(); }
    void PrintPreview(const QString&, const TPagePainter&, const TPrintPage&) override {}

private:
    static void Print(const QString& title, const QString& message)
    {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(title), qUtf8Printable(message));
    }
};

TConsoleDialogs consoleDialogs;
TDialogs* installed = nullptr;

} // namespace

QString TDialogs::JobName() const
{
    // completeBaseName keeps everything before the last dot: "a.b.FTC" gives "a.b".
    return jobFile.isEmpty() ? QString() : QFileInfo(jobFile).completeBaseName();
}

QString TDialogs::JobExportName(const QString& tail, const QString& suffix) const
{
    return jobFile.isEmpty() ? QString() : JobName() + tail + QLatin1Char('.') + suffix;
}

QString TDialogs::StartPath(const QString& suggestedName) const
{
    const QString folder = !jobFile.isEmpty() ? QFileInfo(jobFile).absolutePath() : lastFolder;
    if (folder.isEmpty())
        return suggestedName;
    // With no suggested name the folder alone is the start; otherwise the name is joined to it:
    // folder "/w" and "x.xls" give "/w/x.xls".
    return suggestedName.isEmpty() ? folder : QDir(folder).filePath(suggestedName);
}

void TDialogs::Chosen(const QString& fileName)
{
    // A cancelled dialog returns an empty name and leaves the remembered folder as it was.
    if (!fileName.isEmpty())
        lastFolder = QFileInfo(fileName).absolutePath();
}

TDialogs& Dialogs()
{
    return installed ? *installed : consoleDialogs;
}

void InstallDialogs(TDialogs* dialogs)
{
    installed = dialogs;
}

QString InfoTitle()
{
    return QCoreApplication::translate("TDialogs", "信息提示");
}
