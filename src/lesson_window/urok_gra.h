#pragma once

#include "content/pictures.h"
#include "toolkit/picture_box.h"

#include <QSizeF>
#include <QWidget>

namespace lesson_window {

// The full-size view of a picture: one modeless window, reused for every view.
class Urok_Gra final : public QWidget {
    Q_OBJECT
public:
    explicit Urok_Gra(QWidget *parent = nullptr);

    toolkit::PictureBox *Grafika_G0 = nullptr;  // Grafika_G(0), the display box

    // Shows a stored picture in a box of w x h twips, in a window of (w + 100) x (h + heightMargin) twips.
    void showPicture(const content::PictureStore &store, content::PictureSource source, int number, double w, double h,
                     double heightMargin);
    // The window's size in twips, as last set.
    QSizeF outerTwips() const { return outer_; }

    static constexpr double kMargin = 50;

private:
    QSizeF outer_;
};

// Where a full-size view is asked for: the picture store and picture, the
// preview it is compared with, and the caller's height margin (100 from the
// lesson window, 150 from the tasks window, whose width is not rounded).
struct FullSizeRequest {
    const content::PictureStore *store = nullptr;
    content::PictureSource source = content::PictureSource::Illustrations;
    int number = 0;
    QSizeF previewTwips;
    double heightMargin = 100;
    bool roundWidth = true;
};

// Opens the picture in the full-size window unless the preview already shows
// it whole (wider and taller than its box). Returns whether it opened.
bool ShowFullSize(Urok_Gra &window, const FullSizeRequest &request);

}  // namespace lesson_window
