#pragma once

#include <QString>

// Names from the class folder are the pupils' own choice: they are shown as
// text, never as markup, and nothing in them may pass for something else.
namespace lesson_answers {

// The name with every control and invisible format character (bidirectional
// overrides and isolates, zero-width marks, line separators) written out as
// "‹U+202E›", so "\u202Eворtе" cannot show as another pupil's name.
QString visibleName(const QString &name);

// Whether visibleName has anything to write out.
bool hasHiddenCharacters(const QString &name);

// A line for a terminal or a log: control characters (C0, DEL, C1) and invisible
// format characters as escapes ("\x1b", "\n", "\u202e"), and the backslash doubled,
// so a name cannot move the cursor, clear the screen or fake a line of its own.
QString terminalSafe(const QString &text);

}  // namespace lesson_answers
