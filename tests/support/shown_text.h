#pragma once

#include <QString>

// A stored text as a text box gives it back: CR LF line breaks read as LF.
inline QString asShown(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
