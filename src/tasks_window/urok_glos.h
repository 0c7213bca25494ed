#pragma once

#include "toolkit/choice_list.h"

#include <QStringList>
#include <QWidget>

namespace tasks_window {

// The level and type chooser: every offered task listed once by its level and
// once by its kind. Its two lists are the only place these lines live.
class Urok_Glos final : public QWidget {
    Q_OBJECT
public:
    // The lists start with their headings, which the first filling removes.
    Urok_Glos(const QString &levelHeading, const QString &typeHeading, QWidget *parent = nullptr);

    // Wremena(3) the level list, Wremena(5) the type list.
    toolkit::ChoiceList *levelList() const { return levelList_; }
    toolkit::ChoiceList *typeList() const { return typeList_; }

    // Replaces both lists' lines, leaving nothing chosen.
    void fill(const QStringList &levelLines, const QStringList &typeLines);

signals:
    // A line was picked in either list (the other list's choice is cleared first).
    void linePicked(const QString &text);

private:
    // Wremena_Click: index 3 for the level list, 5 for the type list.
    void Wremena_Click(int index);

    toolkit::ChoiceList *levelList_;
    toolkit::ChoiceList *typeList_;
};

}  // namespace tasks_window
