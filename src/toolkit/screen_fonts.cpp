#include "toolkit/screen_fonts.h"

#include <QFontDatabase>

namespace toolkit {
namespace {
std::function<QStringList()> &provider()
{
    static std::function<QStringList()> current;
    return current;
}
}  // namespace

QStringList screenFonts()
{
    if (provider())
        return provider()();
    return QFontDatabase::families();
}

void setScreenFontsProvider(std::function<QStringList()> newProvider) { provider() = std::move(newProvider); }

}  // namespace toolkit
