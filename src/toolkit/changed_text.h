#pragma once

#include <QString>

class QPlainTextEdit;

namespace toolkit {

// Shows a text in a box that may already hold most of it, as when two boxes show one
// text: only the changed middle is replaced, so the box's cursor and scroll position stay
// where they were. Nothing happens when the box already shows the text.
void showChangedText(QPlainTextEdit *box, const QString &wanted);

}  // namespace toolkit
