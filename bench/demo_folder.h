#pragma once

#include "lesson_profile/profile.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A pupil's lesson folder for a benchmark: a temporary folder made the current one (the
// lesson reads its configuration from, and writes its files to, the current folder),
// holding the demo configuration made as the teacher's tool makes it.
class DemoLessonFolder {
public:
    // Lines of extra, appended to the demo profile, win over its own.
    explicit DemoLessonFolder(const QString &extra = QString())
    {
        QDir::setCurrent(folder_.path());
        QFile demo(QStringLiteral(LESSON_DEMO_PROFILE));
        const auto parsed = demo.open(QIODevice::ReadOnly)
                                ? lesson_profile::parseProfile(QString::fromUtf8(demo.readAll()) + extra)
                                : lesson_profile::ParseResult{};
        if (!parsed.records)
            return;
        QFile config(folder_.filePath(QStringLiteral("QUARN.UFG")));
        ready_ = config.open(QIODevice::WriteOnly) && config.write(lesson_profile::toFileBytes(*parsed.records)) >= 0;
    }
    // The configuration was written.
    bool ready() const { return ready_; }

private:
    QTemporaryDir folder_;
    bool ready_ = false;
};
