/*
 * Writes a job as a project file, which is one line of hex holding the enciphered project XML, and
 * reads such files back into the job's grids and arrays. ReadProjectFile reads the file within a
 * size limit, joins its lines, deciphers it, strips the zero fill and parses the XML.
 * ProjectFileBytes and SaveToFile go the other way. OpenContent loads in a fixed order:
 * parameters, sheet grid and array, part grid and array, then scheme. A grid that is too small
 * stops the load partway through. RegFileType sets up the desktop file association unless the
 * program is installed.
 */
#include "projectfile/UnitFileOpt.h"

#include <QCoreApplication>
#include <QFile>

#include "optimizer/CutTree.h"
#include "platform/InputBounds.h"
#include "platform/OutputFiles.h"
#include "platform/Places.h"
#include "platform/TDialogs.h"
#include "projectfile/FileType.h"
#include "projectfile/TextEnvelope.h"

namespace {

void FillRows(TStringGrid& grid, const QList<QStringList>& rows)
{
    // The update block is held for the whole fill.
    TStringGrid::TUpdateBlock block(grid);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        for (qsizetype c = 0; c < rows[i].size(); ++c)
            grid.SetCell(static_cast<int>(c + 1), static_cast<int>(i + 1), rows[i][c]);
    }
}

bool FitsGrid(const TStringGrid& grid, qsizetype rows, const QString& message)
{
    // Row 0 is not a data row, so a grid with RowCount 11 holds at most 10 entries.
    if (rows <= grid.RowCount() - 1)
        return true;
    Dialogs().InfoBox(message);
    return false;
}

} // namespace

TProjectContent ReadProjectFile(const QString& fileName, const QString& keyText)
{
    QByteArray text;
    try {
        text = ReadAtMost(fileName, MaxProjectFileBytes);
    } catch (const TReadError& e) {
        throw TFileError(fileName + QCoreApplication::translate("ProjectFile", ": cannot be read: ") +
                         e.Reason());
    }
    if (text.size() > MaxProjectFileBytes)
        throw TFileError(fileName + QCoreApplication::translate(
                                        "ProjectFile", ": more than any project file holds (at most %1 MB)")
                                        .arg(MaxProjectFileBytes >> 20));
    // HexToBytes stops at the first non-hex character, so a line break left in would cut the data
    // short.
    text.replace('\r', QByteArray()).replace('\n', QByteArray()); // lines joined
    try {
        QByteArray plain = DecryptBytes(HexToBytes(QString::fromLatin1(text)), ToCodePage936(keyText));
        // Removes the zero fill of the last block, which DecryptBytes returns along with the text.
        while (plain.endsWith('\0'))
            plain.chop(1);
        return ParseProjectXml(FromGb18030(plain));
    } catch (const TFileError& e) {
        // Errors from deciphering or decoding get the file's name in front of them.
        throw TFileError(fileName + QStringLiteral(": ") + e.Text());
    }
}

QByteArray ProjectFileBytes(const TD2RRawArr& rawArr, const TD2REleArr& eleArr, const TD2RPrm& prm,
                            const TD2RSchame& Schame, const QString& keyText, const TEdgeTypes& edgeTypes)
{
    return EncryptText(ProjectXml(rawArr, eleArr, prm, Schame, edgeTypes), keyText).toLatin1() + "\r\n";
}

void TD2File::SaveToFile(const TD2RRawArr& rawArr, const TD2REleArr& eleArr, const TD2RPrm& prm,
                         const TD2RSchame& Schame, const QString& fileName, const QString& keyText,
                         const TEdgeTypes& edgeTypes) const
{
    QByteArray bytes;
    try {
        bytes = ProjectFileBytes(rawArr, eleArr, prm, Schame, keyText, edgeTypes);
    } catch (const TFileError& e) {
        // A text that cannot be encoded is reported against the file before WriteWholeFile is
        // called.
        throw TOutputError(fileName, e.Text());
    }
    WriteWholeFile(fileName, bytes);
}

bool TD2File::OpenFile(TStringGrid& rawTree, TStringGrid& eleTree, TD2RRawArr& rawArr, TD2REleArr& eleArr,
                       TD2RPrm& prm, TD2RSchame& Schame, const QString& fileName,
                       const QString& keyText) const
{
    return OpenContent(rawTree, eleTree, rawArr, eleArr, prm, Schame, ReadProjectFile(fileName, keyText));
}

bool TD2File::OpenContent(TStringGrid& rawTree, TStringGrid& eleTree, TD2RRawArr& rawArr, TD2REleArr& eleArr,
                          TD2RPrm& prm, TD2RSchame& Schame, const TProjectContent& content) const
{
    // The parameters change before either grid is checked, so they stay changed even when the
    // method returns false later.
    content.params.ApplyTo(prm);
    if (!FitsGrid(rawTree, content.raws.size(),
                  QCoreApplication::translate("TD2File", "原材表格行数太少，请修改原材表格行数！")))
        return false;
    FillRows(rawTree, content.rawCells);
    // Rows are appended, not replaced, which is why the caller empties the arrays first.
    rawArr.append(content.raws);
    if (!FitsGrid(eleTree, content.eles.size(),
                  QCoreApplication::translate("TD2File", "切割尺寸表格行数太少，请修改切割尺寸表格行数！")))
        return false;
    FillRows(eleTree, content.eleCells);
    eleArr.append(content.eles);
    Schame = content.schame;
    // Called only after Schame holds the loaded scheme and prm holds the loaded parameters.
    SetSawOffcuts(Schame, prm);
    return true;
}

void TD2File::RegFileType(const QString& typeName) const
{
    if (Installed())
        return; // the package holds the system's association
    if (!RegisterFileType(typeName, AppDir(), XdgDataHome()))
        Dialogs().InfoBox(
            QCoreApplication::translate("TD2File", "权限受限，请使用\"管理员身份\"运行本软件！"));
}
