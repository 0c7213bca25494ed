#include "lesson_window/layout_table.h"

#include <algorithm>

namespace lesson_window {

void LayoutTable::capture(const std::vector<QRectF> &designRects, QSizeF client)
{
    filled_ = std::min<int>(static_cast<int>(designRects.size()), kCapacity);
    for (int k = 0; k < filled_; ++k) {
        const QRectF &r = designRects[k];
        entries_[k] = {static_cast<float>(client.width() / r.left()), static_cast<float>(client.height() / r.top()),
                       static_cast<float>(client.width() / r.width()),
                       static_cast<float>(client.height() / r.height())};
    }
}

QRectF LayoutTable::place(int k, QSizeF client) const
{
    const LayoutEntry &e = entries_.at(k);
    return {client.width() / e.LeftQuotient, client.height() / e.TopQuotient, client.width() / e.WidthQuotient,
            client.height() / e.HeightQuotient};
}

}  // namespace lesson_window
