#include "toolkit/translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace toolkit {

bool installBulgarianTranslation()
{
    static QTranslator translator;
    if (translator.isEmpty() && !translator.load(QStringLiteral(":/translations/qtbase_bg.qm")))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

}  // namespace toolkit
