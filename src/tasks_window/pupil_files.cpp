#include "tasks_window/pupil_files.h"

namespace tasks_window {

QString taskFileName(const QString &identifier, int task)
{
    const QString number = QString::number(task);
    const QString digits = task > 9 ? number.right(2) : QStringLiteral("0") + number.right(1);
    return identifier + QStringLiteral("_") + digits + QStringLiteral(".TXT");
}

QString taskFileText(int mode, const QString &statement, const QString &answer, const QString &solution)
{
    QString text;
    if (mode == 1)
        text += QStringLiteral("Условие на задачата:\r\n") + statement + QStringLiteral("Представено решение:\r\n");
    if (mode < 3)
        text += answer;
    if (mode == 3)
        text += solution;
    return text;
}

QString answersFileName(const QString &identifier, bool scrambled)
{
    return identifier + (scrambled ? QStringLiteral("_OTGOVORI_K.TXT") : QStringLiteral("_OTGOVORI.TXT"));
}

QStringList answersFileLines(const content::Lesson &lesson)
{
    QStringList lines{QStringLiteral("Има въведен текст по следните задачи:")};
    const int tasks = lesson.Uslowie_L[0].count() - 1;
    for (int i = 1; i <= tasks; ++i) {
        QString answer = lesson.AnswerList.at(i);
        // Counted as the answer box holds it, with each line break as CR LF.
        answer.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        answer.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        if (answer.size() > 5)
            lines << QStringLiteral("Задача  ") + QString::number(i) << answer;
    }
    return lines;
}

QString answersFileName(const content::Lesson &lesson)
{
    return answersFileName(lesson.identifier(), lesson.ReadSwitch(31) == 1);
}

toolkit::WriteResult writeAnswersFile(const content::Lesson &lesson)
{
    return toolkit::writeTextFile(answersFileName(lesson), answersFileLines(lesson));
}

}  // namespace tasks_window
