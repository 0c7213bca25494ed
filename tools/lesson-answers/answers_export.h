#pragma once

#include "class_folder.h"
#include "lesson_material.h"
#include "mark_book.h"
#include "platform/files.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The class's answers for a spreadsheet (CSV) and for paper (PDF): a report the
// teacher files, saying which class, configuration and tasks it covers and when it
// was made.
namespace lesson_answers {

struct Report {
    const ClassAnswers &answers;  // the pupils, and the tasks in the order shown
    const LessonMaterial &material;
    const MarkBook *marks = nullptr;  // the teacher's marks, shown over the proposed ones
    QDateTime made = QDateTime::currentDateTime();
};

// UTF-8 with a byte-order mark, so a spreadsheet takes the Cyrillic as it is. Three
// sections, a blank line between them: what the report covers; a heading row and a
// row per pupil with, for each task, the option chosen, the mark, whose mark it is,
// the answer and the teacher's comment, then the score; a heading row and a row per
// task with the share of the class right.
QByteArray csvBytes(const Report &report);

// A first page with the class: what it covers, each pupil's score, each task's
// share and the hardest tasks; then a short section per pupil, one after another,
// with each answer, the option chosen and its mark. Needs a QGuiApplication.
QByteArray pdfBytes(const Report &report);

// Writes the CSV or the PDF, chosen by the name's ending. Refuses a file inside
// the class folder, which the tool never writes into, and one reached from a link
// (or a chain of them) that passes through it.
platform::WriteResult exportAnswers(const Report &report, const QString &path);

}  // namespace lesson_answers
