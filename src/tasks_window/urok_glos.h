#pragma once

#include <QWidget>
#include <array>

class QListWidget;

namespace tasks_window {

// The level and type chooser: two lists, one of task levels and one of task kinds.
class Urok_Glos final : public QWidget {
    Q_OBJECT
public:
    explicit Urok_Glos(QWidget *parent = nullptr);

    // Wremena(3) the level list, Wremena(5) the type list (only these two are controls).
    QListWidget *levelList() const { return levelList_; }
    QListWidget *typeList() const { return typeList_; }

private:
    QListWidget *levelList_;
    QListWidget *typeList_;
};

}  // namespace tasks_window
