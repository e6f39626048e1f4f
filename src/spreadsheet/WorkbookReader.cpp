#include "spreadsheet/WorkbookReader.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

#include <freexl.h>
#include <orcus/format_detection.hpp>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/import_interface.hpp>

#include "spreadsheet/CNumbers.h"

namespace {

[[noreturn]] void Fail(const QString& fileName, const QString& reason)
{
    throw TWorkbookError(
        QStringLiteral("无法读取文件：%1\n%2").arg(QDir::toNativeSeparators(fileName), reason));
}

class TFreexlHandle
{
public:
    ~TFreexlHandle()
    {
        if (handle)
            freexl_close(handle);
    }
    const void* handle = nullptr;
};

QString FreexlCellText(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return CellNumberText(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return QString::fromUtf8(cell.value.text_value);
    default:
        return QString();
    }
}

TSheetTexts ReadXls(const QString& fileName)
{
    TFreexlHandle xls;
    if (freexl_open(QFile::encodeName(fileName).constData(), &xls.handle) != FREEXL_OK || !xls.handle)
        Fail(fileName, QStringLiteral("不是可读的 Excel 工作簿（文件损坏或已加密）"));
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(xls.handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(xls.handle, &rows, &columns) != FREEXL_OK)
        Fail(fileName, QStringLiteral("没有可读的工作表"));
    TSheetTexts texts;
    for (unsigned int r = 0; r < rows; ++r) {
        QStringList row;
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            row << (freexl_get_cell_value(xls.handle, r, c, &cell) == FREEXL_OK ? FreexlCellText(cell)
                                                                                : QString());
        }
        texts << row;
    }
    return texts;
}

namespace ss = orcus::spreadsheet;

QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The strings a workbook keeps once and its cells name by number.
class TSharedStrings final : public ss::iface::import_shared_strings
{
public:
    size_t append(std::string_view s) override
    {
        strings.push_back(Utf8(s));
        return strings.size() - 1;
    }
    size_t add(std::string_view s) override { return append(s); }
    void set_segment_font(size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t,
                                ss::color_elem_t) override
    {}
    void append_segment(std::string_view s) override { segments += Utf8(s); }
    size_t commit_segments() override
    {
        strings.push_back(segments);
        segments.clear();
        return strings.size() - 1;
    }

    QString At(ss::string_id_t id) const { return id < strings.size() ? strings[id] : QString(); }

private:
    std::vector<QString> strings;
    QString segments;
};

using TCells = std::map<std::pair<ss::row_t, ss::col_t>, QString>;

// A formula cell keeps the result the workbook stored with it.
class TFormulaResult final : public ss::iface::import_formula
{
public:
    explicit TFormulaResult(TCells& cells) : cells(cells) {}

    void set_position(ss::row_t r, ss::col_t c) override
    {
        row = r;
        col = c;
        result.clear();
    }
    void set_formula(ss::formula_grammar_t, std::string_view) override {}
    void set_shared_formula_index(size_t) override {}
    void set_result_string(std::string_view value) override { result = Utf8(value); }
    void set_result_value(double value) override { result = CellNumberText(value); }
    void set_result_bool(bool value) override
    {
        result = value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    }
    void set_result_empty() override { result.clear(); }
    void commit() override { cells[{row, col}] = result; }

private:
    TCells& cells;
    ss::row_t row = 0;
    ss::col_t col = 0;
    QString result;
};

// The cells of one worksheet as texts.
class TSheetCells final : public ss::iface::import_sheet
{
public:
    explicit TSheetCells(const TSharedStrings& strings) : strings(strings) {}

    ss::iface::import_formula* get_formula() override { return &formula; }
    void set_auto(ss::row_t row, ss::col_t col, std::string_view s) override { cells[{row, col}] = Utf8(s); }
    void set_string(ss::row_t row, ss::col_t col, ss::string_id_t id) override
    {
        cells[{row, col}] = strings.At(id);
    }
    void set_value(ss::row_t row, ss::col_t col, double value) override
    {
        cells[{row, col}] = CellNumberText(value);
    }
    void set_bool(ss::row_t row, ss::col_t col, bool value) override
    {
        cells[{row, col}] = value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    }
    void set_date_time(ss::row_t row, ss::col_t col, int year, int month, int day, int, int, double) override
    {
        cells[{row, col}] = QStringLiteral("%1-%2-%3")
                                .arg(year, 4, 10, QLatin1Char('0'))
                                .arg(month, 2, 10, QLatin1Char('0'))
                                .arg(day, 2, 10, QLatin1Char('0'));
    }
    void set_format(ss::row_t, ss::col_t, size_t) override {}
    void set_format(ss::row_t, ss::col_t, ss::row_t, ss::col_t, size_t) override {}
    void fill_down_cells(ss::row_t row, ss::col_t col, ss::row_t size) override
    {
        const QString text = cells[{row, col}];
        for (ss::row_t r = 1; r <= size; ++r)
            cells[{row + r, col}] = text;
    }
    ss::range_size_t get_sheet_size() const override { return {1048576, 16384}; }

