#pragma once

#include "platform/TStringGrid.h"
#include "projectfile/ProjectXml.h"

// A project file of the largest job (a million pieces in its scheme) is some 200 MB.
inline constexpr qint64 MaxProjectFileBytes = qint64(512) << 20;

// Reads and checks a whole project file. Throws TFileError naming the file.
TProjectContent ReadProjectFile(const QString& fileName, const QString& keyText);

// The bytes of a project file: one line of hex text and CR LF.
QByteArray ProjectFileBytes(const TD2RRawArr& rawArr, const TD2REleArr& eleArr, const TD2RPrm& prm,
                            const TD2RSchame& Schame, const QString& keyText,
                            const TEdgeTypes& edgeTypes = {});

// Saving and opening jobs with their accepted scheme; file-type registration.
// Holds no state.
class TD2File
{
public:
    // Writes the job as last accepted (not the grids). The previous file stays intact
    // until the new one is complete and on the disk. Throws TOutputError.
    void SaveToFile(const TD2RRawArr& rawArr, const TD2REleArr& eleArr, const TD2RPrm& prm,
                    const TD2RSchame& Schame, const QString& fileName, const QString& keyText,
                    const TEdgeTypes& edgeTypes = {}) const;
    // The second half of OpenFile, for a file already read.
    bool OpenContent(TStringGrid& rawTree, TStringGrid& eleTree, TD2RRawArr& rawArr, TD2REleArr& eleArr,
                     TD2RPrm& prm, TD2RSchame& Schame, const TProjectContent& content) const;

    // Reads the file first; a damaged one throws TFileError and changes nothing. Then,
    // in this order: the stored parameters into prm; the sheet grid and rawArr; the part
    // grid and eleArr; Schame. A grid with too few data rows stops it there with a
    // message, returning false. The caller empties the arrays and the grids' data cells.
    bool OpenFile(TStringGrid& rawTree, TStringGrid& eleTree, TD2RRawArr& rawArr, TD2REleArr& eleArr,
                  TD2RPrm& prm, TD2RSchame& Schame, const QString& fileName, const QString& keyText) const;

    // Associates "*.<typeName>" files with the program in AppDir() for the desktop;
    // a failure is shown and the program goes on.
    void RegFileType(const QString& typeName) const;
};
