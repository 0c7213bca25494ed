#pragma once

#include "config/config_record.h"
#include "lesson_profile/profile.h"
#include "lesson_window/urok.h"
#include "support/find_control.h"
#include "support/shown_text.h"
#include "support/switches.h"
#include "support/temp_folder.h"
#include "toolkit/choice_list.h"
#include "toolkit/message_box.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

// The tasks window's text boxes Text_Un(i) and lists List_Un(i), and the focus
// view's field and size list, found by their names.
inline QPlainTextEdit *taskBox(const tasks_window::Urok_n &tasks, int i)
{
    return findControl<QPlainTextEdit>(tasks, QStringLiteral("Text_Un(%1)").arg(i));
}
inline toolkit::ChoiceList *taskList(const tasks_window::Urok_n &tasks, int i)
{
    return findControl<toolkit::ChoiceList>(tasks, QStringLiteral("List_Un(%1)").arg(i));
}
inline QPlainTextEdit *focusField(const lesson_window::Urok_Zad &view)
{
    return findControl<QPlainTextEdit>(view, QStringLiteral("Obsho_Pole"));
}
inline toolkit::ChoiceList *focusSizes(const lesson_window::Urok_Zad &view)
{
    return findControl<toolkit::ChoiceList>(view, QStringLiteral("List_Font"));
}

// Builds the lesson window in a fresh folder, with an optional configuration
// file made by the teacher's tool from a profile text.
class LessonFixture {
public:
    // Every switch on but 31, as the demo profile has it.
    static QString allOnProfile(const QString &extra = QString())
    {
        QString profile =
            QStringLiteral("identifier = QUARN\nversion = 96\ndate = 20091028\ntasks = 33\noffered = 15\n");
        for (const auto &[n, value] : everySwitchOnBut({content::Switch::ScrambledRows}))
            profile += QStringLiteral("switch %1 = %2\n").arg(n).arg(value);
        for (int p = 1; p <= 3; ++p)
            profile += QStringLiteral("point %1 = 1\n").arg(p);
        return profile + extra;
    }

    void writeConfig(const QString &profile)
    {
        const auto parsed = lesson_profile::parseProfile(profile);
        if (parsed.records)
            folder.write(QStringLiteral("QUARN.UFG"), lesson_profile::toFileBytes(*parsed.records));
    }

    lesson_window::Urok &open()
    {
        window = std::make_unique<lesson_window::Urok>(lesson);
        return *window;
    }

    TempFolder folder;
    toolkit::ScopedScriptedMessageBoxes boxes;
    content::Lesson lesson = content::loadLesson();
    std::unique_ptr<lesson_window::Urok> window;
};

// A test over the lesson window opened with every switch on but 31.
class AllSwitchesOn : public ::testing::Test {
protected:
    AllSwitchesOn()
    {
        f.writeConfig(LessonFixture::allOnProfile());
        f.open();
    }
    lesson_window::Urok &urok() { return *f.window; }
    tasks_window::Urok_n &tasks() { return *urok().tasksWindow(); }

    LessonFixture f;
};
