/*
 * Reads legacy BIFF5 and BIFF8 workbooks into sheets of cell texts. WorkbookStream takes the
 * workbook stream out of the compound file with libgsf, and TXlsReader walks its records.
 * ReadGlobals first collects the code page, date mode, formats, XF styles, worksheet offsets and
 * shared strings, and ReadSheet then turns each worksheet's cell records into text through
 * TSheetBuilder. TFields reads one record and TSegments reads a record together with its CONTINUE
 * records; both throw through Damaged on any read past their data. sheetsRead keeps each sheet's
 * span, so no record is read for two sheets.
 */
#include "spreadsheet/read/Readers.h"
#include "spreadsheet/read/SheetBuilder.h"

#include <cstring>
#include <map>

#include <QCoreApplication>
#include <QHash>
#include <QStringDecoder>

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-utils.h>

// Legacy Excel workbooks (BIFF8, and BIFF5 of Excel 5 and 95): the compound file through
// libgsf, its records read here.

namespace {

// Every bounds check ends here, so a truncated or inconsistent record ends the whole read with
// TUnreadable.
[[noreturn]] void Damaged()
{
    throw TUnreadable(QCoreApplication::translate("Workbook", "工作簿的记录不完整（文件已损坏）"));
}

// Little-endian fields of a record, read within its bounds.
class TFields
{
public:
    TFields(const char* data, qsizetype size) : data(data), size(size) {}

    bool AtEnd() const { return pos >= size; }
    qsizetype Left() const { return size - pos; }
    quint8 U8() { return static_cast<quint8>(*Take(1)); }
    quint16 U16()
    {
        const char* p = Take(2);
        // The first byte is the low byte: bytes 34 12 give 0x1234.
        return static_cast<quint16>(quint8(p[0]) | quint8(p[1]) << 8);
    }
    quint32 U32()
    {
        // The low half is read in its own statement because the order of evaluation of the two U16
        // calls in one expression is unspecified.
        const quint32 low = U16();
        return low | quint32(U16()) << 16;
    }
    double Double()
    {
        double value = 0;
        std::memcpy(&value, Take(8), 8); // little-endian, as the machine
        return value;
    }
    QByteArray Bytes(qsizetype n) { return QByteArray(Take(n), n); }
    void Skip(qsizetype n) { Take(n); }

private:
    const char* Take(qsizetype n)
    {
        // Negative counts and counts beyond what remains throw. Comparing with size - pos keeps
        // the check itself from overflowing for a huge n.
        if (n < 0 || n > size - pos)
            Damaged();
        const char* p = data + pos;
        pos += n;
        return p;
    }

    const char* data;
    qsizetype size;
    qsizetype pos = 0;
};

// The string table: an SST record and the CONTINUE records after it. A string's
// characters that go on in the next record start there with a new flags byte.
class TSegments
{
public:
    explicit TSegments(QList<QByteArray> segments) : segments(std::move(segments)) {}

    quint8 U8() { return static_cast<quint8>(Byte()); }
    quint16 U16()
    {
        // The low byte is read in its own statement to fix the reading order; either byte may come
        // from the next segment.
        const quint16 low = U8();
        return static_cast<quint16>(low | U8() << 8);
    }
    quint32 U32()
    {
        const quint32 low = U16();
        return low | quint32(U16()) << 16;
    }
    void Skip(qint64 n)
    {
        for (; n > 0; --n)
            Byte();
    }
    // Reads count characters, 16-bit when wide and 8-bit otherwise. When a segment runs out
    // mid-string, the next one opens with a flags byte whose bit 0 sets the width for the rest, so
    // one string can change width part way.
    QString Characters(qint64 count, bool wide)
    {
        QString text;
        for (qint64 i = 0; i < count; ++i) {
            if (pos >= segments.value(segment).size()) { // the characters go on with new flags
                NextSegment();
                wide = (U8() & 1) != 0;
            }
            // An 8-bit character is widened as a Latin-1 code unit.
            text += QChar(wide ? U16() : char16_t(U8()));
        }
        return text;
    }

private:
    char Byte()
    {
        // Empty segments are passed over, and running past the last segment throws.
        while (pos >= segments.value(segment).size())
            NextSegment();
        return segments[segment][pos++];
    }
    void NextSegment()
    {
        if (++segment >= segments.size())
            Damaged();
        pos = 0;
    }

