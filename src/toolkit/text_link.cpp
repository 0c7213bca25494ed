#include "toolkit/text_link.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>

namespace toolkit {

TextLink::TextLink(QPlainTextEdit *source, QPlainTextEdit *mirror) : QObject(mirror), source_(source), mirror_(mirror)
{
    copy(source, mirror);
    mirror->setReadOnly(source->isReadOnly());
    source->installEventFilter(this);
    connect(source, &QPlainTextEdit::textChanged, this, [this] { copy(source_, mirror_); });
    connect(mirror, &QPlainTextEdit::textChanged, this, [this] { copy(mirror_, source_); });
    connect(source, &QObject::destroyed, this, &QObject::deleteLater);
}

bool TextLink::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == source_ && event->type() == QEvent::ReadOnlyChange && mirror_)
        mirror_->setReadOnly(source_->isReadOnly());
    return QObject::eventFilter(watched, event);
}

void TextLink::copy(const QPlainTextEdit *from, QPlainTextEdit *to)
{
    if (copying_ || from == nullptr || to == nullptr)
        return;
    const QString wanted = from->toPlainText();
    const QString shown = to->toPlainText();
    if (wanted == shown)
        return;
    // Only the changed middle is replaced, so the other box's cursor and view stay where they were.
    const qsizetype most = std::min(wanted.size(), shown.size());
    qsizetype head = 0;
    while (head < most && wanted[head] == shown[head])
        ++head;
    qsizetype tail = 0;
    while (tail < most - head && wanted[wanted.size() - 1 - tail] == shown[shown.size() - 1 - tail])
        ++tail;
    copying_ = true;
    QTextCursor cursor(to->document());
    cursor.setPosition(static_cast<int>(head));
    cursor.setPosition(static_cast<int>(shown.size() - tail), QTextCursor::KeepAnchor);
    cursor.insertText(wanted.mid(head, wanted.size() - head - tail));
    copying_ = false;
}

}  // namespace toolkit
