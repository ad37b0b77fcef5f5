// Builds a small form with owner-drawn windows, a text box and a label, and writes what it shows
// as PNG: kestrin_ui_demo <out.png> [--screen]. With --screen the picture is taken from the
// screen (under Xvfb: the X server's pixels), otherwise rendered by the widgets themselves.
#include "platform/gdi/Color.h"
#include "platform/gdi/Dc.h"
#include "platform/gdi/Png.h"
#include "platform/gdi/Region.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/UserControl.h"
#include "platform/ui/testing/Harness.h"

#include <cstdio>
#include <string>

namespace {

using namespace kestrin;

// An owner-drawn tile: a vertical gradient in its colours, a raised edge and a centred caption;
// rounded tiles take a rounded window region.
class Tile : public ui::UserControl {
  public:
    Tile(std::string caption, gdi::COLORREF top, gdi::COLORREF bottom, bool rounded)
        : UserControl("tile"), caption_(std::move(caption)), top_(top), bottom_(bottom), rounded_(rounded) {}

    void Resize() override {
        if (rounded_)
            Surface().SetRegion(
                gdi::Region::CreateRoundRectRgn(0, 0, ScaleWidth() + 1, ScaleHeight() + 1, 9, 9));
        Draw();
    }
    void Paint() override { Draw(); }

  private:
    static gdi::TRIVERTEX Vertex(int x, int y, gdi::COLORREF c) {
        return {x,
                y,
                static_cast<gdi::COLOR16>(gdi::GetRValue(c) << 8),
                static_cast<gdi::COLOR16>(gdi::GetGValue(c) << 8),
                static_cast<gdi::COLOR16>(gdi::GetBValue(c) << 8),
                0};
    }
    void Draw() {
        gdi::Dc& dc = hDC();
        Cls();
        const gdi::TRIVERTEX band[2] = {Vertex(0, 0, top_), Vertex(ScaleWidth(), ScaleHeight(), bottom_)};
        const gdi::GRADIENT_RECT rect;
        dc.GradientFill(band, 2, &rect, 1, gdi::GRADIENT_FILL_RECT_V);
        gdi::RECT frame{0, 0, ScaleWidth(), ScaleHeight()};
        if (!rounded_) dc.DrawEdge(frame, gdi::EDGE_RAISED, gdi::BF_RECT);
        dc.SetBkMode(gdi::TRANSPARENT);
        gdi::RECT text{0, 0, ScaleWidth(), ScaleHeight()};
        dc.DrawText(caption_, text, gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE);
        Refresh();
    }

    std::string caption_;
    gdi::COLORREF top_, bottom_;
    bool rounded_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: kestrin_ui_demo <out.png> [--screen]\n");
        return 2;
    }
    const std::string out = argv[1];
    const bool fromScreen = argc > 2 && std::string(argv[2]) == "--screen";
    ui::Application app(argc, argv);

    ui::Form form("Demo");
    form.SetCaption("Kestrin 演示窗口");
    form.SetClientSize(4680, 2985);
    form.Cls();

    auto& label = form.Add(std::make_unique<ui::Label>(), {"Label1", 210, 750, 855, 225, 15});
    label.SetCaption("分割文件:");
    auto& text = form.Add(std::make_unique<ui::TextBox>(), {"txtPsd", 1080, 660, 2885, 315, 4});
    text.SetText("/home/user/电影/movie.avi");
    // A flat text box in a drawn frame, as the main window shows its inputs.
    text.SetAppearance(0);
    text.SetBorderStyle(0);
    text.Move(text.Left() + 15, text.Top() + 15, text.Width() - 45, text.Height() - 60);
    form.Line(text.Left() - 15, text.Top() - 30, text.Left() + text.Width() + 15,
              text.Top() + text.Height() + 15, gdi::RGB(84, 165, 213), true);

    form.Add(std::make_unique<Tile>("分割", gdi::RGB(250, 250, 250), gdi::RGB(200, 214, 232), false),
             {"Command2", 150, 2520, 1095, 315, 1});
    form.Add(std::make_unique<Tile>("合并", gdi::RGB(255, 236, 180), gdi::RGB(240, 180, 60), true),
             {"Command3", 1770, 2520, 1095, 315, 2});
    form.Add(std::make_unique<Tile>("退出", gdi::RGB(214, 240, 214), gdi::RGB(90, 170, 90), true),
             {"tQueries", 3420, 2520, 1095, 315, 3});
    form.Add(std::make_unique<Tile>("...", gdi::RGB(240, 240, 240), gdi::RGB(170, 170, 170), false),
             {"cmdFile", 4050, 1140, 405, 315, 9});
    form.Refresh();

    if (!ui::testing::Harness::ShowForm(form)) std::fprintf(stderr, "the form did not become active\n");
    if (ui::Control* focused = form.ActiveControl()) std::printf("focus: %s\n", focused->Name().c_str());
    const gdi::Canvas shot = fromScreen ? ui::testing::Harness::GrabScreen(form.Surface())
                                        : ui::testing::Harness::Grab(form.Surface());
    if (!gdi::SavePng(shot, out)) {
        std::fprintf(stderr, "cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s: %d x %d\n", out.c_str(), shot.Width(), shot.Height());
    return 0;
}