    // Row by row up to the last row and column holding a text.
    TSheetTexts Texts() const
    {
        ss::row_t lastRow = -1;
        ss::col_t lastCol = -1;
        for (const auto& [at, text] : cells) {
            if (text.isEmpty())
                continue;
            lastRow = std::max(lastRow, at.first);
            lastCol = std::max(lastCol, at.second);
        }
        TSheetTexts texts(lastRow + 1, QStringList(lastCol + 1, QString()));
        for (const auto& [at, text] : cells) {
            if (at.first <= lastRow && at.second <= lastCol)
                texts[at.first][at.second] = text;
        }
        return texts;
    }

private:
    const TSharedStrings& strings;
    TCells cells;
    TFormulaResult formula{cells};
};

// Cell addresses in the A1 style ("B12", "$B$12", "表1!B12") as rows and columns from 0.
class TA1Resolver final : public ss::iface::import_reference_resolver
{
public:
    ss::src_address_t resolve_address(std::string_view address) override
    {
        const size_t sheet = address.rfind('!');
        if (sheet != std::string_view::npos)
            address.remove_prefix(sheet + 1);
        ss::src_address_t at{0, 0, 0};
        size_t i = 0;
        int column = 0;
        for (; i < address.size() &&
               (address[i] == '$' || std::isalpha(static_cast<unsigned char>(address[i])));
             ++i) {
            if (address[i] != '$')
                column = column * 26 + (std::toupper(static_cast<unsigned char>(address[i])) - 'A' + 1);
        }
        long row = 0;
        for (; i < address.size(); ++i) {
            if (address[i] == '$')
                continue;
            if (!std::isdigit(static_cast<unsigned char>(address[i])) || row > 1048576)
                throw std::invalid_argument("bad cell address");
            row = row * 10 + (address[i] - '0');
        }
        if (column < 1 || column > 16384 || row < 1 || row > 1048576)
            throw std::invalid_argument("bad cell address");
        at.row = static_cast<ss::row_t>(row - 1);
        at.column = static_cast<ss::col_t>(column - 1);
        return at;
    }

    ss::src_range_t resolve_range(std::string_view range) override
    {
        const size_t colon = range.find(':');
        const ss::src_address_t first = resolve_address(range.substr(0, colon));
        return {first, colon == std::string_view::npos ? first : resolve_address(range.substr(colon + 1))};
    }
};

// What a reader asks of the workbook's settings; dates come as dates already.
class TGlobalSettings final : public ss::iface::import_global_settings
{
public:
    void set_origin_date(int, int, int) override {}
    void set_default_formula_grammar(ss::formula_grammar_t value) override { grammar = value; }
    ss::formula_grammar_t get_default_formula_grammar() const override { return grammar; }
    void set_character_set(orcus::character_set_t) override {}

private:
    ss::formula_grammar_t grammar = ss::formula_grammar_t::xlsx;
};

// Every worksheet's cells; the first one is asked for.
class TFirstSheetFactory final : public ss::iface::import_factory
{
public:
    ss::iface::import_global_settings* get_global_settings() override { return &settings; }
    ss::iface::import_shared_strings* get_shared_strings() override { return &strings; }
    ss::iface::import_reference_resolver* get_reference_resolver(ss::formula_ref_context_t) override
    {
        return &resolver;
    }
    ss::iface::import_sheet* append_sheet(ss::sheet_t, std::string_view name) override
    {
        sheets.push_back(std::make_unique<TSheetCells>(strings));
        names.emplace_back(name);
        return sheets.back().get();
    }
    ss::iface::import_sheet* get_sheet(std::string_view name) override
    {
        const auto known = std::find(names.begin(), names.end(), name);
        return known == names.end() ? nullptr : sheets[size_t(known - names.begin())].get();
    }
    ss::iface::import_sheet* get_sheet(ss::sheet_t index) override
    {
        return index >= 0 && size_t(index) < sheets.size() ? sheets[size_t(index)].get() : nullptr;
    }
    void finalize() override {}

    TSheetTexts FirstSheet() const { return sheets.empty() ? TSheetTexts() : sheets.front()->Texts(); }

private:
    TGlobalSettings settings;
    TSharedStrings strings;
    TA1Resolver resolver;
    std::vector<std::unique_ptr<TSheetCells>> sheets;
    std::vector<std::string> names;
};

TSheetTexts ReadZipped(const QString& fileName, const QByteArray& bytes)
{
    const TCNumbers numbers;
    const std::string_view content(bytes.constData(), static_cast<size_t>(bytes.size()));
    TFirstSheetFactory factory;
    switch (orcus::detect(reinterpret_cast<const unsigned char*>(bytes.constData()), content.size())) {
    case orcus::format_t::xlsx:
        orcus::orcus_xlsx(&factory).read_stream(content);
        break;
    case orcus::format_t::ods:
        orcus::orcus_ods(&factory).read_stream(content);
        break;
    default:
        Fail(fileName, QStringLiteral("不是 Excel 或 OpenDocument 工作簿"));
    }
    return factory.FirstSheet();
}

} // namespace

QString CellNumberText(double value)
{
    return QString::number(value, 'g', 15);
}

TSheetTexts ReadFirstSheet(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        Fail(fileName, file.errorString());
    const QByteArray bytes = file.readAll();
    file.close();
    if (bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) // a compound file: legacy Excel
        return ReadXls(fileName);
    try {
        return ReadZipped(fileName, bytes);
    } catch (const TWorkbookError&) {
        throw;
    } catch (const std::exception& e) {
        Fail(fileName, QStringLiteral("文件已损坏或格式不对（%1）").arg(QString::fromUtf8(e.what())));
    }
}
