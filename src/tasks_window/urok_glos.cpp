#include "tasks_window/urok_glos.h"

#include "toolkit/accessible.h"

#include <QHBoxLayout>
#include <QListWidget>

namespace tasks_window {

Urok_Glos::Urok_Glos(QWidget *parent)
    : QWidget(parent, Qt::Window), levelList_(new QListWidget(this)), typeList_(new QListWidget(this))
{
    setObjectName(QStringLiteral("Urok_Glos"));
    setWindowTitle(QStringLiteral("Ниво/Вид на задачи"));
    setAccessibleName(windowTitle());
    toolkit::nameControl(levelList_, QStringLiteral("Wremena(3)"), QStringLiteral("Ниво на задачите"));
    toolkit::nameControl(typeList_, QStringLiteral("Wremena(5)"), QStringLiteral("Вид на задачите"));
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(levelList_);
    layout->addWidget(typeList_);
}

}  // namespace tasks_window
