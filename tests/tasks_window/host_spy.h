#pragma once

#include "tasks_window/lesson_host.h"

#include <vector>

// Stands in for the lesson window and records what the tasks window asks of it.
struct HostSpy final : tasks_window::LessonHost {
    struct PictureRequest {
        content::PictureSource source;
        int number;
        QSizeF previewTwips;
    };
    struct FocusRequest {
        QString text;
        bool readOnly;
    };

    void resumeLesson() override { ++resumed; }
    bool showTaskPicture(content::PictureSource source, int number, QSizeF previewTwips) override
    {
        pictures.push_back({source, number, previewTwips});
        return pictureOpens;
    }
    void showInFocusView(const QString &text, bool readOnly) override { focusViews.push_back({text, readOnly}); }

    bool pictureOpens = true;  // what showTaskPicture answers
    int resumed = 0;
    std::vector<PictureRequest> pictures;
    std::vector<FocusRequest> focusViews;
};
