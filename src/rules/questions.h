#pragma once

#include <QString>
#include <cstdint>

// What the rules ask and hear back, without a window: a question is a code of a
// window's message catalogue (messages:: shows it), its answer "Yes" or "No".
namespace rules {

using MessageCode = std::uint8_t;

inline const QString kYes = QStringLiteral("Yes");
inline const QString kNo = QStringLiteral("No");

}  // namespace rules
