/*
 * Writes a one-sheet workbook as BIFF8 records wrapped in a compound file. TBytes builds
 * little-endian bodies, and TRecords frames each one as type, length and body. AddGlobals writes
 * the workbook records, ending with the sheet entry whose stream offset is not known yet. AddSheet
 * writes the sheet's records, then XlsBytes patches that offset and CompoundFile lays out sectors,
 * allocation table and directory. The order is fixed: globals, then sheet, then the patch.
 */
#include "spreadsheet/XlsWriter.h"

#include <QCoreApplication>

#include <cstring>

// BIFF8 as the file format documentation of the .xls format describes it ([MS-XLS]),
// inside a version 3 compound file ([MS-CFB]): the fewest records every spreadsheet
// program needs to open a workbook of one sheet.

namespace {

// Row and column indexes are 0-based and must stay below these; AddSheet refuses any cell beyond
// them.
constexpr int MaxRows = 65536;
constexpr int MaxColumns = 256;
constexpr qsizetype MaxRecordBody = 8224;
// AddGlobals writes fifteen style XFs first, so the single cell XF that follows has index 15, and
// every cell record refers to it.
constexpr quint16 CellXf = 15; // the first cell format after the fifteen style formats

// Little-endian bytes.
class TBytes
{
public:
    TBytes& U8(quint8 v)
    {
        data.append(char(v));
        return *this;
    }
    // Low byte first: U16(0x1234) appends 0x34, then 0x12.
    TBytes& U16(quint16 v) { return U8(quint8(v & 0xFF)).U8(quint8(v >> 8)); }
    TBytes& U32(quint32 v) { return U16(quint16(v & 0xFFFF)).U16(quint16(v >> 16)); }
    TBytes& F64(double v)
    {
        quint64 bits = 0;
        // The double's bit pattern is copied out and written as two 32-bit halves, low half first.
        std::memcpy(&bits, &v, sizeof bits);
        return U32(quint32(bits & 0xFFFFFFFF)).U32(quint32(bits >> 32));
    }
    TBytes& Raw(const QByteArray& bytes)
    {
        data.append(bytes);
        return *this;
    }
    TBytes& Utf16(const QString& text)
    {
        // Each UTF-16 code unit goes out as it is; a character beyond the BMP becomes its two
        // surrogates.
        for (const QChar c : text)
            U16(c.unicode());
        return *this;
    }
    // An XLUnicodeString: 16-bit length, then UTF-16; short: 8-bit length.
    TBytes& Text(const QString& text, bool shortLength)
    {
        // The length counts UTF-16 code units and is cut to the field's width by the cast, so a
        // short length only holds below 256 units; TWorksheet keeps sheet names to 31.
        if (shortLength)
            U8(quint8(text.size()));
        else
            U16(quint16(text.size()));
        // The flag byte 0x01 marks the characters as two bytes each, which is what Utf16 writes.
        return U8(0x01).Utf16(text);
    }

