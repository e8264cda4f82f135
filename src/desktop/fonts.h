#pragma once

#include <QFont>
#include <string>

#include "ui/types.h"

namespace desktop {

QFont toQFont(const ui::Font& font);

// Size of a text in twips, as it is drawn in that font; lines break at CR LF, CR or LF. An empty text
// is one line high.
ui::TextExtent measureText(const std::string& text, const ui::Font& font);

}  // namespace desktop
