/*
 * Shows a stored picture at its full box size in a separate window. ShowFullSize looks up the
 * picture's entry and decides whether the preview already shows it whole; only when it does not
 * does Urok_Gra load the picture into its one box and size itself around it. The window records in
 * twips the outer size it last set.
 */
#include "lesson_window/urok_gra.h"

#include "content/numbers.h"
#include "content/picture_view.h"
#include "toolkit/accessible.h"
#include "toolkit/twips.h"

namespace lesson_window {

Urok_Gra::Urok_Gra(QWidget *parent) : QWidget(parent, Qt::Window), Grafika_G0(new toolkit::PictureBox(this))
{
    setObjectName(QStringLiteral("Urok_Gra"));
    setWindowTitle(QStringLiteral("Пълен размер на графиката"));
    setAccessibleName(windowTitle());
    toolkit::nameControl(Grafika_G0, QStringLiteral("Grafika_G(0)"), QStringLiteral("Изображение в пълен размер"));
    toolkit::closeOnEscape(this);
    toolkit::setGeometryTwips(Grafika_G0, {20, 20, 3495, 3495});
}

void Urok_Gra::showPicture(const content::PictureStore &store, content::PictureSource source, int number, double w,
                           double h, double heightMargin)
{
    content::showPicture(*Grafika_G0, store, source, number);
    // The box keeps its 20-twip offset and takes the picture's box size. The window then adds
    // kMargin on each side, so w = 3500 with a margin of 100 gives a 3600 × (h + 100) twip window.
    toolkit::setGeometryTwips(Grafika_G0, {20, 20, w, h});
    outer_ = {w + 2 * kMargin, h + heightMargin};
    resize(toolkit::twipsToPixels(outer_.width()), toolkit::twipsToPixels(outer_.height()));
    show();
    raise();
    activateWindow();
}

bool ShowFullSize(Urok_Gra &window, const FullSizeRequest &request)
{
    const content::PictureEntry *entry =
        request.store != nullptr ? request.store->entry(request.source, request.number) : nullptr;
    // A null store and a missing entry both end here without touching the window.
    if (entry == nullptr)
        return false;
    const double w =
        request.roundWidth ? static_cast<double>(content::ToWhole(entry->boxTwips.width())) : entry->boxTwips.width();
    const double h = entry->boxTwips.height();
    // The preview counts as showing the picture whole only when it is strictly wider and taller
    // than the picture's box. A 4000 × 3000 preview skips a 3500 × 2800 box, but it opens a 3500 ×
    // 3200 one.
    if (request.previewTwips.width() > w && request.previewTwips.height() > h)
        return false;
    window.showPicture(*request.store, request.source, request.number, w, h, request.heightMargin);
    return true;
}

}  // namespace lesson_window