    QByteArray data;
};

class TRecords
{
public:
    void Add(quint16 type, const TBytes& body = TBytes())
    {
        // A LABEL body is 6 bytes of place and format, a 2-byte length, a flag byte and 2 bytes a
        // character, so 8224 allows texts up to 4107 characters; longer ones throw.
        if (body.data.size() > MaxRecordBody)
            throw TWorkbookError(QCoreApplication::translate("Workbook", "单元格文字过长"));
        // The check above keeps the body length within the 16-bit length field.
        stream.U16(type).U16(quint16(body.data.size())).Raw(body.data);
    }
    qsizetype Size() const { return stream.data.size(); }
    QByteArray& Bytes() { return stream.data; }

private:
    TBytes stream;
};

TBytes Bof(quint16 kind)
{
    // The same body serves the globals (kind 0x0005) and the sheet (0x0010); only the kind
    // differs.
    return TBytes().U16(0x0600).U16(kind).U16(0x0DBB).U16(0x07CC).U32(0).U32(0x06);
}

void AddGlobals(TRecords& r, const QString& sheetName, qsizetype& sheetOffsetAt)
{
    r.Add(0x0809, Bof(0x0005));
    r.Add(0x0042, TBytes().U16(1200)); // CODEPAGE: UTF-16
    r.Add(0x003D,
          TBytes().U16(0).U16(0).U16(0x25BC).U16(0x1572).U16(0x0038).U16(0).U16(0).U16(1).U16(0x0258));
    for (int i = 0; i < 5; ++i) // FONT; number 4 is never used, as in every workbook
        r.Add(0x0031, TBytes().U16(200).U16(0).U16(0x7FFF).U16(400).U16(0).U8(0).U8(0).U8(0).U8(0).Text(
                          QStringLiteral("Arial"), true));
    const QByteArray styleXf(
        "\x00\x00\x00\x00\xF5\xFF\x20\x00\x00\xF4\x00\x00\x00\x00\x00\x00\x00\x00\xC0\x20", 20);
    const QByteArray cellXf(
        "\x00\x00\x00\x00\x01\x00\x20\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xC0\x20", 20);
    // Fifteen style XFs, then the one cell XF at index CellXf.
    for (int i = 0; i < CellXf; ++i)
        r.Add(0x00E0, TBytes().Raw(styleXf));
    r.Add(0x00E0, TBytes().Raw(cellXf));
    r.Add(0x0293, TBytes().U16(0x8000).U8(0).U8(0xFF)); // STYLE: Normal
    // The +4 skips the record's type and length, so this is the first byte of the body, where the
    // U32 below begins.
    sheetOffsetAt = r.Size() + 4;                       // BOUNDSHEET's position field
    // Written as zero; XlsBytes overwrites it once the sheet's start is known.
    r.Add(0x0085, TBytes().U32(0).U8(0).U8(0).Text(sheetName, true));
    r.Add(0x000A);
}

void AddSheet(TRecords& r, const TWorksheet& sheet)
{
    r.Add(0x0809, Bof(0x0010));
    // lastRow and lastCol at -1 mean no cell seen yet, so the first cell sets the first values; an
    // empty sheet writes DIMENSIONS 0, 0, 0, 0.
    int firstRow = 0, lastRow = -1, firstCol = 0, lastCol = -1;
    for (const auto& [place, cell] : sheet.Cells()) {
        const int row = place.first - 1;
        const int col = place.second - 1;
        // Places at row or column 0 or below are skipped here and again when writing, so they
        // never affect the dimensions.
        if (row < 0 || col < 0)
            continue;
        if (row >= MaxRows || col >= MaxColumns)
            throw TWorkbookError(QCoreApplication::translate(
                                     "Workbook", "数据超过 .xls 工作表的上限（%1 行、%2 列），请保存为 .xlsx")
                                     .arg(MaxRows)
                                     .arg(MaxColumns));
        // Cells come ordered by row, then column, but the first column still needs a minimum over
        // all rows: cells at (1,3) and (2,1) give firstCol 0.
        firstRow = lastRow < 0 ? row : std::min(firstRow, row);
        firstCol = lastCol < 0 ? col : std::min(firstCol, col);
        lastRow = std::max(lastRow, row);
        lastCol = std::max(lastCol, col);
    }
    // The last row and column are stored one past the last used: cells only in row 3, column 2
    // give rows 2 to 3 and columns 1 to 2.
    r.Add(0x0200, TBytes()
                      .U32(quint32(firstRow))
                      .U32(quint32(lastRow + 1))
                      .U16(quint16(firstCol))
                      .U16(quint16(lastCol + 1))
                      .U16(0)); // DIMENSIONS
    for (const auto& [place, cell] : sheet.Cells()) {
        if (place.first < 1 || place.second < 1)
            continue;
        TBytes body;
        body.U16(quint16(place.first - 1)).U16(quint16(place.second - 1)).U16(CellXf);
        if (cell.number)
            r.Add(0x0203, body.F64(cell.value)); // NUMBER
        else
            r.Add(0x0204, body.Text(cell.text, false)); // LABEL
    }
    r.Add(0x023E, TBytes().U16(0x06B6).U16(0).U16(0).U16(0x40).U16(0).U16(0).U16(0).U32(0)); // WINDOW2
    r.Add(0x000A);
}

} // namespace

