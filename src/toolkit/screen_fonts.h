#pragma once

#include <QStringList>
#include <functional>

// The screen fonts the appearance editor offers; tests hand in a known list.
namespace toolkit {

QStringList screenFonts();
void setScreenFontsProvider(std::function<QStringList()> provider);

}  // namespace toolkit
