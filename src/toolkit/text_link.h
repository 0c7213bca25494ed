#pragma once

#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>

namespace toolkit {

// Keeps two text boxes showing one and the same text: what is typed in either
// shows at once in the other, each box keeping its own font, cursor and scroll
// position. The mirror follows the source's read-only state. The link lives
// with the mirror and ends when either box goes.
class TextLink final : public QObject {
    Q_OBJECT
public:
    TextLink(QPlainTextEdit *source, QPlainTextEdit *mirror);

    QPlainTextEdit *source() const { return source_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void copy(const QPlainTextEdit *from, QPlainTextEdit *to);

    QPointer<QPlainTextEdit> source_;
    QPointer<QPlainTextEdit> mirror_;
    bool copying_ = false;
};

}  // namespace toolkit
