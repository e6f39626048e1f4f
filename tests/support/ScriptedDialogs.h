#pragma once

#include <deque>
#include <functional>
#include <stdexcept>

#include <QList>
#include <QPdfWriter>
#include <QString>

#include "platform/TDialogs.h"

// Records every box and answers questions and file dialogs from scripts; installed for
// its lifetime. A question without a scripted answer throws, so no test blocks. A print
// preview prints to the next scripted PDF file ("" stands for closing it unprinted).
class TScriptedDialogs final : public TDialogs
{
public:
    struct Shown
    {
        QString kind; // "info", "confirm", "question", "retry", "error", "message", "warning", "open",
                      // "save", "print", "input"
        QString title;
        QString text;                  // the filter of a file dialog
        QString suffix;                // the default suffix of a file dialog
        TAnswer preset = TAnswer::Yes; // the answer a question gives on Enter
        QString start = {};            // where a file dialog starts, with the name it suggests
    };

    TScriptedDialogs() { InstallDialogs(this); }
    ~TScriptedDialogs() override { InstallDialogs(nullptr); }

    void InfoBox(const QString& message) override { Record(QStringLiteral("info"), InfoTitle(), message); }
    bool ConfirmBox(const QString& message) override
    {
        Record(QStringLiteral("confirm"), InfoTitle(), message);
        return Next(confirmations, "confirmation");
    }
    TAnswer QuestionBox(const QString& message, bool, TAnswer preset) override
    {
        Record(QStringLiteral("question"), InfoTitle(), message);
        shown.last().preset = preset;
        return Next(answers, "answer");
    }
    bool RetryBox(const QString& message) override
    {
        Record(QStringLiteral("retry"), InfoTitle(), message);
        if (retries.empty())
            throw std::logic_error("no scripted retry");
        const std::function<bool()> answer = retries.front();
        retries.pop_front();
        return answer();
    }
    void ErrorBox(const QString& message) override { Record(QStringLiteral("error"), QString(), message); }
    void MessageBox(const QString& title, const QString& message) override
    {
        Record(QStringLiteral("message"), title, message);
    }
    void WarningBox(const QString& title, const QString& message) override
    {
        Record(QStringLiteral("warning"), title, message);
    }
    QString OpenFileName(const QString& filter, const QString& suffix) override
    {
        Record(QStringLiteral("open"), QString(), filter, suffix);
        shown.last().start = StartPath();
        return ChosenFile();
    }
    QString SaveFileName(const QString& filter, const QString& suffix, const QString& title,
                         const QString& suggestedName) override
    {
        Record(QStringLiteral("save"), title, filter, suffix);
        shown.last().start = StartPath(suggestedName);
        return ChosenFile();
    }
    QString InputText(const QString& title, const QString& label, const QString& text) override
    {
        Record(QStringLiteral("input"), title, label, text);
        return Next(inputs, "input");
    }
    void PrintPreview(const QString& documentName, const TPagePainter& paint, const TPrintPage& page) override
    {
        Record(QStringLiteral("print"), documentName, QString());
        const QString file = Next(printFiles, "print file");
        if (file.isEmpty())
            return;
        QPdfWriter pdf(file);
        pdf.setResolution(300);
        pdf.setPageSize(QPageSize(page.sizeMm, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch));
        pdf.setPageMargins(page.marginsMm, QPageLayout::Millimeter);
        paint(pdf);
    }

    QStringList Texts(const QString& kind) const
    {
        QStringList texts;
        for (const Shown& s : shown) {
            if (s.kind == kind)
                texts << s.text;
        }
        return texts;
    }

    QList<Shown> shown;
    std::deque<bool> confirmations;
    std::deque<TAnswer> answers;
    std::deque<QString> fileNames;  // "" stands for Cancel
    std::deque<QString> printFiles; // "" stands for closing the preview
    std::deque<QString> inputs;     // "" stands for Cancel
    // Each answers a retry box (true: try again); it may first end what held the database.
    std::deque<std::function<bool()>> retries;

private:
    void Record(const QString& kind, const QString& title, const QString& text,
                const QString& suffix = QString())
    {
        shown.append(Shown{kind, title, text, suffix});
    }

    QString ChosenFile()
    {
        const QString chosen = Next(fileNames, "file name");
        Chosen(chosen);
        return chosen;
    }

    template <typename T> static T Next(std::deque<T>& answers, const char* what)
    {
        if (answers.empty())
            throw std::logic_error(std::string("no scripted ") + what);
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
