"""The table of make_workbooks.sh through openpyxl, xlsxwriter and xlwt, and as text files."""
import datetime
import os
import sys

out = sys.argv[1]
HEADER = ["名称", "长度", "宽度", "数量", "日期", "比率", "单价", "面积", "有纹路", "时间"]
ROWS = [
    ["门板", 600.5, 400, 2, datetime.date(2024, 3, 1), 0.25, 12.5, 0.2402, True, datetime.time(12, 30)],
    ["侧板 两侧", 1200, 300, 4, None, 0.5, 8, 0.36, False, None],
    [None, 800, 450, 1, datetime.date(2024, 12, 31), 1, 0, 0.36, True, None],
]
SHEETS = [["名称", "长度", "宽度", "数量"], ["白玻", 2440, 1220, 20]]
FORMATS = {4: "yyyy-mm-dd", 5: "0%", 6: '"¥"#,##0.00', 9: "h:mm:ss"}


def formula(row):  # the area in square metres, 1-based sheet row
    return "B%d*C%d/1000000" % (row, row)


def with_openpyxl():
    import openpyxl
    book = openpyxl.Workbook()
    parts = book.active
    parts.title = "下料"
    parts.append(HEADER)
    for r, row in enumerate(ROWS, start=2):
        for c, value in enumerate(row, start=1):
            cell = parts.cell(row=r, column=c, value="=" + formula(r) if c == 8 else value)
            if c - 1 in FORMATS:
                cell.number_format = FORMATS[c - 1]
    sheets = book.create_sheet("原材")
    for row in SHEETS:
        sheets.append(row)
    book.save(os.path.join(out, "openpyxl.xlsx"))


def with_xlsxwriter():
    import xlsxwriter
    book = xlsxwriter.Workbook(os.path.join(out, "xlsxwriter.xlsx"))
    formats = {c: book.add_format({"num_format": f}) for c, f in FORMATS.items()}
    parts = book.add_worksheet("下料")
    parts.write_row(0, 0, HEADER)
    for r, row in enumerate(ROWS, start=1):
        for c, value in enumerate(row):
            fmt = formats.get(c)
            if c == 7:
                parts.write_formula(r, c, "=" + formula(r + 1), fmt, value)
            elif isinstance(value, (datetime.date, datetime.time)):
                parts.write_datetime(r, c, datetime.datetime.combine(datetime.date(1899, 12, 31), value)
                                     if isinstance(value, datetime.time) else
                                     datetime.datetime.combine(value, datetime.time()), fmt)
            elif value is not None:
                parts.write(r, c, value, fmt)
    sheets = book.add_worksheet("原材")
    for r, row in enumerate(SHEETS):
        sheets.write_row(r, 0, row)
    book.close()


def with_xlwt():
    import xlwt
    book = xlwt.Workbook(encoding="utf-8")
    parts = book.add_sheet("下料")
    styles = {c: xlwt.easyxf(num_format_str=f) for c, f in FORMATS.items()}
    for c, text in enumerate(HEADER):
        parts.write(0, c, text)
    for r, row in enumerate(ROWS, start=1):
        for c, value in enumerate(row):
            style = styles.get(c, xlwt.Style.default_style)
            if c == 7:
                parts.write(r, c, xlwt.Formula(formula(r + 1)), style)
            elif value is not None:
                parts.write(r, c, value, style)
    sheets = book.add_sheet("原材")
    for r, row in enumerate(SHEETS):
        for c, value in enumerate(row):
            sheets.write(r, c, value)
    book.save(os.path.join(out, "xlwt.xls"))


def as_text():
    def text(value):
        if value is None:
            return ""
        if isinstance(value, bool):
            return "TRUE" if value else "FALSE"
        if isinstance(value, datetime.date):
            return value.isoformat()
        if isinstance(value, datetime.time):
            return value.strftime("%H:%M:%S")
        return ("%.15g" % value) if isinstance(value, float) else str(value)

    lines = [",".join(HEADER)] + [",".join(text(v) for v in row) for row in ROWS]
    body = "\r\n".join(lines) + "\r\n"
    with open(os.path.join(out, "excel-utf8-bom.csv"), "wb") as f:
        f.write(b"\xef\xbb\xbf" + body.encode("utf-8"))
    with open(os.path.join(out, "excel-gb18030.csv"), "wb") as f:
        f.write(body.encode("gb18030"))
    with open(os.path.join(out, "excel-utf16.txt"), "wb") as f:
        f.write("\ufeff".encode("utf-16-le") + body.replace(",", "\t").encode("utf-16-le"))


with_openpyxl()
with_xlsxwriter()
with_xlwt()
as_text()
