// The lesson-information and authors menus: their texts go into the content box.

#include "lesson_window/urok.h"

#include <QPlainTextEdit>

namespace lesson_window {

void Urok::Sydyrv_pla_Click(int k)
{
    Text_U[1]->clear();
    Text_U[1]->setPlainText(lesson_.Dopyln_M.at(k));
    // The information picture replaces the preview only when the lesson has one.
    const content::PictureSource extras = content::PictureSource::Extras;
    if (!lesson_.pictures.entry(extras, content::PictureStore::kInfo)->resource.isEmpty()) {
        Picture_Ur0->setPicture(lesson_.pictures.loaderFor(extras, content::PictureStore::kInfo),
                                content::PictureStore::keyOf(extras, content::PictureStore::kInfo));
        ShownPictureNumber = content::PictureStore::kInfo;
        ShownPictureSource = 2;
    }
}

void Urok::awtori_Click(int k)
{
    Text_U[1]->setPlainText(k >= 1 && k <= 3 ? lesson_.AuthorsTexts[k] : QString());
    if (k == 1) {
        const content::PictureSource extras = content::PictureSource::Extras;
        Picture_Ur0->setPicture(lesson_.pictures.loaderFor(extras, content::PictureStore::kSponsor),
                                content::PictureStore::keyOf(extras, content::PictureStore::kSponsor));
        ShownPictureNumber = content::PictureStore::kSponsor;
        ShownPictureSource = 2;
    }
}

}  // namespace lesson_window
