/*
 * Stores the two picture arrays, finds entries by number with a linear search, and decodes each
 * image on first request into a cache keyed by source and number. Loaders call back into picture,
 * so decoding waits until a box draws.
 */
#include "content/pictures.h"

#include <QImageReader>

namespace content {

PictureStore::PictureStore(std::vector<PictureEntry> illustrations, std::vector<PictureEntry> extras)
    : illustrations_(std::move(illustrations)), extras_(std::move(extras))
{
}

const PictureEntry *PictureStore::entry(PictureSource source, int number) const
{
    const auto &entries = source == PictureSource::Illustrations ? illustrations_ : extras_;
    for (const PictureEntry &e : entries) {
        if (e.number == number)
            return &e;
    }
    return nullptr;
}

const QPixmap &PictureStore::picture(PictureSource source, int number) const
{
    // One shared null pixmap is returned by reference for every empty box or unknown number.
    static const QPixmap none;
    const PictureEntry *e = entry(source, number);
    if (e == nullptr || e->resource.isEmpty())
        return none;
    const auto key = std::make_pair(static_cast<int>(source), number);
    auto it = cache_.find(key);
    // Each picture is decoded at most once. A failed read stores a null pixmap, which is then kept
    // and not read again.
    if (it == cache_.end()) {
        QImageReader reader(e->resource);
        it = cache_.emplace(key, QPixmap::fromImage(reader.read())).first;
    }
    return it->second;
}

std::function<const QPixmap &()> PictureStore::loaderFor(PictureSource source, int number) const
{
    // The loader holds this, so it must not be called once the store is gone. References it
    // returns stay valid, because std::map does not move entries when others are inserted.
    return [this, source, number]() -> const QPixmap & { return picture(source, number); };
}

}  // namespace content
