#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include "PythonReader.h"

// A DXF file as an independent reader sees it (Debian's python3-ezdxf): every entity of
// the model space as {"type", "layer", "closed", "points": [[x, y], …], "text", "box":
// [x1, y1, x2, y2] (a text's extent by ezdxf's own measure)}; null when the reader refuses
// the file or its audit has anything to fix.
inline QJsonArray ReadDxf(const QString& path)
{
    const QString script =
        QStringLiteral("import json,sys,ezdxf\n"
                       "from ezdxf import bbox\n"
                       "doc=ezdxf.readfile(sys.argv[1])\n"
                       "audit=doc.audit()\n"
                       "if doc.units!=4 or audit.has_errors or audit.has_fixes: sys.exit(3)\n"
                       "out=[]\n"
                       "for e in doc.modelspace():\n"
                       "  d={'type':e.dxftype(),'layer':e.dxf.layer}\n"
                       "  if d['type']=='LWPOLYLINE':\n"
                       "    d['closed']=e.closed; d['points']=[[x,y] for x,y in e.get_points('xy')]\n"
                       "  elif d['type']=='LINE':\n"
                       "    d['points']=[[e.dxf.start.x,e.dxf.start.y],[e.dxf.end.x,e.dxf.end.y]]\n"
                       "  elif d['type']=='TEXT':\n"
                       "    d['text']=e.dxf.text; b=bbox.extents([e])\n"
                       "    d['box']=[b.extmin.x,b.extmin.y,b.extmax.x,b.extmax.y]\n"
                       "  out.append(d)\n"
                       "print(json.dumps(out))\n");
    const std::optional<QJsonDocument> read = RunPythonReader(script, path);
    return read ? read->array() : QJsonArray();
}
