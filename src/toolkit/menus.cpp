#include "toolkit/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace toolkit {
namespace {

QString withMnemonic(const QString &caption)
{
    QString text = caption;
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isLetter()) {
            text.insert(i, QLatin1Char('&'));
            break;
        }
    }
    return text;
}

}  // namespace

void setCaption(QAction *action, const QString &caption)
{
    action->setText(withMnemonic(caption));
    action->setToolTip(caption);
}

QString caption(const QAction *action)
{
    QString text = action->text();
    QString result;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        result.append(text.at(i));
    }
    return result;
}

QAction *addCommand(QMenuBar *bar, const QString &objectName, const QString &caption)
{
    auto *action = bar->addAction(QString());
    action->setObjectName(objectName);
    setCaption(action, caption);
    return action;
}

QMenu *addMenu(QMenuBar *bar, const QString &objectName, const QString &caption)
{
    QMenu *menu = bar->addMenu(withMnemonic(caption));
    menu->setObjectName(objectName);
    menu->setAccessibleName(caption);
    menu->menuAction()->setObjectName(objectName);
    return menu;
}

QAction *addEntry(QMenu *menu, const QString &objectName, const QString &caption)
{
    auto *action = menu->addAction(QString());
    action->setObjectName(objectName);
    setCaption(action, caption);
    return action;
}

}  // namespace toolkit
