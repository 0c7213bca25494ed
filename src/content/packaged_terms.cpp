/*
 * Gives the packaged dictionary's terms in sorted order, but only when the caller's terms match
 * the packaged listed order exactly, term by term. The sorted list is built once and wraps the
 * packaged UTF-16 data.
 */
#include "content/packaged_terms.h"

namespace content {
namespace {

QString inPlace(std::u16string_view text)
{
    // fromRawData does not copy, so the string refers to the packaged storage directly.
    return QString::fromRawData(reinterpret_cast<const QChar *>(text.data()), static_cast<qsizetype>(text.size()));
}

}  // namespace

const QStringList *packagedTermsInOrder(const QStringList &terms)
{
    const PackagedTerms packaged = packagedTerms();
    // A count mismatch or any differing term gives nullptr, and the caller must sort the terms
    // itself.
    if (static_cast<std::size_t>(terms.size()) != packaged.count)
        return nullptr;
    for (std::size_t k = 0; k < packaged.count; ++k) {
        const QString &term = terms.at(static_cast<qsizetype>(k));
        if (std::u16string_view(reinterpret_cast<const char16_t *>(term.utf16()),
                                static_cast<std::size_t>(term.size())) != packaged.listed[k])
            return nullptr;
    }
    // The list is built on the first matching call. Every later call returns the same list,
    // without using packaged again.
    static const QStringList sorted = [&packaged] {
        QStringList list;
        list.reserve(static_cast<qsizetype>(packaged.count));
        for (std::size_t k = 0; k < packaged.count; ++k)
            list.append(inPlace(packaged.sorted[k]));
        return list;
    }();
    return &sorted;
}

}  // namespace content
