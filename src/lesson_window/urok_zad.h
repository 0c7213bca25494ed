#pragma once

#include "content/lesson.h"
#include "rules/task_session.h"
#include "toolkit/choice_list.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

class QPlainTextEdit;

namespace lesson_window {

// The focus view: one text in a large field with sixteen font sizes, for
// reading on a projector. Closing it removes it; the size last chosen is
// remembered in the state register.
class Urok_Zad final : public QWidget, private rules::TaskView {
    Q_OBJECT
public:
    explicit Urok_Zad(content::Lesson &lesson, QWidget *parent = nullptr);
    ~Urok_Zad() override;

    // Fills the field and shows the view with the remembered size. An editable opening
    // of the answer passes the task session: the field then shows and edits the
    // session's answer, locked with it, as long as the view stays open with it.
    void open(const QString &text, bool readOnly, rules::TaskSession *answerOf = nullptr);
    // Ends the link with the answer: the field keeps its text, read-only.
    void endLink();
    // The size choice of List_Font.
    void List_Font_Click();
    // Sizes the field to the window the window system gave.
    void Form_Resize();
    // Whether the field shows and edits the task session's answer.
    bool answerLinked() const { return answerOf_ != nullptr; }

    // The appearance register's colours onto the view; the field keeps its own
    // font, as it has its own size list.
    void applyAppearance(const content::RegisterList &appearance);

    static constexpr double kDesignWidth = 11715;
    static constexpr double kDesignHeight = 6915;

    // The first size: wide enough for kFirstLineCharacters of 40 pt in the field and
    // kFirstLines lines high, never smaller than the design, never beyond the screen's
    // working area.
    static constexpr int kFirstLineCharacters = 40;
    static constexpr int kFirstLines = 5;
    QSize firstSize(const QRect &available) const;

    // Moving and sizing by keyboard, as a window manager's own commands do: F7 moves,
    // F8 sizes; then each arrow moves or sizes by kKeyStep pixels, and Enter or Esc ends.
    enum class KeyMode { None, Move, Size };
    static constexpr int kKeyStep = 20;
    void startKeyMode(KeyMode mode);
    KeyMode keyMode() const { return keyMode_; }
    static const QString kHelp;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    toolkit::ChoiceList *List_Font = nullptr;
    QPlainTextEdit *Obsho_Pole = nullptr;
    content::Lesson &lesson_;
    rules::TaskSession *answerOf_ = nullptr;  // the session whose answer the field edits
    bool showingAnswer_ = false;              // the session's answer is being copied in, not typed
    KeyMode keyMode_ = KeyMode::None;
    bool placed_ = false;  // the first showing has fitted the view to the screen

    // rules::TaskView: the answer typed elsewhere, replaced, or locked.
    void taskChanged(rules::TaskChange what) override;
    void unlinkAnswer();
    void stepByKey(int key);
    void endKeyMode();
};

}  // namespace lesson_window