    QList<QByteArray> segments;
    qsizetype segment = 0;
    qsizetype pos = 0;
};

// Record types as they appear in the first field of each record header.
enum : quint16 {
    RecordFormula = 0x0006,
    RecordEof = 0x000A,
    RecordDateMode = 0x0022,
    RecordContinue = 0x003C,
    RecordCodePage = 0x0042,
    RecordBoundSheet = 0x0085,
    RecordMulRk = 0x00BD,
    RecordRString = 0x00D6,
    RecordXf = 0x00E0,
    RecordSst = 0x00FC,
    RecordLabelSst = 0x00FD,
    RecordNumber = 0x0203,
    RecordLabel = 0x0204,
    RecordBoolErr = 0x0205,
    RecordString = 0x0207,
    RecordRk = 0x027E,
    RecordFormat = 0x041E,
    RecordBof = 0x0809,
};

struct TRecord
{
    quint16 type = 0;
    QByteArray data;
};

// Bit 1 set means the upper 30 bits are a signed integer; otherwise they are the high bits of a
// double whose low 34 bits are zero. Bit 0 then divides by 100. So 0x0E gives 0x0E >> 2 = 3, and
// 0x0F gives 3 / 100 = 0.03.
double RkValue(quint32 rk)
{
    double value = 0;
    if (rk & 2) {
        value = static_cast<qint32>(rk) >> 2;
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, 8);
    }
    return (rk & 1) ? value / 100 : value;
}

// Error code to its displayed text; any code not listed gives #N/A.
QString ErrorText(quint8 code)
{
    switch (code) {
    case 0x00:
        return QStringLiteral("#NULL!");
    case 0x07:
        return QStringLiteral("#DIV/0!");
    case 0x0F:
        return QStringLiteral("#VALUE!");
    case 0x17:
        return QStringLiteral("#REF!");
    case 0x1D:
        return QStringLiteral("#NAME?");
    case 0x24:
        return QStringLiteral("#NUM!");
    default:
        return QStringLiteral("#N/A");
    }
}

// Everything ReadGlobals gathers is used by ReadSheet, so the globals must be read first; Read
// keeps that order.
class TXlsReader
{
public:
    explicit TXlsReader(QByteArray stream) : stream(std::move(stream)) {}

    QList<TWorksheetTexts> Read()
    {
        ReadGlobals();
        QList<TWorksheetTexts> sheets;
        // Sheets come out in BOUNDSHEET order. Chart and macro sheets were already left out.
        for (const auto& [name, offset] : sheetOffsets)
            sheets.append({name, ReadSheet(offset)});
        return sheets;
    }

    // Where a sheet read from `offset` must end: before the next sheet read already. Sheets
    // never share records; a stream whose sheets do (or name one twice) is damaged, and
    // refusing it keeps every record read once.
    qsizetype SheetLimit(qsizetype offset) const
    {
        // sheetsRead maps each read sheet's start to its end. A predecessor ending past offset
        // contains it. With {100 → 400}, offset 250 or 100 again throws, 400 reads to the stream's
        // end, and 50 is limited to 100.
        const auto next = sheetsRead.upper_bound(offset);
        if (next != sheetsRead.begin() && std::prev(next)->second > offset)
            Damaged(); // inside a sheet read already
        return next == sheetsRead.end() ? stream.size() : next->first;
    }

private:
    // The record at `offset`, which moves past it; false at the stream's end or `limit`
    // (a record that reaches past it is damaged).
    bool Next(qsizetype& offset, TRecord& record, qsizetype limit = -1) const
    {
        // A negative limit means the whole stream.
        const qsizetype end = limit < 0 ? stream.size() : limit;
        // Fewer than 4 bytes left, not even a header, counts as the end rather than damage.
        if (offset + 4 > end)
            return false;
        TFields header(stream.constData() + offset, 4);
        record.type = header.U16();
        const quint16 length = header.U16();
        // A length reaching past the end or the limit throws; length is at most 65535, so the sum
        // cannot overflow.
        if (offset + 4 + length > end)
            Damaged();
        record.data = stream.mid(offset + 4, length);
        offset += 4 + length;
        return true;
    }

