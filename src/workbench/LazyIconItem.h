#pragma once

#include <functional>

#include <QIcon>
#include <QListWidgetItem>

// A list item that draws its icon the first time the list asks for it: a list of a
// thousand layouts shows at once, and only the icons scrolled into view are drawn. The
// list should have uniform item sizes, or laying it out asks for every icon.
class TLazyIconItem final : public QListWidgetItem
{
public:
    TLazyIconItem(const QString& caption, std::function<QIcon()> draw)
        : QListWidgetItem(caption), draw(std::move(draw))
    {}

    QVariant data(int role) const override
    {
        if (role != Qt::DecorationRole)
            return QListWidgetItem::data(role);
        if (icon.isNull() && draw)
            icon = draw();
        return icon;
    }

private:
    std::function<QIcon()> draw;
    mutable QIcon icon;
};
