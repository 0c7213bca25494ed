/*
 * A bounds-checked text list: reads out of range give empty text, and writes out of range are
 * dropped.
 */
#include "content/register_list.h"

namespace content {

QString RegisterList::at(int index) const
{
    // A negative index or one at count or beyond gives an empty QString.
    if (index < 0 || index >= count())
        return {};
    return entries_.at(index);
}

void RegisterList::set(int index, const QString &text)
{
    // Only index == count grows the list; any other index outside 0..count-1 is ignored.
    if (index == count())
        entries_.append(text);
    else if (index >= 0 && index < count())
        entries_[index] = text;
}

void RegisterList::removeLast()
{
    if (!entries_.isEmpty())
        entries_.removeLast();
}

}  // namespace content
