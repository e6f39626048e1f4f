/*
 * Parses the four-digit edge-banding code of a part, one digit per side (long side 1, long side 2,
 * width side 1, width side 2), where 0 means no banding and any other digit is an edge type
 * number. The parsed code is then used to turn a part so its long side is its length, to pick and
 * merge type lists, to describe a code in words and to sum the banded length of each type on one
 * piece.
 */
#include "optimizer/EdgeWork.h"

#include <algorithm>

#include <QCoreApplication>

const TEdgeType* FindEdgeType(const TEdgeTypes& types, int number)
{
    const auto found =
        std::find_if(types.begin(), types.end(), [number](const TEdgeType& t) { return t.number == number; });
    // The first type with the number, or null when there is none; the pointer points into `types`.
    return found == types.end() ? nullptr : &*found;
}

bool UsesEdgeWork(const TD2REleArr& parts)
{
    return std::any_of(parts.begin(), parts.end(), [](const TD2REle& e) { return !e.Edges.isEmpty(); });
}

bool TEdgeCode::Any() const
{
    return std::any_of(sides.begin(), sides.end(), [](int type) { return type != 0; });
}

QString TEdgeCode::Text() const
{
    // A code with no banded side writes as an empty text, just as an empty text parses.
    if (!Any())
        return QString();
    QString text;
    // Sides {1,0,2,0} give "1020".
    for (const int type : sides)
        text += QChar(u'0' + type);
    return text;
}

std::optional<TEdgeCode> ParseEdgeCode(const QString& text, QString* reason)
{
    const QString code = text.trimmed();
    TEdgeCode parsed;
    // A blank text is not an error: it gives a default code.
    if (code.isEmpty())
        return parsed;
    // Exactly four characters '0' to '9'; "123" and "12a4" fail, and the reason quotes at most the
    // first 20 characters.
    const bool digits = code.size() == 4 &&
                        std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!digits) {
        if (reason)
            *reason = QCoreApplication::translate(
                          "EdgeWork",
                          "封边“%1”应为四位数字（长边1、长边2、宽边1、宽边2 的封边类型编号，0 为不封边）")
                          .arg(code.left(20));
        return std::nullopt;
    }
    for (int side = 0; side < 4; ++side)
        parsed.sides[side] = code[side].unicode() - u'0';
    return parsed;
}

void KeepLongSideAsLength(TD2REle& part)
{
    // Only parts that may rotate and are wider than long are turned.
    if (part.Rotation != 1 || part.Length >= part.Width)
        return;
    std::swap(part.Length, part.Width);
    // The length sides trade digits with the width sides: "1020" becomes "2010". An invalid code
    // is left as it was.
    if (std::optional<TEdgeCode> code = ParseEdgeCode(part.Edges); code && code->Any()) {
        std::swap(code->sides[0], code->sides[2]);
        std::swap(code->sides[1], code->sides[3]);
        part.Edges = code->Text();
    }
}

TEdgeTypes NamedEdgeTypes(const TD2REleArr& parts, const TEdgeTypes& types)
{
    std::array<bool, MaxEdgeTypes + 1> named{};
    for (const TD2REle& part : parts) {
        if (const std::optional<TEdgeCode> code = ParseEdgeCode(part.Edges))
            for (const int type : code->sides)
                named[type] = true;
    }
    TEdgeTypes kept;
    for (const TEdgeType& t : types) {
        // Type 0 means no banding, so it is never kept. The kept types are those a part's code
        // names, sorted by number.
        if (t.number >= 1 && t.number <= MaxEdgeTypes && named[t.number])
            kept.append(t);
    }
    std::sort(kept.begin(), kept.end(),
              [](const TEdgeType& a, const TEdgeType& b) { return a.number < b.number; });
    return kept;
}

TEdgeTypes MergedEdgeTypes(const TEdgeTypes& first, const TEdgeTypes& second)
{
    TEdgeTypes merged = first;
    for (const TEdgeType& t : second) {
        // On a shared number, the entry from `first` is the one kept.
        if (!FindEdgeType(first, t.number))
            merged.append(t);
    }
    std::sort(merged.begin(), merged.end(),
              [](const TEdgeType& a, const TEdgeType& b) { return a.number < b.number; });
    return merged;
}

QString DescribeEdgeCode(const QString& code, const TEdgeTypes& types)
{
    QString reason;
    const std::optional<TEdgeCode> parsed = ParseEdgeCode(code, &reason);
    if (!parsed)
        return reason;
    const char* const sides[] = {
        QT_TRANSLATE_NOOP("EdgeWork", "长边1"), QT_TRANSLATE_NOOP("EdgeWork", "长边2"),
        QT_TRANSLATE_NOOP("EdgeWork", "宽边1"), QT_TRANSLATE_NOOP("EdgeWork", "宽边2")};
    QStringList texts;
    for (int side = 0; side < 4; ++side) {
        const int type = parsed->sides[side];
        if (type == 0)
            continue;
        const TEdgeType* known = FindEdgeType(types, type);
        texts << QCoreApplication::translate("EdgeWork", "%1：%2")
                     .arg(QCoreApplication::translate("EdgeWork", sides[side]),
                          known ? known->name
                                : QCoreApplication::translate("EdgeWork", "类型 %1（未定义）").arg(type));
    }
    return texts.join(QStringLiteral("  "));
}

int MissingEdgeType(const TEdgeCode& code, const TEdgeTypes& types)
{
    // The first unknown type, taken in side order, or 0 when every banded side's type is known.
    for (const int type : code.sides) {
        if (type != 0 && !FindEdgeType(types, type))
            return type;
    }
    return 0;
}

std::array<double, MaxEdgeTypes + 1> EdgeLengthsOfPiece(const TD2REle& part, const TEdgeTypes& types)
{
    std::array<double, MaxEdgeTypes + 1> lengths{};
    const std::optional<TEdgeCode> code = ParseEdgeCode(part.Edges);
    if (!code)
        return lengths;
    for (int side = 0; side < 4; ++side) {
        const int type = code->sides[side];
        if (type == 0)
            continue;
        const TEdgeType* known = FindEdgeType(types, type);
        const double overlength = known ? known->overlength : 0;
        // Long sides add Length and width sides add Width, plus the type's overlength (0 for an
        // unknown type). For a 600×300 piece with "1100" and type 1 at overlength 20, lengths[1]
        // is 1240.
        lengths[type] += (side < 2 ? part.Length : part.Width) + overlength;
    }
    return lengths;
}
