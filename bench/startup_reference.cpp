// The reference windows for the lesson's start-up: an empty maximised main window,
// or (built with REFERENCE_TEXT_BOX) the same with one text box holding a line of
// Cyrillic text. Each ends after its first frame, as the lesson's start-up program does.

#include "first_frame.h"

#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
#ifdef REFERENCE_TEXT_BOX
    auto *text = new QPlainTextEdit(&window);
    text->setPlainText(QStringLiteral("Булеви функции. Базис"));
    window.setCentralWidget(text);
#endif
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    QuitAfterFirstFrame quit(&window);
    return QApplication::exec();
}
