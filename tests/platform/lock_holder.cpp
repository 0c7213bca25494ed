// Another run of the lesson, for the lock's tests: takes the lock named on the
// command line in the current folder, says "taken" (or "held") and waits until
// its standard input closes or it is killed.

#include "platform/lesson_lock.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    platform::LessonLock lock(QString::fromLocal8Bit(argv[1]));
    const bool taken = lock.take() == platform::LessonLock::Outcome::Taken;
    std::puts(taken ? "taken" : "held");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return taken ? 0 : 1;
}
