#pragma once

#include "toolkit/message_box.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <sys/types.h>
#include <vector>

// The launcher behind the lesson's menu entries: it puts the user in their lesson
// folder, brings the computer's class configuration there whenever it differs, and
// starts the program in that folder, which is where the lesson reads and writes.
namespace lesson_launcher {

inline const QString kDefaultFolderPattern = QStringLiteral("~/Урок-Булеви-функции");

// The lesson-folder setting: its first line that is neither blank nor a comment
// ('#'), trimmed; the default pattern when the file is missing or holds none.
QString readFolderPattern(const QString &settingFile);

// One folder of the way from the folder the administrator provides down to the lesson folder.
struct FolderLevel {
    QString name;
    // The user's alone: below a %u, in the home folder, or the lesson folder itself.
    // The others are shared by the accounts of a computer (a folder for %h).
    bool own = false;
};

struct ExpandedFolder {
    QString path;   // the lesson folder
    QString error;  // why the pattern gives no folder; empty when path is one
    // The folders no %u or %h made (at least the home folder for a pattern in it), made
    // as they are when missing: the administrator's part, trusted as it stands.
    QString base;
    // base's subfolders down to path, made and checked one by one, never through a link.
    QList<FolderLevel> levels;
};

// A leading "~" is the home folder, and a relative pattern lies in it; "%u" is the
// login name, "%h" the computer's name and "%%" a percent sign. A name that would
// add a folder level of its own ('/' in it, or "." or "..") is refused. A pattern
// without %u that lies outside the home folder names one folder for every account
// (a share per computer, say): each user then gets a subfolder named by the login.
ExpandedFolder expandFolderPattern(const QString &pattern, const QString &home, const QString &user,
                                   const QString &host);

// The lesson folder, made (mode 0750, the parent's setgid kept) or found, checked and
// entered: the levels the pattern made are never links, and the user's own levels are
// owned by the user and writable by no one else. An existing lesson folder that others
// may read or enter is closed to them and said so in notice.
struct EnteredFolder {
    QString error;   // why the lesson cannot use the folder; empty when it was entered
    QString notice;  // what was changed on the way, for the user to read
};
EnteredFolder enterLessonFolder(const ExpandedFolder &folder, uid_t user);

enum class ClassConfigStep {
    Copied,        // the folder had none, or one with other contents
    AlreadyThere,  // the folder's file holds the same bytes
    NoClassFile,   // a teacher's own computer: the folder's file is left as it is
    CopyFailed,
};

struct UnusableFile {
    QString path;
    QString reason;
};

struct ClassConfigOutcome {
    ClassConfigStep step = ClassConfigStep::NoClassFile;
    QString source;  // the file brought or matched
    QString detail;  // why the copy failed
    // The per-login or class file that is there but cannot be read or is not this
    // lesson's configuration; each is passed over for the next.
    std::vector<UnusableFile> unusable;
};

// The file that holds one pupil's own configuration, or empty when the login cannot
// be a file name.
QString perLoginConfigFile(const QString &classFolder, const QString &user);

// Brings the configuration for this user into the folder's file whenever the bytes
// differ, whatever the dates: the per-login file when there is a usable one, else
// the class file. Written whole or not at all; the folder's file is read only when it
// is a plain file, never through a link.
ClassConfigOutcome bringClassConfig(const QString &classFolder, const QString &user, const QString &folderFile,
                                    const QString &identifier);

// What the user is told about the configuration before the lesson starts; empty when
// there is nothing to say.
QString classConfigNotice(const ClassConfigOutcome &outcome);

// What the pupil sees when the lesson cannot use its folder, naming the setting that sets it.
toolkit::MessageBoxRequest folderProblemMessage(const QString &pattern, const QString &path, const QString &reason,
                                                const QString &settingFile);

struct Launch {
    QString program;  // "boolean-lesson" or "lesson-setup"
    QString classFolder;
    QString home;
    QString user;
    QString host;
    QString identifier;
    uid_t uid = 0;  // whose lesson folder it is
};

// Prepares the lesson folder, enters it and starts the program there: start(program,
// folder) replaces the launcher and returns only when it could not. tell shows a
// message. The exit code of the launcher when it is still running afterwards.
int run(const Launch &launch, const std::function<void(const toolkit::MessageBoxRequest &)> &tell,
        const std::function<QString(const QString &program, const QString &folder)> &start);

}  // namespace lesson_launcher
