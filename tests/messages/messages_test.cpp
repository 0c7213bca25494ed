/*
 * Checks the two message tables, one for the lesson window and one for the tasks window, each
 * looked up by a number, and ask(), which shows a box and turns the button pressed into Yes or No.
 * Texts are compared exactly, CRLF breaks and trailing spaces included, and the tasks table gives
 * other texts for the same numbers.
 */
#include "messages/messages.h"

#include <gtest/gtest.h>

using namespace messages;

TEST(LessonCatalogue, MissingFileMessageHasFourLinesWithTrailingBlanks)
{
    // Code 1's text begins with its own number and a CRLF; the two spaces after the second line
    // and the space at the end belong to the expected text.
    const auto box = lessonMessage(1);
    EXPECT_EQ(box.title, QStringLiteral("Електронен урок"));
    EXPECT_EQ(box.text, QStringLiteral("1\r\nЛипсва съответстващ конфигурационен файл  \r\n"
                                       "Моля, копирайте изпълнимия и коректния конфигурационен файл\r\n"
                                       "в основната директория на урока "));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

TEST(LessonCatalogue, WrongFileAndExitMessages)
{
    const auto wrong = lessonMessage(3);
    EXPECT_EQ(wrong.text, QStringLiteral("3\r\nИзползваният конфигурационния файл е некоректен!\r\n"
                                         "Кодът на несъответствие е: \r\nМоля, минете през режим Настройка."));
    EXPECT_EQ(wrong.icon, QMessageBox::Critical);
    // Code 2 is the leave question: no icon, Yes and No, with No as default.
    const auto exit = lessonMessage(2);
    EXPECT_EQ(exit.text, QStringLiteral("Желаете ли изход от урока?"));
    EXPECT_EQ(exit.icon, QMessageBox::NoIcon);
    EXPECT_EQ(exit.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(exit.defaultButton, QMessageBox::No);
}

TEST(TasksCatalogue, SameCodesMeanOtherMessages)
{
    EXPECT_EQ(tasksMessage(2).text, QStringLiteral("Да премина ли към друга задача?"));
    EXPECT_NE(tasksMessage(2).text, lessonMessage(2).text);
    EXPECT_EQ(tasksMessage(3).text,
              QStringLiteral("Задачата е с повишена трудност! \r\nСмятате ли, че ще се справите?"));
    EXPECT_EQ(tasksMessage(3).defaultButton, QMessageBox::No);
    // A code missing from the tasks table gives an empty text, not the lesson message with that
    // number.
    EXPECT_EQ(tasksMessage(1).text, QString());  // not in this window's table
}

TEST(Ask, OnlyTheYesButtonAnswersYes)
{
    toolkit::ScopedScriptedMessageBoxes boxes;
    // Three answers for four boxes: the fourth gets none, as if closed, and still reads as No.
    boxes->queueAnswer(QMessageBox::Yes);
    boxes->queueAnswer(QMessageBox::No);
    boxes->queueAnswer(QMessageBox::Ok);
    EXPECT_EQ(ask(nullptr, lessonMessage(lesson_code::LeaveLesson)), Answer::Yes);
    EXPECT_EQ(ask(nullptr, lessonMessage(lesson_code::LeaveLesson)), Answer::No);
    // Code 99 is in no table: the box has an empty text, no icon and only Ok, and Ok answers No.
    EXPECT_EQ(ask(nullptr, lessonMessage(99)), Answer::No);
    EXPECT_EQ(ask(nullptr, lessonMessage(lesson_code::LeaveLesson)), Answer::No);  // closed without an answer
    ASSERT_EQ(boxes->shown().size(), 4u);
    const auto &unknown = boxes->shown()[2];
    EXPECT_EQ(unknown.text, QString());
    EXPECT_EQ(unknown.icon, QMessageBox::NoIcon);
    EXPECT_EQ(unknown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}
