#pragma once

#include <QString>

class QAction;
class QMenu;
class QMenuBar;

// Menu entries carry the lesson's captions with a keyboard mnemonic on their
// first letter, so every command can be reached without a mouse.
namespace toolkit {

QAction *addCommand(QMenuBar *bar, const QString &objectName, const QString &caption);
QMenu *addMenu(QMenuBar *bar, const QString &objectName, const QString &caption);
QAction *addEntry(QMenu *menu, const QString &objectName, const QString &caption);

// Sets a caption, keeping a mnemonic on its first letter.
void setCaption(QAction *action, const QString &caption);
// The caption as shown, without the mnemonic marker.
QString caption(const QAction *action);

}  // namespace toolkit