    void ReadGlobals()
    {
        qsizetype offset = 0;
        TRecord record;
        if (!Next(offset, record) || record.type != RecordBof)
            throw TUnreadable(QCoreApplication::translate("Workbook", "不是 Excel 5 到 2003 的工作簿"));
        // The BOF's first field is the version. 0x0600 marks BIFF8, and anything else is read as
        // BIFF5 with code-page strings.
        biff8 = TFields(record.data.constData(), record.data.size()).U16() == 0x0600;
        // Globals run to their EOF or the stream's end. ReadStrings also moves offset past the
        // SST's CONTINUE records.
        while (Next(offset, record) && record.type != RecordEof) {
            TFields f(record.data.constData(), record.data.size());
            switch (record.type) {
            case RecordCodePage:
                codePage = f.U16();
                break;
            case RecordDateMode:
                date1904 = f.U16() == 1;
                break;
            case RecordFormat: {
                const quint16 id = f.U16();
                // A later FORMAT with the same number replaces the earlier one in customFormats.
                customFormats.insert(id, KindOfFormatCode(biff8 ? WideString(f) : NarrowString(f, f.U8())));
                break;
            }
            case RecordXf:
                // The first field skipped is the font index. XFs are numbered by their order, so a
                // position in xfFormats is the XF number that cells carry.
                f.Skip(2);
                xfFormats << f.U16();
                break;
            case RecordBoundSheet: {
                // The stream offset of the sheet's BOF, then one byte skipped, then the sheet
                // kind.
                const quint32 at = f.U32();
                f.Skip(1);
                const quint8 kind = f.U8();
                const quint8 length = f.U8();
                // In BIFF8 a flags byte follows the length byte and picks 8- or 16-bit characters.
                const QString name = biff8 ? Characters(f, length, f.U8()) : NarrowString(f, length);
                if (kind == 0) // a worksheet, not a chart or macro sheet
                    sheetOffsets.append({name, at});
                break;
            }
            case RecordSst:
                ReadStrings(record, offset);
                break;
            default:
                break;
            }
        }
    }

    // Collects the SST and the CONTINUE records directly after it as segments. Of the two counts
    // in its header, only the second, the unique count, is used.
    void ReadStrings(const TRecord& sst, qsizetype& offset)
    {
        QList<QByteArray> segments{sst.data};
        TRecord next;
        // after runs one record ahead, and offset takes its value only for a CONTINUE. The first
        // other record is therefore read again by the globals loop.
        for (qsizetype after = offset; Next(after, next) && next.type == RecordContinue; offset = after)
            segments << next.data;
        TSegments s(segments);
        s.U32();
        const quint32 unique = s.U32();
        // The count is checked before the loop, so a huge count is refused at once instead of
        // after reading strings.
        if (unique > WorkbookLimits::MaxCells)
            throw TUnreadable(QCoreApplication::translate("Workbook", "共享字符串超过 %1 个")
                                  .arg(WorkbookLimits::MaxCells));
        for (quint32 i = 0; i < unique; ++i) {
            const quint16 count = s.U16();
            const quint8 flags = s.U8();
            // Flag bit 3 announces formatting runs of 4 bytes each, and bit 2 an extended block of
            // the given size. Both follow the characters and are skipped, possibly across
            // segments: 2 runs and no block skip 8 bytes.
            const quint16 runs = (flags & 0x08) ? s.U16() : 0;
            const quint32 extra = (flags & 0x04) ? s.U32() : 0;
            strings << s.Characters(count, (flags & 1) != 0);
            s.Skip(4 * qint64(runs) + extra);
        }
    }

