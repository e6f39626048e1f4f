#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The text of each page of a PDF as poppler's pdftotext reads it (with `layout`, a table's
// row on one line); empty when it cannot.
inline QStringList PdfPages(const QString& path, bool layout = false)
{
    QProcess pdftotext;
    QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")};
    if (layout)
        arguments.prepend(QStringLiteral("-layout"));
    pdftotext.start(QStringLiteral("pdftotext"), arguments);
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast(); // after the last page's form feed
    return pages;
}
