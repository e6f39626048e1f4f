#pragma once

#include <functional>

#include <QMarginsF>
#include <QSizeF>
#include <QString>

class QPagedPaintDevice;

// The pages a print starts with: size and margins in millimetres.
struct TPrintPage
{
    QSizeF sizeMm{210, 297};
    QMarginsF marginsMm{10, 10, 10, 10};
};

// Every message box and file dialog of the program goes through the installed
// TDialogs: the application installs Qt dialogs, tests a scripted double. Without
// either, messages go to standard error and questions are answered "no".
class TDialogs
{
public:
    enum class TAnswer { Yes, No, Cancel };

    virtual ~TDialogs() = default;

    // "信息提示" boxes with the information icon.
    virtual void InfoBox(const QString& message) = 0;
    virtual bool ConfirmBox(const QString& message) = 0; // OK/Cancel; true on OK
    // 是/否, and 取消 when withCancel; Enter gives `preset` (a risky step presets 否).
    virtual TAnswer QuestionBox(const QString& message, bool withCancel, TAnswer preset = TAnswer::Yes) = 0;
    // A warning with 重试 and 取消: true for 重试.
    virtual bool RetryBox(const QString& message) = 0;

    // The general error box and the plain and warning boxes of other windows.
    virtual void ErrorBox(const QString& message) = 0;
    virtual void MessageBox(const QString& title, const QString& message) = 0;
    virtual void WarningBox(const QString& title, const QString& message) = 0;

    // Empty when the user cancels. filter: "FTC|*.FTC" style (description|pattern), several
    // joined by "|". The system's own title when none is given. They start at StartPath,
    // a save with `suggestedName` filled in; what the user chooses is remembered (Chosen).
    virtual QString OpenFileName(const QString& filter, const QString& defaultSuffix) = 0;
    virtual QString SaveFileName(const QString& filter, const QString& defaultSuffix,
                                 const QString& title = QString(),
                                 const QString& suggestedName = QString()) = 0;

    // Where the file dialogs start: the folder of the job the window shows, else the folder
    // of the file last chosen; the job's name suggests the names of its exports.
    void SetJobFile(const QString& fileName) { jobFile = fileName; }
    QString JobName() const; // "厨房" for ".../厨房.FTC"; empty without a job file
    // The name an export of the job is offered: "厨房-余料.xls" of ("-余料", "xls"); empty
    // without a job file.
    QString JobExportName(const QString& tail, const QString& suffix) const;
    QString StartPath(const QString& suggestedName = QString()) const;
    void Chosen(const QString& fileName);

    // A line of text the user types, starting from `text`; empty when cancelled.
    virtual QString InputText(const QString& title, const QString& label, const QString& text) = 0;

    // Pages `paint` draws on the device it is given, shown in a print preview from which
    // the user sets the printer up and prints them (or prints to PDF) or not. The pages are
    // of `page`'s size and margins unless the user changes them.
    using TPagePainter = std::function<void(QPagedPaintDevice&)>;
    virtual void PrintPreview(const QString& documentName, const TPagePainter& paint,
                              const TPrintPage& page = {}) = 0;

private:
    QString jobFile;
    QString lastFolder;
};

TDialogs& Dialogs();
void InstallDialogs(TDialogs* dialogs); // null: back to standard error

// The title of the program's information, question and warning boxes.
QString InfoTitle();
