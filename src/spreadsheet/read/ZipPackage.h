#pragma once

#include <optional>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

struct zip;

// The parts of a zip package (an .xlsx or .ods file) read from memory through libzip.
// Every part is inflated into a bounded buffer: a part or a package that inflates beyond
// the workbook bounds throws TUnreadable as soon as it passes them.
class TZipPackage
{
public:
    explicit TZipPackage(const QByteArray& bytes); // throws TUnreadable
    ~TZipPackage();
    TZipPackage(const TZipPackage&) = delete;
    TZipPackage& operator=(const TZipPackage&) = delete;

    // The part of that name (part names compare without case, a leading '/' ignored);
    // nothing when there is none.
    std::optional<QByteArray> Part(const QString& name);
    bool Has(const QString& name) const;

private:
    qint64 Index(const QString& name) const;

    QByteArray bytes; // libzip reads from it while the package lives
    zip* archive = nullptr;
    qint64 inflated = 0;
    QHash<QString, qint64> index; // entry names, case folded
};

// A part name resolved against the folder of the part that names it ("xl/workbook.xml"
// and "worksheets/sheet1.xml" -> "xl/worksheets/sheet1.xml"; "/xl/x.xml" stays absolute).
QString ResolvePartName(const QString& base, const QString& target);
