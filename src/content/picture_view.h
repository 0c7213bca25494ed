#pragma once

#include "content/pictures.h"
#include "content/register_list.h"
#include "toolkit/picture_box.h"

namespace content {

// The picture number of item n of a picture index list: ReadNumber rounded
// down. A number that names no stored illustration (below 1, above 15) is 0.
int LookUpPicture(const RegisterList &indexList, int n);

// Lets a picture box show a stored picture by reference; an empty box or an
// unknown number shows the blank picture.
void showPicture(toolkit::PictureBox &box, const PictureStore &store, PictureSource source, int number);

}  // namespace content
