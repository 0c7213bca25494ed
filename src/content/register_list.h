#pragma once

#include <QString>
#include <QStringList>

namespace content {

// An ordered list of text entries indexed from 0. Reading past the end gives
// empty text; writing at index == count appends.
class RegisterList {
public:
    RegisterList() = default;
    RegisterList(QStringList entries) : entries_(std::move(entries)) {}  // NOLINT: plain data

    int count() const { return static_cast<int>(entries_.size()); }
    QString at(int index) const;
    // Writes entry index; index == count appends. Writes further past the end
    // or before the start are ignored: no writer of the lesson makes them.
    void set(int index, const QString &text);
    void append(const QString &text) { entries_.append(text); }
    void removeLast();
    void clear() { entries_.clear(); }
    const QStringList &entries() const { return entries_; }

    bool operator==(const RegisterList &) const = default;

private:
    QStringList entries_;
};

}  // namespace content
