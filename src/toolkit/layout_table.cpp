#include "toolkit/layout_table.h"

#include "toolkit/twips.h"

#include <QWidget>

namespace toolkit {

void LayoutTable::capture(const QString &name, const QRectF &r, QSizeF client)
{
    if (filled() >= kCapacity || contains(name))
        return;
    entries_.emplace_back(name, LayoutEntry{static_cast<float>(client.width() / r.left()),
                                            static_cast<float>(client.height() / r.top()),
                                            static_cast<float>(client.width() / r.width()),
                                            static_cast<float>(client.height() / r.height())});
}

void LayoutTable::capture(const QWidget *control, QSizeF client)
{
    capture(control->objectName(), geometryTwips(control), client);
}

const LayoutEntry *LayoutTable::find(const QString &name) const
{
    for (const auto &[entryName, entry] : entries_) {
        if (entryName == name)
            return &entry;
    }
    return nullptr;
}

const LayoutEntry &LayoutTable::entry(const QString &name) const
{
    static const LayoutEntry none;
    const LayoutEntry *e = find(name);
    return e != nullptr ? *e : none;
}

QRectF LayoutTable::place(const QString &name, QSizeF client) const
{
    const LayoutEntry &e = entry(name);
    return {client.width() / e.LeftQuotient, client.height() / e.TopQuotient, client.width() / e.WidthQuotient,
            client.height() / e.HeightQuotient};
}

void LayoutTable::placeControls(const std::vector<QWidget *> &controls, QSizeF client) const
{
    for (QWidget *control : controls) {
        if (contains(control->objectName()))
            setGeometryTwips(control, place(control->objectName(), client));
    }
}

}  // namespace toolkit
