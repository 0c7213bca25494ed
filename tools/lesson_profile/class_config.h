#pragma once

#include "platform/files.h"

#include <QByteArray>
#include <QString>

// The class configuration: one configuration file for every user of a computer,
// which the launcher brings into each user's lesson folder.
namespace lesson_profile {

// Where the class configuration lives, as the package installs it (/etc/boolean-lesson).
QString classConfigFolder();
// The same for the programs a user runs: LESSON_CLASS_DIR in the environment names
// another folder, for trying an unpacked package and for tests. A program run with
// an administrator's rights never takes the folder from the environment.
QString classConfigFolderForUser();

// Why bytes are no configuration file of the lesson with this identifier; empty when
// they are one.
QString classConfigProblem(const QByteArray &bytes, const QString &identifier);

// Replaces the class configuration in folder (made when missing) with bytes, whole or
// not at all, once they pass classConfigProblem.
platform::WriteResult installClassConfig(const QByteArray &bytes, const QString &folder, const QString &identifier);

}  // namespace lesson_profile
