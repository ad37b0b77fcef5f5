/*
 * Shared helpers for the progress bar tests. They provide a reference gradient colour, a form that
 * records property notices, a fixture that places uo instances sized in pixels, and the image a
 * bar's window shows.
 */
#include "BarTestSupport.h"

#include "platform/gdi/Region.h"
#include "platform/ui/Messages.h"

namespace kestrin::testing {

namespace {

// Both ends are scaled by 256 and weighted in 64-bit arithmetic before dividing. For example, 0 to
// 200 at i = 9 of n = 10 gives 460800 / 10 = 46080, whose high byte is 180.
int GradientChannel(int from, int to, int i, int n) {
    const long long value =
        (static_cast<long long>(from) * 256 * (n - i) + static_cast<long long>(to) * 256 * i) / n;
    return static_cast<int>(value >> 8) & 0xFF;
}

} // namespace

gdi::COLORREF GradientAt(gdi::COLORREF from, gdi::COLORREF to, int i, int n) {
    return gdi::RGB(GradientChannel(gdi::GetRValue(from), gdi::GetRValue(to), i, n),
                    GradientChannel(gdi::GetGValue(from), gdi::GetGValue(to), i, n),
                    GradientChannel(gdi::GetBValue(from), gdi::GetBValue(to), i, n));
}

void RecordingForm::ControlPropertyChanged(ui::Control& control, std::string_view name) {
    // Recorded and passed to onNotice before the base form handles the notice.
    notices.emplace_back(name);
    if (onNotice) onNotice(name);
    ui::Form::ControlPropertyChanged(control, name);
}

uo& BarFixture::Place(int width, int height, const ui::PropertyBag* bag, const std::string& name) {
    ui::ControlPlacement placement;
    placement.name = name;
    // Pixel sizes become twips through TwipsPerPixel, the unit that placements use.
    placement.width = width * ui::TwipsPerPixel;
    placement.height = height * ui::TwipsPerPixel;
    return form.Add(std::make_unique<uo>(), placement, bag);
}

gdi::Canvas ShownImage(uo& bar, gdi::COLORREF outside) {
    const gdi::Canvas& canvas = bar.Canvas();
    gdi::Canvas shown(canvas.Width(), canvas.Height(), outside);
    const gdi::Region region = bar.Surface().GetWindowRgn();
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            // An empty region counts as showing the whole canvas.
            if (region.Empty() || region.PtInRegion(x, y)) shown.SetPixel(x, y, canvas.GetPixel(x, y));
        }
    }
    return shown;
}

} // namespace kestrin::testing
