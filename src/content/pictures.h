#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>
#include <map>
#include <vector>

namespace content {

// Which picture array a picture number refers to.
enum class PictureSource { Illustrations = 1, Extras = 2 };  // Grafika_G, Grafika_W

struct PictureEntry {
    int number = 0;
    QString resource;     // empty for an empty box
    QSize pixels;         // the image's own size
    QSize boxTwips;       // the box that holds it; the full-size view uses this size
    QString description;  // the text alternative a screen reader gives for it
};

// The lesson's pictures: Grafika_G(1..15) (illustrations) and Grafika_W(1..3)
// (blank, sponsor, lesson information). Each image is decoded the first time
// it is asked for and kept afterwards.
class PictureStore {
public:
    PictureStore() = default;
    PictureStore(std::vector<PictureEntry> illustrations, std::vector<PictureEntry> extras);

    const PictureEntry *entry(PictureSource source, int number) const;
    // The picture of entry number; a null pixmap for an empty box or an unknown number.
    const QPixmap &picture(PictureSource source, int number) const;
    // A deferred reference to a picture: it decodes only when called.
    std::function<const QPixmap &()> loaderFor(PictureSource source, int number) const;
    // A number that tells pictures of both arrays apart.
    static int keyOf(PictureSource source, int number) { return static_cast<int>(source) * 100 + number; }
    int decodedCount() const { return static_cast<int>(cache_.size()); }

    static constexpr int kBlank = 1;    // Grafika_W(1)
    static constexpr int kSponsor = 2;  // Grafika_W(2)
    static constexpr int kInfo = 3;     // Grafika_W(3)
    static constexpr int kHighestIllustration = 15;

private:
    std::vector<PictureEntry> illustrations_;
    std::vector<PictureEntry> extras_;
    mutable std::map<std::pair<int, int>, QPixmap> cache_;
};

}  // namespace content
