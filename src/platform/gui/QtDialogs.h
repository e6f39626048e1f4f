#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/TDialogs.h"

// The program's message boxes and file dialogs, centred on the main window.
class TQtDialogs final : public TDialogs
{
public:
    void SetParentWindow(QWidget* window) { parent = window; }

    void InfoBox(const QString& message) override;
    bool ConfirmBox(const QString& message) override;
    TAnswer QuestionBox(const QString& message, bool withCancel, TAnswer preset) override;
    bool RetryBox(const QString& message) override;
    void ErrorBox(const QString& message) override;
    void MessageBox(const QString& title, const QString& message) override;
    void WarningBox(const QString& title, const QString& message) override;
    QString OpenFileName(const QString& filter, const QString& defaultSuffix) override;
    QString SaveFileName(const QString& filter, const QString& defaultSuffix, const QString& title,
                         const QString& suggestedName) override;
    QString InputText(const QString& title, const QString& label, const QString& text) override;
    void PrintPreview(const QString& documentName, const TPagePainter& paint,
                      const TPrintPage& page) override;

    // Room beside a box's title for the window's icon and buttons, in pixels.
    static constexpr int TitleMargin = 160;

    // "FTC|*.FTC" -> "FTC (*.FTC *.ftc)": every pattern in both cases.
    static QString NameFilters(const QString& filter);
    // "Excel文件 (*.xls *.XLS)" -> "xls": the suffix of a name filter's first pattern.
    static QString FilterSuffix(const QString& nameFilter);

private:
    QPointer<QWidget> parent;
};
