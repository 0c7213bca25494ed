/*
 * Turns picture index entries into picture numbers and works out what a picture box shows for a
 * stored picture.
 */
#include "content/picture_view.h"

#include "content/numbers.h"

#include <cmath>

namespace content {

const QString kNoPicture = QStringLiteral("Няма изображение");

int LookUpPicture(const RegisterList &indexList, int n)
{
    // "3.7" gives 3; empty text reads as 0 and gives 0.
    const double p = std::floor(ReadNumber(indexList.at(n)));
    return p >= 1 && p <= PictureStore::kHighestIllustration ? static_cast<int>(p) : 0;
}

ShownPicture pictureToShow(const PictureStore &store, PictureSource source, int number)
{
    const PictureEntry *entry = store.entry(source, number);
    // An empty loader with key 0 tells showPicture to clear the box to the blank picture.
    if (entry == nullptr || entry->resource.isEmpty())
        return {{}, 0, kNoPicture};
    return {store.loaderFor(source, number), PictureStore::keyOf(source, number), entry->description};
}

}  // namespace content
