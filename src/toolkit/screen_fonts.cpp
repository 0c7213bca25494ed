#include "toolkit/screen_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QWidget>
#include <optional>

namespace toolkit {
namespace {
std::optional<QStringList> g_fixedFonts;
}

QStringList screenFonts() { return g_fixedFonts ? *g_fixedFonts : QFontDatabase::families(); }

double realisedPointSize(const QWidget *widget) { return QFontInfo(widget->font()).pointSizeF(); }

ScopedScreenFonts::ScopedScreenFonts(QStringList fonts) : hadPrevious_(g_fixedFonts.has_value())
{
    if (hadPrevious_)
        previous_ = *g_fixedFonts;
    g_fixedFonts = std::move(fonts);
}

ScopedScreenFonts::~ScopedScreenFonts()
{
    if (hadPrevious_)
        g_fixedFonts = previous_;
    else
        g_fixedFonts.reset();
}

}  // namespace toolkit
