#pragma once

#include "content/pictures.h"
#include "content/register_list.h"

#include <QPixmap>
#include <QString>
#include <functional>

namespace content {

// The picture number of item n of a picture index list: ReadNumber rounded
// down. A number that names no stored illustration (below 1, above 15) is 0.
int LookUpPicture(const RegisterList &indexList, int n);

// What a box showing the blank picture says to a screen reader.
extern const QString kNoPicture;

// What a picture box shows for a stored picture: a deferred reference to it (empty
// for the blank picture, as for an empty box or an unknown number), a key that tells
// it from the others, and its text alternative for a screen reader.
struct ShownPicture {
    std::function<const QPixmap &()> loader;
    int key = 0;
    QString description;
};
ShownPicture pictureToShow(const PictureStore &store, PictureSource source, int number);

// A widget that shows a stored picture by reference: toolkit::PictureBox. Named
// by what it does, so the content store needs no widget library.
template <typename Box>
concept PictureShowing = requires(Box &box, const ShownPicture &shown)
{
    box.setPicture(shown.loader, shown.key);
    box.clearPicture();
    box.setAccessibleDescription(shown.description);
};

// Lets a picture box show a stored picture by reference, with its description
// as the box's accessible description; an empty box or an unknown number shows
// the blank picture.
template <PictureShowing Box>
void showPicture(Box &box, const PictureStore &store, PictureSource source, int number)
{
    const ShownPicture shown = pictureToShow(store, source, number);
    if (shown.loader)
        box.setPicture(shown.loader, shown.key);
    else
        box.clearPicture();
    // The text alternative; the box's tooltip keeps the mouse instruction.
    box.setAccessibleDescription(shown.description);
}

}  // namespace content
