#pragma once

#include <QStringList>
#include <cstddef>
#include <string_view>

namespace content {

// The packaged dictionary's terms as the lesson lists them, and in Bulgarian
// alphabetical order; written when the program is built (glossary_order.cpp).
struct PackagedTerms {
    const std::u16string_view *listed;
    const std::u16string_view *sorted;
    std::size_t count;
};
PackagedTerms packagedTerms();

// The terms in the order content::sortedBulgarian gives them, when they are the
// packaged dictionary's as the lesson lists them; otherwise none.
const QStringList *packagedTermsInOrder(const QStringList &terms);

}  // namespace content
