#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

class QWidget;

namespace toolkit {

// One recorded control: the client size divided by the control's design left,
// top, width and height, in single precision.
struct LayoutEntry {
    float LeftQuotient = 0;
    float TopQuotient = 0;
    float WidthQuotient = 0;
    float HeightQuotient = 0;
};

// The proportional layout of both working windows: recorded once from the
// design rectangles, then used to place every managed control, found by its
// object name, at the same fractions of the lesson window's client area.
class LayoutTable {
public:
    static constexpr int kCapacity = 71;

    // Records a control's design rectangle (twips) against the design client size.
    void capture(const QString &name, const QRectF &design, QSizeF client);
    // The same for a control as it stands, under its object name.
    void capture(const QWidget *control, QSizeF client);
    bool isCaptured() const { return !entries_.empty(); }
    int filled() const { return static_cast<int>(entries_.size()); }
    bool contains(const QString &name) const { return find(name) != nullptr; }
    // The entry of a recorded control; an empty entry for a name never recorded.
    const LayoutEntry &entry(const QString &name) const;

    // Where a control goes in a client area of the given size (twips).
    QRectF place(const QString &name, QSizeF client) const;
    // Moves each control the table knows to its place in a client area of that size.
    void placeControls(const std::vector<QWidget *> &controls, QSizeF client) const;

private:
    const LayoutEntry *find(const QString &name) const;

    std::vector<std::pair<QString, LayoutEntry>> entries_;
};

}  // namespace toolkit