    QList<QStringList> ReadSheet(qsizetype offset)
    {
        TSheetBuilder sheet(tally);
        TRecord record;
        const qsizetype start = offset;
        // Offset 0 holds the globals' BOF, so it is refused; the condition throws before the limit
        // 0 is ever used.
        const qsizetype limit = offset > 0 ? SheetLimit(offset) : 0;
        if (offset <= 0 || !Next(offset, record, limit) || record.type != RecordBof)
            Damaged();
        int stringRow = -1; // a formula's text comes in the next record
        int stringColumn = -1;
        while (Next(offset, record, limit) && record.type != RecordEof) {
            TFields f(record.data.constData(), record.data.size());
            // A STRING record counts only directly after a formula with a text result; any other
            // record clears stringRow.
            if (record.type == RecordString && stringRow >= 0) {
                sheet.Set(stringRow, stringColumn, FormulaText(record, offset, limit));
                stringRow = -1;
                continue;
            }
            stringRow = -1;
            switch (record.type) {
            case RecordLabelSst: {
                const quint16 row = f.U16();
                const quint16 col = f.U16();
                f.Skip(2);
                // An index past the shared strings throws rather than giving an empty cell.
                const quint32 index = f.U32();
                if (index >= quint32(strings.size()))
                    throw TUnreadable(
                        QCoreApplication::translate("Workbook", "共享字符串编号 %1 无效").arg(index));
                sheet.Set(row, col, strings[index]);
                break;
            }
            case RecordLabel:
            case RecordRString: {
                const quint16 row = f.U16();
                const quint16 col = f.U16();
                f.Skip(2);
                const quint16 length = f.U16();
                // LABEL and RSTRING share this layout; whatever follows the text is not read.
                sheet.Set(row, col, biff8 ? Characters(f, length, f.U8()) : NarrowString(f, length));
                break;
            }
            case RecordNumber: {
                const quint16 row = f.U16();
                const quint16 col = f.U16();
                const quint16 xf = f.U16();
                sheet.Set(row, col, NumberIn(xf, f.Double()));
                break;
            }
            case RecordRk: {
                const quint16 row = f.U16();
                const quint16 col = f.U16();
                const quint16 xf = f.U16();
                sheet.Set(row, col, NumberIn(xf, RkValue(f.U32())));
                break;
            }
            case RecordMulRk: {
                const quint16 row = f.U16();
                const quint16 first = f.U16();
                // After the row and first column, MULRK holds 6-byte entries (XF, RK) for
                // consecutive columns, then a 2-byte last column. Looping while 8 bytes remain
                // reads each entry and stops at that trailing field: 3 entries leave 20, 14 and 8
                // bytes, then 2.
                for (int col = first; f.Left() >= 8; ++col) {
                    const quint16 xf = f.U16();
                    sheet.Set(row, col, NumberIn(xf, RkValue(f.U32())));
                }
                break;
            }
            case RecordBoolErr: {
                const quint16 row = f.U16();
                const quint16 col = f.U16();
                f.Skip(2);
                // The value byte is 0 or 1 for a boolean, or an error code when the next byte is
                // nonzero.
                const quint8 value = f.U8();
                const bool error = f.U8() != 0;
                sheet.Set(row, col,
                          error   ? ErrorText(value)
                          : value ? QStringLiteral("TRUE")
                                  : QStringLiteral("FALSE"));
                break;
            }
            case RecordFormula: {
                const quint16 row = f.U16();
                const quint16 col = f.U16();
                const quint16 xf = f.U16();
                const QByteArray result = f.Bytes(8);
                // The result is a double unless its last two bytes are both 0xFF. Then byte 0
                // gives the kind: 0 means the text is in the next STRING record, and 1 and 2 mean
                // a boolean or error code in byte 2. Any other kind sets no cell.
                if (quint8(result[6]) != 0xFF || quint8(result[7]) != 0xFF) {
                    double value = 0;
                    std::memcpy(&value, result.constData(), 8);
                    sheet.Set(row, col, NumberIn(xf, value));
                } else if (result[0] == 0) {
                    stringRow = row;
                    stringColumn = col;
                } else if (result[0] == 1) {
                    sheet.Set(row, col, result[2] ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
                } else if (result[0] == 2) {
                    sheet.Set(row, col, ErrorText(quint8(result[2])));
                }
                break;
            }
            default:
                break;
            }
        }
        // Only a sheet read to the end records its span, from its BOF to the end of the last
        // record read.
        sheetsRead.emplace(start, offset);
        return sheet.Rows();
    }

    // A formula's text: a STRING record, and the CONTINUE records after it for a long one.
    QString FormulaText(const TRecord& string, qsizetype& offset, qsizetype limit) const
    {
        // BIFF5 STRING records hold a 16-bit length and code-page bytes. A BIFF8 one is a length,
        // a flags byte and characters that may go on in CONTINUE records, which stay within the
        // sheet's limit and move offset past them.
        if (!biff8) {
            TFields f(string.data.constData(), string.data.size());
            return NarrowString(f, f.U16());
        }
        QList<QByteArray> segments{string.data};
        TRecord next;
        for (qsizetype after = offset; Next(after, next, limit) && next.type == RecordContinue;
             offset = after)
            segments << next.data;
        TSegments s(segments);
        const quint16 length = s.U16();
        return s.Characters(length, (s.U8() & 1) != 0);
    }

    QString NumberIn(quint16 xf, double value) const
    {
        // An XF number beyond those read gives format 0. A custom FORMAT with the number decides
        // the kind before the built-in table does.
        const quint16 format = xfFormats.value(xf);
        switch (customFormats.value(format, KindOfBuiltInFormat(format))) {
        case TNumberKind::Date:
            return SerialDateText(value, date1904, false);
        case TNumberKind::Time:
            return SerialDateText(value, date1904, true);
        case TNumberKind::Number:
            break;
        }
        return NumberText(value);
    }

    static QString Characters(TFields& f, qsizetype count, quint8 flags)
    {
        const bool wide = flags & 1;
        // Bit 0 of flags picks 2 bytes per character, otherwise 1 byte read as Latin-1.
        const QByteArray bytes = f.Bytes(count * (wide ? 2 : 1));
        return wide ? QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), count)
                    : QString::fromLatin1(bytes);
    }

    // An XLUnicodeString: its length, flags and characters.
    static QString WideString(TFields& f)
    {
        const quint16 length = f.U16();
        return Characters(f, length, f.U8());
    }

    // Excel 5 and 95: bytes in the workbook's code page.
    QString NarrowString(TFields& f, qsizetype length) const
    {
        const QByteArray bytes = f.Bytes(length);
        // Code page 936 is decoded as GB18030, and others by their windows-N name, so the default
        // 1252 gives "windows-1252". A name the decoder does not know falls back to Latin-1.
        const QByteArray name = codePage == 936
                                    ? QByteArrayLiteral("GB18030")
                                    : QByteArrayLiteral("windows-") + QByteArray::number(codePage);
        QStringDecoder decoder(name.constData());
        return decoder.isValid() ? decoder.decode(bytes) : QString::fromLatin1(bytes);
    }

    QByteArray stream;
    // Set from the globals' BOF before any string is read.
    bool biff8 = true;
    bool date1904 = false;
    // Used for BIFF5 strings until a CODEPAGE record sets it.
    quint16 codePage = 1252;
    QHash<quint16, TNumberKind> customFormats;
    // Indexed by XF number; each entry is that XF's format number.
    QList<quint16> xfFormats;
    QList<std::pair<QString, qsizetype>> sheetOffsets;
    QStringList strings;
    std::map<qsizetype, qsizetype> sheetsRead; // the records of each sheet read: start, end
    // Passed to every sheet's builder, so all sheets share one tally.
    TWorkbookTally tally;
};

