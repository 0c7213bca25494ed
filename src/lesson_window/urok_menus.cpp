// The lesson-information and authors menus: their texts go into the content box.

#include "content/picture_view.h"
#include "lesson_window/urok.h"

#include <QPlainTextEdit>

namespace lesson_window {

void Urok::Sydyrv_pla_Click(int k)
{
    Text_U[1]->clear();
    Text_U[1]->setPlainText(lesson_.Dopyln_M.at(k));
    announceContent();
    // The information picture replaces the preview only when the lesson has one.
    const content::PictureSource extras = content::PictureSource::Extras;
    if (!lesson_.pictures.entry(extras, content::PictureStore::kInfo)->resource.isEmpty()) {
        content::showPicture(*Picture_Ur0, lesson_.pictures, extras, content::PictureStore::kInfo);
        ShownPictureNumber = content::PictureStore::kInfo;
        ShownPictureSource = extras;
    }
}

void Urok::awtori_Click(int k)
{
    Text_U[1]->setPlainText(k >= 1 && k <= 3 ? lesson_.AuthorsTexts[k] : QString());
    announceContent();
    if (k == 1) {
        content::showPicture(*Picture_Ur0, lesson_.pictures, content::PictureSource::Extras,
                             content::PictureStore::kSponsor);
        ShownPictureNumber = content::PictureStore::kSponsor;
        ShownPictureSource = content::PictureSource::Extras;
    }
}

}  // namespace lesson_window
