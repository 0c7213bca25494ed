/*
 * Replaces only the differing middle of a plain-text box by measuring the common prefix, then the
 * common suffix, and editing between them with a cursor.
 */
#include "toolkit/changed_text.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>

namespace toolkit {

void showChangedText(QPlainTextEdit *box, const QString &wanted)
{
    const QString shown = box->toPlainText();
    if (wanted == shown)
        return;
    const qsizetype most = std::min(wanted.size(), shown.size());
    qsizetype head = 0;
    while (head < most && wanted[head] == shown[head])
        ++head;
    qsizetype tail = 0;
    // Bounding tail by most - head keeps prefix and suffix from overlapping: shown "abcbc", wanted
    // "abc" gives head 3, tail 0, deleting "bc".
    while (tail < most - head && wanted[wanted.size() - 1 - tail] == shown[shown.size() - 1 - tail])
        ++tail;
    QTextCursor cursor(box->document());
    cursor.setPosition(static_cast<int>(head));
    cursor.setPosition(static_cast<int>(shown.size() - tail), QTextCursor::KeepAnchor);
    cursor.insertText(wanted.mid(head, wanted.size() - head - tail));
}

}  // namespace toolkit
