/*
 * Converts a font's point size to pixels (points × dpi / 72, rounded) and maps four SimSun names
 * to the Song-style family.
 */
#include "platform/gdi/Font.h"

#include <cmath>

namespace kestrin::gdi {

int Font::PixelSize(int dpi) const {
    return static_cast<int>(std::lround(Size * dpi / 72.0));
}

std::string Font::InstalledFamily() const {
    if (Name == "宋体" || Name == "SimSun" || Name == "新宋体" || Name == "NSimSun") return kSongFamily;
    return Name;
}

} // namespace kestrin::gdi
