/*
 * A UserControl of kind "probe" whose overrides of the host's handlers each append one line to the
 * public log. Tests read and clear that log. Mouse events carry button, shift and whole-number
 * coordinates, key events carry the key code and shift, and moves are logged only when logMoves is
 * set.
 */
#pragma once

#include "platform/ui/UserControl.h"

#include <string>
#include <vector>

namespace kestrin::ui::test {

// A custom control that writes down every handler the host calls, one line each.
class Probe : public UserControl {
  public:
    Probe() : UserControl("probe") {}
    std::vector<std::string> log;

    void MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) override {
        Note("MouseDown", Button, Shift, X, Y);
    }
    void MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) override {
        Note("MouseUp", Button, Shift, X, Y);
    }
    // Only the button is logged, so a move with no button pressed reads "MouseMove 0".
    void MouseMove(std::int16_t Button, std::int16_t, float, float) override {
        if (logMoves) log.push_back("MouseMove " + std::to_string(Button));
    }
    void Click() override { log.push_back("Click"); }
    void DblClick() override { log.push_back("DblClick"); }
    void KeyDown(std::int16_t KeyCode, std::int16_t Shift) override {
        log.push_back("KeyDown " + std::to_string(KeyCode) + " " + std::to_string(Shift));
    }
    void KeyUp(std::int16_t KeyCode, std::int16_t Shift) override {
        log.push_back("KeyUp " + std::to_string(KeyCode) + " " + std::to_string(Shift));
    }
    // KeyAscii is left unchanged, so the key goes on as typed.
    void KeyPress(std::int16_t& KeyAscii) override { log.push_back("KeyPress " + std::to_string(KeyAscii)); }
    void AccessKeyPress(std::int16_t KeyAscii) override {
        log.push_back("AccessKeyPress " + std::to_string(KeyAscii));
    }
    void GotFocus() override { log.push_back("GotFocus"); }
    void LostFocus() override { log.push_back("LostFocus"); }
    void Resize() override { log.push_back("Resize"); }
    void Paint() override { log.push_back("Paint"); }
    // Off by default so that the exact sequences tests compare are not filled with the moves the
    // cursor makes.
    bool logMoves = false;

  private:
    // Coordinates are cut to whole numbers, so a right-button press with Shift at (5.7, 6.2) logs
    // "MouseDown 2 1 5,6".
    void Note(const char* what, int button, int shift, float x, float y) {
        log.push_back(std::string(what) + " " + std::to_string(button) + " " + std::to_string(shift) + " " +
                      std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
    }
};

} // namespace kestrin::ui::test
