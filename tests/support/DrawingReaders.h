#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include "PythonReader.h"

// A DXF file as an independent reader sees it (Debian's python3-ezdxf): every entity of
// the model space as {"type", "layer", "closed", "points": [[x, y], …], "text"}; null when
// the reader refuses the file.
inline QJsonArray ReadDxf(const QString& path)
{
    const QString script =
        QStringLiteral("import json,sys,ezdxf\n"
                       "doc=ezdxf.readfile(sys.argv[1])\n"
                       "if doc.units!=4 or doc.audit().has_errors: sys.exit(3)\n"
                       "out=[]\n"
                       "for e in doc.modelspace():\n"
                       "  d={'type':e.dxftype(),'layer':e.dxf.layer}\n"
                       "  if d['type']=='LWPOLYLINE':\n"
                       "    d['closed']=e.closed; d['points']=[[x,y] for x,y in e.get_points('xy')]\n"
                       "  elif d['type']=='LINE':\n"
                       "    d['points']=[[e.dxf.start.x,e.dxf.start.y],[e.dxf.end.x,e.dxf.end.y]]\n"
                       "  elif d['type']=='TEXT':\n"
                       "    d['text']=e.dxf.text\n"
                       "  out.append(d)\n"
                       "print(json.dumps(out))\n");
    const std::optional<QJsonDocument> read = RunPythonReader(script, path);
    return read ? read->array() : QJsonArray();
}
