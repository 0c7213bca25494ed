/*
 * Builds the message boxes of the lesson and tasks windows as requests, and shows nothing except
 * through ask. Three private helpers fix the title and the buttons: critical, question and empty.
 * The public functions only choose the text, by catalogue code or from a file name and a reason.
 * Several requests start from one helper and then change its icon or button labels. That keeps the
 * helper's buttons and default, so every Yes/No box here defaults to No.
 */
#include "messages/messages.h"

namespace messages {
namespace {

// Every text joins its lines with CR LF.
const QString kBreak = QStringLiteral("\r\n");

toolkit::MessageBoxRequest critical(const QString &text)
{
    // An error box: a single OK button, which is also the default.
    return {kTitle, text, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, {}};
}

toolkit::MessageBoxRequest question(const QString &text)
{
    // Yes and No, with No as the default, so pressing Enter never confirms.
    return {kTitle, text, QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, {}};
}

toolkit::MessageBoxRequest empty()
{
    // What an unknown code shows: no text, only OK.
    return {kTitle, QString(), QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, {}};
}

}  // namespace

toolkit::MessageBoxRequest lessonMessage(MessageCode code)
{
    // The codes are rules::MessageCode values; lesson_code names the two configuration messages
    // and LeaveLesson. Any other value falls to the empty box.
    switch (code) {
    case lesson_code::NoConfigFile:
        return critical(QStringLiteral("1") + kBreak + QStringLiteral("Липсва съответстващ конфигурационен файл  ") +
                        kBreak + QStringLiteral("Моля, копирайте изпълнимия и коректния конфигурационен файл") +
                        kBreak + QStringLiteral("в основната директория на урока "));
    case lesson_code::LeaveLesson:
        return question(QStringLiteral("Желаете ли изход от урока?"));
    case lesson_code::BadConfigFile:
        return critical(QStringLiteral("3") + kBreak +
                        QStringLiteral("Използваният конфигурационния файл е некоректен!") + kBreak +
                        QStringLiteral("Кодът на несъответствие е: ") + kBreak +
                        QStringLiteral("Моля, минете през режим Настройка."));
    default:
        return empty();
    }
}

toolkit::MessageBoxRequest tasksMessage(MessageCode code)
{
    switch (code) {
    // The tasks catalogue has its own codes, so a value here may mean something else in
    // lessonMessage.
    case tasks_code::LeaveTask:
        return question(QStringLiteral("Да премина ли към друга задача?"));
    case tasks_code::HarderTask:
        return question(QStringLiteral("Задачата е с повишена трудност! ") + kBreak +
                        QStringLiteral("Смятате ли, че ще се справите?"));
    default:
        return empty();
    }
}

toolkit::MessageBoxRequest taskFileNotWritten(const QString &fileName, const QString &reason)
{
    return critical(QStringLiteral("Файлът „") + fileName + QStringLiteral("“ не можа да бъде записан.") + kBreak +
                    QStringLiteral("Причина: ") + reason + kBreak +
                    QStringLiteral("Задачата и въведеният отговор остават в урока."));
}

toolkit::MessageBoxRequest answersFileNotWritten(const QString &fileName, const QString &reason)
{
    // Built as a question, so Yes leaves without the answers and No, the default, stays in the
    // lesson to try again; only the icon becomes a warning.
    toolkit::MessageBoxRequest request =
        question(QStringLiteral("Отговорите не можаха да бъдат записани във файла „") + fileName +
                 QStringLiteral("“.") + kBreak + QStringLiteral("Причина: ") + reason + kBreak +
                 QStringLiteral("Отговорите остават в урока и можете да опитате отново.") + kBreak +
                 QStringLiteral("Желаете ли изход от урока без запис на отговорите?"));
    request.icon = QMessageBox::Warning;
    return request;
}

toolkit::MessageBoxRequest taskFileReadOnly(const QString &fileName)
{
    // Keeps critical's single OK, shown with the information icon.
    toolkit::MessageBoxRequest request = critical(
        QStringLiteral("Файлът „") + fileName + QStringLiteral("“ не е записан: урокът е отворен само за четене, ") +
        QStringLiteral("защото вече работи на друго място в същата папка.") + kBreak +
        QStringLiteral("Запишете задачата в урока, който е отворен първи."));
    request.icon = QMessageBox::Information;
    return request;
}

namespace {

// Either way the choice is the same: leave, or go on without writing anything.
toolkit::MessageBoxRequest leaveOrReadOnly(const QString &text)
{
    toolkit::MessageBoxRequest request = question(
        text + kBreak + kBreak +
        QStringLiteral("Можете да излезете или да продължите само за четене: тогава този урок не записва нищо, ") +
        QStringLiteral("а записаното от другия остава непокътнато."));
    request.icon = QMessageBox::Warning;
    // The buttons keep their roles: Yes goes on read-only and No leaves. Only their labels change,
    // so the default No still means leaving.
    request.buttonTexts = {{QMessageBox::Yes, QStringLiteral("Само за четене")},
                           {QMessageBox::No, QStringLiteral("Изход")}};
    return request;
}

}  // namespace

toolkit::MessageBoxRequest lessonAlreadyOpen(const QString &host, const QDateTime &since)
{
    // An empty host gives the phrase for another computer instead of a name.
    const QString where = host.isEmpty() ? QStringLiteral("на друг компютър")
                                         : QStringLiteral("на компютъра „") + host + QStringLiteral("“");
    // An unknown start time adds nothing. A valid one is shown in local time, hours and minutes
    // first, then the date.
    const QString when =
        since.isValid()
            ? QStringLiteral(" от ") + since.toLocalTime().toString(QStringLiteral("HH:mm 'ч. на' dd.MM.yyyy 'г.'"))
            : QString();
    return leaveOrReadOnly(QStringLiteral("Урокът вече е отворен в тази папка ") + where + when + QStringLiteral("."));
}

toolkit::MessageBoxRequest lessonNotLocked(const QString &reason)
{
    return leaveOrReadOnly(QStringLiteral("Урокът не може да запази папката си само за себе си.") + kBreak +
                           QStringLiteral("Причина: ") + reason);
}

Answer ask(QWidget *parent, const toolkit::MessageBoxRequest &request)
{
    // Only the Yes button counts as Yes; No, Esc or closing the box all give No.
    return toolkit::messageBoxes().show(parent, request) == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

}  // namespace messages