// The workbook stream of a compound file: "Workbook" (BIFF8) or "Book" (BIFF5).
QByteArray WorkbookStream(const QByteArray& bytes)
{
    // gsf_init runs once, when the static is first initialised.
    static const bool initialised = (gsf_init(), true);
    Q_UNUSED(initialised);
    GsfInput* input =
        gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.constData()), bytes.size(), FALSE);
    GError* error = nullptr;
    GsfInfile* compound = gsf_infile_msole_new(input, &error);
    g_object_unref(input);
    if (!compound) {
        const QString reason = error ? QString::fromUtf8(error->message) : QString();
        g_clear_error(&error);
        throw TUnreadable(QCoreApplication::translate("Workbook", "复合文件已损坏（%1）").arg(reason));
    }
    QByteArray stream;
    // Takes the first child named Workbook or Book in any case; the loop stops once a stream has
    // been read.
    for (int i = 0; i < gsf_infile_num_children(compound) && stream.isEmpty(); ++i) {
        const QString name = QString::fromUtf8(gsf_infile_name_by_index(compound, i));
        if (name.compare(QLatin1String("Workbook"), Qt::CaseInsensitive) != 0 &&
            name.compare(QLatin1String("Book"), Qt::CaseInsensitive) != 0)
            continue;
        GsfInput* child = gsf_infile_child_by_index(compound, i);
        const gsf_off_t size = child ? gsf_input_size(child) : 0;
        // The size is checked before anything is allocated, and both objects are released before
        // throwing.
        if (size > MaxWorkbookBytes) {
            g_object_unref(child);
            g_object_unref(compound);
            throw TUnreadable(
                QCoreApplication::translate("Workbook", "工作簿超过 %1 MB").arg(MaxWorkbookBytes >> 20));
        }
        stream.resize(static_cast<qsizetype>(size));
        // A failed read empties the stream, so the loop tries further children and otherwise ends
        // in the no-workbook error.
        if (child && size > 0 &&
            !gsf_input_read(child, static_cast<size_t>(size), reinterpret_cast<guint8*>(stream.data())))
            stream.clear();
        if (child)
            g_object_unref(child);
    }
    g_object_unref(compound);
    if (stream.isEmpty())
        throw TUnreadable(QCoreApplication::translate("Workbook", "复合文件中没有 Excel 工作簿"));
    return stream;
}

} // namespace

QList<TWorksheetTexts> ReadXls(const QByteArray& bytes)
{
    return TXlsReader(WorkbookStream(bytes)).Read();
}
