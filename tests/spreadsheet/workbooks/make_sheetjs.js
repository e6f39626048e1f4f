// The table of make_workbooks.sh through SheetJS (the npm package xlsx), as .xlsx and .xls.
const XLSX = require("xlsx");
const path = require("path");
const out = process.argv[2];

const serial = (y, m, d) => (Date.UTC(y, m - 1, d) - Date.UTC(1899, 11, 30)) / 86400000;
const header = ["名称", "长度", "宽度", "数量", "日期", "比率", "单价", "面积", "有纹路", "时间"];
const rows = [
    ["门板", 600.5, 400, 2, serial(2024, 3, 1), 0.25, 12.5, 0.2402, true, 0.5208333333333334],
    ["侧板 两侧", 1200, 300, 4, null, 0.5, 8, 0.36, false, null],
    [null, 800, 450, 1, serial(2024, 12, 31), 1, 0, 0.36, true, null],
];
const formats = { 4: "yyyy-mm-dd", 5: "0%", 6: '"¥"#,##0.00', 9: "h:mm:ss" };

const parts = XLSX.utils.aoa_to_sheet([header, ...rows]);
rows.forEach((row, i) => {
    row.forEach((value, c) => {
        const cell = parts[XLSX.utils.encode_cell({ r: i + 1, c })];
        if (!cell) return;
        if (formats[c]) cell.z = formats[c];
        if (c === 7) cell.f = `B${i + 2}*C${i + 2}/1000000`;
    });
});
const book = XLSX.utils.book_new();
XLSX.utils.book_append_sheet(book, parts, "下料");
XLSX.utils.book_append_sheet(book, XLSX.utils.aoa_to_sheet([["名称", "长度", "宽度", "数量"], ["白玻", 2440, 1220, 20]]), "原材");
XLSX.writeFile(book, path.join(out, "sheetjs.xlsx"));
XLSX.writeFile(book, path.join(out, "sheetjs.xls"), { bookType: "biff8" });
