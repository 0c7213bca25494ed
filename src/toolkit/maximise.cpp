#include "toolkit/maximise.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace toolkit {

void showMaximisedFillingScreen(QWidget *window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
}

}  // namespace toolkit
