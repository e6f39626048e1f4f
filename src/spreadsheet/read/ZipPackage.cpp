/*
 * Opens a workbook package held in memory with libzip and hands out its entries by name. The
 * constructor builds a map from case-folded names to entry indexes once. Part looks a name up
 * through Index, inflates the entry in 64 KiB chunks and adds what it inflated to a total kept for
 * the package's whole life, so the limits apply to each part and to all parts read.
 * ResolvePartName turns a relative part reference into a package name.
 */
#include "spreadsheet/read/ZipPackage.h"

#include <QCoreApplication>

#include <zip.h>

#include "spreadsheet/read/SheetBuilder.h"

using namespace WorkbookLimits;

TZipPackage::TZipPackage(const QByteArray& content) : bytes(content)
{
    zip_error_t error;
    zip_error_init(&error);
    // The final 0 tells libzip not to free the buffer, which is the member copy `bytes`, so that
    // copy must outlive `archive`.
    zip_source_t* source =
        zip_source_buffer_create(bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0, &error);
    if (source)
        archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive) {
        const QString reason = QString::fromUtf8(zip_error_strerror(&error));
        // When opening fails, the source still belongs to the caller, so it is freed before
        // throwing.
        if (source)
            zip_source_free(source);
        zip_error_fini(&error);
        throw TUnreadable(QCoreApplication::translate("Workbook", "不是完整的工作簿（zip：%1）").arg(reason));
    }
    zip_error_fini(&error);
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    // Walking from the last entry back lets an earlier entry overwrite a later one with the same
    // folded name: entries 0 "Sheet.xml" and 3 "sheet.xml" leave index 0.
    for (zip_int64_t i = entries - 1; i >= 0; --i) { // the first of equal names wins
        const char* entry = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (entry)
            index.insert(QString::fromUtf8(entry).toCaseFolded(), i);
    }
}

TZipPackage::~TZipPackage()
{
    zip_discard(archive);
}

qint64 TZipPackage::Index(const QString& name) const
{
    // Only one leading '/' is dropped, so "/xl/a.xml" and "XL/A.XML" both find the entry stored as
    // "xl/a.xml".
    const QString wanted = name.startsWith(QLatin1Char('/')) ? name.mid(1) : name;
    return index.value(wanted.toCaseFolded(), -1);
}

bool TZipPackage::Has(const QString& name) const
{
    return Index(name) >= 0;
}

std::optional<QByteArray> TZipPackage::Part(const QString& name)
{
    const qint64 index = Index(name);
    if (index < 0)
        return std::nullopt;
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
    if (!file)
        throw TUnreadable(QCoreApplication::translate("Workbook", "无法解压 %1（%2）")
                              .arg(name, QString::fromUtf8(zip_strerror(archive))));
    QByteArray part;
    char buffer[65536];
    for (;;) {
        // the sizes a package states may lie: what it inflates to counts
        const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
        if (got < 0) {
            const QString reason = QString::fromUtf8(zip_file_strerror(file));
            zip_fclose(file);
            throw TUnreadable(QCoreApplication::translate("Workbook", "无法解压 %1（%2）").arg(name, reason));
        }
        if (got == 0)
            break;
        inflated += got;
        // Both limits are checked before the chunk is appended: the part against MaxPartBytes, and
        // the running total of every part read through this package against MaxTotalBytes.
        if (part.size() + got > MaxPartBytes || inflated > MaxTotalBytes) {
            zip_fclose(file);
            throw TUnreadable(QCoreApplication::translate("Workbook", "解压后超过 %1 MB，不像是工作簿")
                                  .arg(MaxPartBytes >> 20));
        }
        part.append(buffer, static_cast<qsizetype>(got));
    }
    zip_fclose(file);
    return part;
}

// A ".." above the root is dropped, and a leading '/' starts from nothing. Base
// "xl/worksheets/sheet1.xml" with target "../media/a.png" goes [xl, worksheets], then [xl], then
// "xl/media/a.png". The result never starts with '/'.
QString ResolvePartName(const QString& base, const QString& target)
{
    QStringList parts;
    if (!target.startsWith(QLatin1Char('/')))
        parts = base.section(QLatin1Char('/'), 0, -2, QString::SectionSkipEmpty)
                    .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& piece : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (piece == QLatin1String("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (piece != QLatin1String("."))
            parts.append(piece);
    }
    return parts.join(QLatin1Char('/'));
}
