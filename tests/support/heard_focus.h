#pragma once

#include "support/accessibility_on.h"

#include <QAccessible>
#include <QObject>
#include <utility>
#include <vector>

// The focus events sent while the object lives, as a screen reader receives them: the
// object and the child each names (-1: the object itself).
class HeardFocus {
public:
    using Heard = std::pair<QObject *, int>;

    HeardFocus()
    {
        turnAccessibilityOn();
        all().clear();
        previous_ = QAccessible::installUpdateHandler(&HeardFocus::record);
    }
    ~HeardFocus() { QAccessible::installUpdateHandler(previous_); }
    HeardFocus(const HeardFocus &) = delete;
    HeardFocus &operator=(const HeardFocus &) = delete;

    static std::vector<Heard> &all()
    {
        static std::vector<Heard> heard;
        return heard;
    }
    // The children named in the focus events of one object, in order.
    static std::vector<int> childrenOf(const QObject *object)
    {
        std::vector<int> children;
        for (const Heard &h : all()) {
            if (h.first == object)
                children.push_back(h.second);
        }
        return children;
    }

private:
    static void record(QAccessibleEvent *event)
    {
        if (event->type() == QAccessible::Focus)
            all().emplace_back(event->object(), event->child());
    }
    QAccessible::UpdateHandler previous_ = nullptr;
};
