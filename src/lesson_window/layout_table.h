#pragma once

#include <QRectF>
#include <QSizeF>
#include <array>
#include <vector>

namespace lesson_window {

// One recorded control: the client size divided by the control's design left,
// top, width and height, in single precision.
struct LayoutEntry {
    float LeftQuotient = 0;
    float TopQuotient = 0;
    float WidthQuotient = 0;
    float HeightQuotient = 0;
};

// The proportional layout of both working windows: recorded once from the
// design rectangles, then used to place every managed control at the same
// fractions of the lesson window's client area.
class LayoutTable {
public:
    static constexpr int kCapacity = 71;

    // Records the design rectangles (twips) against the design client size.
    void capture(const std::vector<QRectF> &designRects, QSizeF client);
    bool isCaptured() const { return filled_ > 0; }
    int filled() const { return filled_; }
    const LayoutEntry &entry(int k) const { return entries_.at(k); }

    // Where control k goes in a client area of the given size (twips).
    QRectF place(int k, QSizeF client) const;

private:
    std::array<LayoutEntry, kCapacity> entries_{};
    int filled_ = 0;
};

// Entries of the ribbon bars in the table, from which the ribbons take their geometry.
enum LayoutSlot {
    kPointRemaining = 17,
    kPointElapsed = 18,
    kPlanRemaining = 19,
    kPlanDone = 20,
};

}  // namespace lesson_window
