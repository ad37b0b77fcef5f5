/*
 * Checks a canvas against a table of pinned pixels and reports every mismatch at once. On a
 * mismatch it saves the whole canvas as a PNG named after the look, in the folder TestOutputPath
 * picks.
 */
#include "tests/controls/button/PixelCheck.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/gdi/Png.h"

namespace kestrin::testing_support {

std::string Describe(gdi::COLORREF colour) {
    std::ostringstream out;
    out << "(" << gdi::GetRValue(colour) << ", " << gdi::GetGValue(colour) << ", " << gdi::GetBValue(colour)
        << ")";
    return out.str();
}

std::string TestOutputPath(const std::string& fileName) {
    const char* folder = std::getenv("KESTRIN_TEST_OUTPUT");
    // A variable that is unset or set to an empty value falls back to test-output in the working
    // directory.
    const std::filesystem::path dir = folder && *folder ? folder : "test-output";
    std::filesystem::create_directories(dir);
    return (dir / fileName).string();
}

::testing::AssertionResult PixelsMatch(const gdi::Canvas& canvas, const std::vector<Px>& table,
                                       const std::string& look) {
    std::ostringstream wrong;
    for (const Px& p : table) {
        const gdi::COLORREF seen = canvas.GetPixel(p.x, p.y);
        if (seen != p.colour)
            wrong << "\n  (" << p.x << ", " << p.y << "): expected " << Describe(p.colour) << ", saw "
                  << Describe(seen);
    }
    // A picture is written only when some pixel differs. Each failing check for the same look
    // writes over the same file.
    if (wrong.str().empty()) return ::testing::AssertionSuccess();
    const std::string png = TestOutputPath(look + ".png");
    gdi::SavePng(canvas, png);
    return ::testing::AssertionFailure() << look << ":" << wrong.str() << "\n  what was drawn: " << png;
}

} // namespace kestrin::testing_support
