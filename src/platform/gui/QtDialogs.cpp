/*
 * Implements TDialogs with Qt message boxes, file dialogs, an input dialog and a print preview.
 * Every box goes through Show, which applies the default button and widens the box to fit its
 * title. File dialogs go through Run, which forces Qt's own dialog and a minimum size. NameFilters
 * turns the pipe-separated filters into Qt name filters, and FilterSuffix turns a chosen filter
 * back into a suffix; each file dialog starts at StartPath and reports its result to Chosen.
 */
#include "platform/gui/QtDialogs.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>

namespace {

QWidget* Owner(QWidget* parent)
{
    // Without an explicit parent the active window is the owner; this may still be null when no
    // window is active.
    return parent ? parent : QApplication::activeWindow();
}

// A message box whose text is at least as wide as its title needs, so that the title is
// not cut off; returns the button pressed.
int Show(QWidget* owner, QMessageBox::Icon icon, const QString& title, const QString& text,
         QMessageBox::StandardButtons buttons,
         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    QMessageBox box(icon, title, text, buttons, owner);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // a row below everything that is as wide as the title needs
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int titleWidth = box.fontMetrics().horizontalAdvance(title) + TQtDialogs::TitleMargin;
        // The spacer spans every column of a new last row, so the layout cannot make the box
        // narrower than the title's width plus TitleMargin.
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box.exec();
}

QString Run(QFileDialog& dialog)
{
    // Qt's own dialog, in the program's language whatever the desktop's, wide enough for
    // whole dates
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // expandedTo keeps the larger of each dimension: a hint of 700x600 becomes 860x600.
    dialog.resize(dialog.sizeHint().expandedTo(QSize(860, 500)));
    // A cancelled dialog and an accepted one with no selection both give an empty string.
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().first()
               : QString();
}

} // namespace

QString TQtDialogs::NameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts pair up as description then patterns, and an odd last part is dropped:
    // "FTC|*.FTC;*.ftc2|All|*.*" gives "FTC (*.FTC *.ftc *.ftc2);;All (*.*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            patterns << pattern;
            // A lower-case copy follows each pattern that has capitals, so lower-case names match
            // too.
            if (pattern.toLower() != pattern)
                patterns << pattern.toLower();
        }
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

void TQtDialogs::InfoBox(const QString& message)
{
    Show(Owner(parent), QMessageBox::Information, InfoTitle(), message, QMessageBox::Ok);
}

bool TQtDialogs::ConfirmBox(const QString& message)
{
    return Show(Owner(parent), QMessageBox::Information, InfoTitle(), message,
                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok;
}

TDialogs::TAnswer TQtDialogs::QuestionBox(const QString& message, bool withCancel, TAnswer preset)
{
    const QMessageBox::StandardButtons buttons =
        QMessageBox::Yes | QMessageBox::No | (withCancel ? QMessageBox::Cancel : QMessageBox::NoButton);
    const QMessageBox::StandardButton presetButton = preset == TAnswer::Yes  ? QMessageBox::Yes
                                                     : preset == TAnswer::No ? QMessageBox::No
                                                                             : QMessageBox::Cancel;
    switch (Show(Owner(parent), QMessageBox::Question, InfoTitle(), message, buttons, presetButton)) {
    case QMessageBox::Yes:
        return TAnswer::Yes;
    case QMessageBox::No:
        return TAnswer::No;
    default: // Cancel, or the box closed
        // Without a Cancel button any other result counts as No, so callers offered only 是/否 never
        // see Cancel.
        return withCancel ? TAnswer::Cancel : TAnswer::No;
    }
}

bool TQtDialogs::RetryBox(const QString& message)
{
    return Show(Owner(parent), QMessageBox::Warning, InfoTitle(), message,
                QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry) == QMessageBox::Retry;
}

void TQtDialogs::ErrorBox(const QString& message)
{
    Show(Owner(parent), QMessageBox::Critical, QApplication::applicationDisplayName(), message,
         QMessageBox::Ok);
}

void TQtDialogs::MessageBox(const QString& title, const QString& message)
{
    Show(Owner(parent), QMessageBox::Information, title, message, QMessageBox::Ok);
}

void TQtDialogs::WarningBox(const QString& title, const QString& message)
{
    Show(Owner(parent), QMessageBox::Warning, title, message, QMessageBox::Ok);
}

QString TQtDialogs::OpenFileName(const QString& filter, const QString& defaultSuffix)
{
    QFileDialog dialog(Owner(parent));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(NameFilters(filter));
    dialog.setDefaultSuffix(defaultSuffix);
    // An open suggests no name; with an empty start, Qt's default folder is kept.
    if (const QString start = StartPath(); !start.isEmpty())
        dialog.setDirectory(start);
    const QString chosen = Run(dialog);
    Chosen(chosen);
    return chosen;
}

QString TQtDialogs::SaveFileName(const QString& filter, const QString& defaultSuffix, const QString& title,
                                 const QString& suggestedName)
{
    QFileDialog dialog(Owner(parent));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    dialog.setNameFilter(NameFilters(filter));
    dialog.setDefaultSuffix(defaultSuffix);
    // a name typed without suffix takes that of the filter chosen
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, defaultSuffix](const QString& chosen) {
                         // A filter whose first pattern has no plain extension, such as *.*,
                         // restores the caller's default suffix.
                         const QString suffix = FilterSuffix(chosen);
                         dialog.setDefaultSuffix(suffix.isEmpty() ? defaultSuffix : suffix);
                     });
    const QString start = StartPath(suggestedName);
    // StartPath gives the bare suggested name when there is no folder to start from, so only an
    // absolute path sets the directory.
    if (QFileInfo(start).isAbsolute())
        dialog.setDirectory(QFileInfo(start).absolutePath());
    // The full path is selected, so the name field shows the suggested name within its folder.
    if (!suggestedName.isEmpty())
        dialog.selectFile(start);
    const QString chosen = Run(dialog);
    Chosen(chosen);
    return chosen;
}

QString TQtDialogs::InputText(const QString& title, const QString& label, const QString& text)
{
    bool ok = false;
    const QString typed = QInputDialog::getText(Owner(parent), title, label, QLineEdit::Normal, text, &ok);
    return ok ? typed : QString();
}

QString TQtDialogs::FilterSuffix(const QString& nameFilter)
{
    // Takes the extension of the first pattern after the opening parenthesis, which must be
    // letters or digits followed by a space or ')': "Excel (*.XLS *.xls)" gives "xls".
    static const QRegularExpression firstPattern(QStringLiteral("\\(\\*\\.([A-Za-z0-9]+)[ )]"));
    const QRegularExpressionMatch match = firstPattern.match(nameFilter);
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

void TQtDialogs::PrintPreview(const QString& documentName, const TPagePainter& paint, const TPrintPage& page)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    // FuzzyMatch lets a size close to a standard one be taken as that size, so 210x297 mm becomes
    // A4.
    printer.setPageSize(QPageSize(page.sizeMm, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch));
    printer.setPageMargins(page.marginsMm, QPageLayout::Millimeter);
    QPrintPreviewDialog preview(&printer, Owner(parent));
    if (const QScreen* screen = preview.screen()) // the whole screen, also where no window manager maximises
        preview.setGeometry(screen->availableGeometry());
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    // the first page as wide as the window, the toolbar's button pressed with it
    if (auto* fitWidth = preview.findChild<QAction*>(QStringLiteral("fitWidthAction")))
        fitWidth->trigger();
    // The preview asks for the pages again whenever it must redraw them, for instance after the
    // page setup changes, so paint may run several times.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter* device) { paint(*device); });
    preview.exec();
}
