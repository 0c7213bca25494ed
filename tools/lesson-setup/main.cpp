// lesson-setup: the teacher's window for the lesson's configuration file. It
// saves into the folder it was started in, the lesson's folder when started
// from the desktop menu.

#include "config/config_reader.h"
#include "content/lesson.h"
#include "setup_window.h"
#include "toolkit/contrast.h"
#include "toolkit/translation.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    toolkit::installBulgarianTranslation();
    // Selected rows and menu entries in white on a blue dark enough for it.
    toolkit::useReadableSelection();

    const content::Lesson lesson = content::loadLesson();
    lesson_setup::SetupWindow window(lesson);
    window.resize(1000, 720);
    window.show();
    // A configuration already in the folder is what the teacher wants to change.
    const QString existing = config::LessonConfigFile(lesson);
    if (config::ReportFileStatus(existing) == 1)
        window.openFile(existing);
    return QApplication::exec();
}
