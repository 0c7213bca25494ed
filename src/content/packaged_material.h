#pragma once

#include <span>
#include <string_view>

namespace content {

// A text of the lesson material as the build packaged it: UTF-16 with CR LF line
// breaks and without the file's final line break, named by its path under the
// material's folder ("points/1.txt").
struct PackagedText {
    std::u16string_view name;
    std::u16string_view text;
};

// All packaged texts, sorted by name.
std::span<const PackagedText> packagedTexts();

// A list of the lesson's index as the build packaged it, named by its path in the
// index: "switchList", "wremena/2" (a list of lists), "pictures/file" (one field
// of a list of objects, every value as text).
struct PackagedList {
    std::u16string_view name;
    std::span<const std::u16string_view> entries;
};

// All lists of the lesson's index, sorted by name.
std::span<const PackagedList> packagedIndex();

}  // namespace content
