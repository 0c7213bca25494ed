#pragma once

#include <QString>

namespace platform {

// Whether a comes before b in Bulgarian alphabetical order (the locale's collation,
// so capitals and small letters sort together). QtCore only, so the rules sort their
// terms as the lists do without a widget.
bool bulgarianLess(const QString &a, const QString &b);

}  // namespace platform
