/*
 * Writes a test workbook through a python3 child process, so the program's readers meet files made
 * by other software. The script gets the path and the rows as compact JSON on its command line. A
 * path ending in .xls goes to xlwt; any other path becomes a minimal OpenDocument spreadsheet zip.
 */
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QString>

// A workbook made by an independent writer from rows of JSON numbers and strings: .xls
// by python3-xlwt, .ods as an OpenDocument zip of python's own. False when it fails.
inline bool WriteByPython(const QString& path, const QJsonArray& rows)
{
    // Empty strings stay unwritten cells in both forms. The mimetype entry is added first and,
    // lacking a compression type, is stored uncompressed, while content and manifest are deflated.
    const QString script = QStringLiteral(R"(import json, sys, zipfile
path, rows = sys.argv[1], json.loads(sys.argv[2])
if path.endswith('.xls'):
    import xlwt
    book = xlwt.Workbook(encoding='utf-8')
    sheet = book.add_sheet('表1')
    for r, row in enumerate(rows):
        for c, v in enumerate(row):
            if v != '':
                sheet.write(r, c, v)
    book.save(path)
    sys.exit(0)
def cell(v):
    if isinstance(v, (int, float)):
        return '<table:table-cell office:value-type="float" office:value="%s"><text:p>%s</text:p></table:table-cell>' % (v, v)
    if v == '':
        return '<table:table-cell/>'
    return '<table:table-cell office:value-type="string"><text:p>%s</text:p></table:table-cell>' % v
body = ''.join('<table:table-row>%s</table:table-row>' % ''.join(cell(v) for v in r) for r in rows)
ns = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
      'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
      'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"')
content = ('<?xml version="1.0" encoding="UTF-8"?><office:document-content %s office:version="1.2">'
           '<office:body><office:spreadsheet><table:table table:name="表1">%s</table:table>'
           '</office:spreadsheet></office:body></office:document-content>') % (ns, body)
manifest = ('<?xml version="1.0" encoding="UTF-8"?><manifest:manifest '
            'xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">'
            '<manifest:file-entry manifest:full-path="/" '
            'manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>'
            '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>'
            '</manifest:manifest>')
with zipfile.ZipFile(path, 'w') as z:
    z.writestr(zipfile.ZipInfo('mimetype'), 'application/vnd.oasis.opendocument.spreadsheet')
    z.writestr('content.xml', content, zipfile.ZIP_DEFLATED)
    z.writestr('META-INF/manifest.xml', manifest, zipfile.ZIP_DEFLATED)
)");
    QProcess python;
    // The child's output and errors go straight to the test's own, so a failed import shows in the
    // log.
    python.setProcessChannelMode(QProcess::ForwardedChannels);
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), script, path,
                  QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact))});
    // Success needs the process to end within 60 seconds, normally and with exit code 0; a timeout
    // or a missing interpreter gives false.
    return python.waitForFinished(60000) && python.exitStatus() == QProcess::NormalExit &&
           python.exitCode() == 0;
}
