#pragma once

#include "config/config_record.h"
#include "lesson_profile/profile.h"
#include "lesson_window/urok.h"
#include "support/temp_folder.h"
#include "toolkit/message_box.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

// A stored text as a text box gives it back: CR LF line breaks read as LF.
inline QString asShown(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// Builds the lesson window in a fresh folder, with an optional configuration
// file made by the teacher's tool from a profile text.
class LessonFixture {
public:
    // Every switch on but 31, as the demo profile has it.
    static QString allOnProfile(const QString &extra = QString())
    {
        QString profile = QStringLiteral("identifier = QUARN\nversion = 96\ndate = 20091028\ntasks = 33\noffered = 15\n");
        for (int n = 1; n <= 40; ++n)
            profile += QStringLiteral("switch %1 = %2\n").arg(n).arg(n == 31 ? 0 : 1);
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