// In 512-byte sectors: the stream, the directory, the allocation table (and its index
// sectors beyond 109 table sectors).
QByteArray CompoundFile(QByteArray stream)
{
    constexpr quint32 Free = 0xFFFFFFFF, EndOfChain = 0xFFFFFFFE, FatSector = 0xFFFFFFFD,
                      DifSector = 0xFFFFFFFC;
    constexpr int Sector = 512;
    constexpr int PerSector = Sector / 4;
    if (stream.size() < 4096) // below the mini stream cutoff a stream would need a mini stream
        stream.append(QByteArray(4096 - stream.size(), '\0'));
    // streamSize is taken after padding to 4096 but before sector padding, so the directory
    // reports the records plus the zero fill, at least 4096 bytes.
    const quint32 streamSize = quint32(stream.size());
    // The outer % 512 adds nothing to a length that is already a multiple; 4100 bytes gain 508 and
    // reach 4608.
    stream.append(QByteArray((Sector - stream.size() % Sector) % Sector, '\0'));
    const quint32 streamSectors = quint32(stream.size() / Sector);

    // Each table sector holds 128 entries and must cover every sector, its own and the index's
    // included, so the counts are raised until they stop changing. For 8 stream sectors, 8 + 1 + 1
    // entries need one table sector and the loop stops at once.
    quint32 fatSectors = 1, difatSectors = 0;
    for (;;) { // the table counts its own sectors and those of its index
        const quint32 entries = streamSectors + 1 + fatSectors + difatSectors;
        const quint32 needFat = (entries + PerSector - 1) / PerSector;
        // The header lists 109 table sectors, and each index sector lists 127 more plus a link to
        // the next one, hence the ceiling division by 127.
        const quint32 needDifat = needFat > 109 ? (needFat - 109 + PerSector - 2) / (PerSector - 1) : 0;
        if (needFat == fatSectors && needDifat == difatSectors)
            break;
        fatSectors = needFat;
        difatSectors = needDifat;
    }
    // Sector numbers after the header: the stream from 0, then one directory sector, then the
    // table sectors, then the index sectors.
    const quint32 directory = streamSectors;
    const quint32 firstFat = directory + 1;
    const quint32 firstDifat = firstFat + fatSectors;

    // Unused entries stay Free; each stream sector points to the next, and the last one ends the
    // chain.
    std::vector<quint32> fat(size_t(fatSectors) * PerSector, Free);
    for (quint32 s = 0; s < streamSectors; ++s)
        fat[s] = s + 1 < streamSectors ? s + 1 : EndOfChain;
    fat[directory] = EndOfChain;
    for (quint32 s = 0; s < fatSectors; ++s)
        fat[firstFat + s] = FatSector;
    for (quint32 s = 0; s < difatSectors; ++s)
        fat[firstDifat + s] = DifSector;

    TBytes header;
    header.Raw(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)).Raw(QByteArray(16, '\0'));
    header.U16(0x003E).U16(0x0003).U16(0xFFFE).U16(9).U16(6).Raw(QByteArray(6, '\0'));
    header.U32(0).U32(fatSectors).U32(directory).U32(0).U32(4096).U32(EndOfChain).U32(0);
    header.U32(difatSectors > 0 ? firstDifat : EndOfChain).U32(difatSectors);
    // The first 109 table sector numbers are stored in the header; any more go into the index
    // sectors written last.
    for (quint32 i = 0; i < 109; ++i)
        header.U32(i < fatSectors ? firstFat + i : Free);

    // Each entry is 128 bytes: the name as UTF-16 with its terminating zero, padded to 64 bytes,
    // the name's byte count with that zero (22 for "Root Entry"), then type, links, start sector
    // and size.
    auto entry = [](TBytes& out, const QString& name, quint8 type, quint32 child, quint32 start,
                    quint32 size) {
        TBytes bytes;
        bytes.Utf16(name);
        if (!name.isEmpty())
            bytes.U16(0);
        const qsizetype nameBytes = bytes.data.size();
        bytes.Raw(QByteArray(64 - nameBytes, '\0'));
        bytes.U16(quint16(nameBytes)).U8(type).U8(1).U32(Free).U32(Free).U32(child);
        bytes.Raw(QByteArray(16 + 4 + 16, '\0')).U32(start).U32(size).U32(0);
        out.Raw(bytes.data);
    };
    TBytes dir;
    // The root has entry 1, the Workbook stream, as its child; the two empty entries fill the
    // 512-byte directory sector, four entries of 128 bytes.
    entry(dir, QStringLiteral("Root Entry"), 5, 1, EndOfChain, 0);
    entry(dir, QStringLiteral("Workbook"), 2, Free, 0, streamSize);
    entry(dir, QString(), 0, Free, 0, 0);
    entry(dir, QString(), 0, Free, 0, 0);

    TBytes file;
    // Written in sector-number order: header, stream, directory, then table and index, matching
    // the numbers the table uses.
    file.Raw(header.data).Raw(stream).Raw(dir.data);
    for (const quint32 f : fat)
        file.U32(f);
    // Each index sector holds 127 table sector numbers beyond the header's 109, then the number of
    // the next index sector, or EndOfChain.
    for (quint32 d = 0; d < difatSectors; ++d) {
        for (quint32 i = 0; i < PerSector - 1; ++i) {
            const quint32 fatIndex = 109 + d * (PerSector - 1) + i;
            file.U32(fatIndex < fatSectors ? firstFat + fatIndex : Free);
        }
        file.U32(d + 1 < difatSectors ? firstDifat + d + 1 : EndOfChain);
    }
    return file.data;
}

QByteArray XlsBytes(const TWorksheet& sheet)
{
    TRecords records;
    qsizetype sheetOffsetAt = 0;
    AddGlobals(records, sheet.Name(), sheetOffsetAt);
    // The sheet's BOF starts right after the globals, so the stream size at this point is its
    // offset.
    const quint32 sheetOffset = quint32(records.Size());
    AddSheet(records, sheet);
    QByteArray& stream = records.Bytes();
    // Patched little-endian into the four bytes reserved at sheetOffsetAt.
    for (int i = 0; i < 4; ++i)
        stream[sheetOffsetAt + i] = char((sheetOffset >> (8 * i)) & 0xFF);
    return CompoundFile(stream);
}
