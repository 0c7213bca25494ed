#pragma once

#include "class_folder.h"
#include "lesson_material.h"
#include "platform/files.h"

#include <QByteArray>
#include <QString>

// The class's answers for a spreadsheet (CSV) and for paper (PDF).
namespace lesson_answers {

// UTF-8 with a byte-order mark, so a spreadsheet takes the Cyrillic as it is: a
// heading row, then a row per pupil with the whole answers to the tasks shown.
QByteArray csvBytes(const ClassAnswers &answers);

// A page per pupil (more when the answers run over), each answer under its
// task and the right option: a 33-column table would not fit a sheet readably, and
// the CSV is the table. Needs a QGuiApplication.
QByteArray pdfBytes(const ClassAnswers &answers, const LessonMaterial &material);

// Writes the CSV or the PDF, chosen by the name's ending. Refuses a file inside
// the class folder, which the tool never writes into, and one reached from a link
// (or a chain of them) that passes through it.
platform::WriteResult exportAnswers(const ClassAnswers &answers, const LessonMaterial &material, const QString &path);

}  // namespace lesson_answers
