#pragma once

#include <string>

namespace kestrin::gdi {

// Character sets of a font (LOGFONT lfCharSet).
enum : int { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, GB2312_CHARSET = 134 };

// A font as a control holds it: face name, size in points and styles. Drawing maps the face to
// an installed font: "宋体" (SimSun) and "SimSun" become AR PL UMing CN, a Song-style CJK font.
// The pixel size is the point size at 96 dpi rounded to the nearest pixel (9 pt = 12 px);
// glyphs are drawn without antialiasing, so a 12-pixel Song face uses its bitmap strike.
struct Font {
    std::string Name = "宋体";
    double Size = 9.0; // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    int Charset = GB2312_CHARSET;

    // Pixel height of the em at `dpi` dots per inch.
    int PixelSize(int dpi = 96) const;
    // The installed family drawing uses for Name.
    std::string InstalledFamily() const;

    bool operator==(const Font&) const = default;
};

// Name of the installed Song-style face "宋体" maps to.
inline constexpr const char* kSongFamily = "AR PL UMing CN";

} // namespace kestrin::gdi
