#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestrin::ui {

class Control;

// The kinds of control a stored form description may name, each with the factory that makes a
// new instance. "TextBox" and "Label" are there from the start; each custom control registers
// its own kind ("bt", "uo", "ua") before a form that uses it is loaded.
class ControlRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Control>()>;

    ControlRegistry();
    // The registry the program's forms load through.
    static ControlRegistry& Global();

    void Add(std::string kind, Factory factory);
    bool Knows(std::string_view kind) const;
    // A new control of that kind; nullptr for an unknown kind.
    std::unique_ptr<Control> Create(std::string_view kind) const;
    std::vector<std::string> Kinds() const;

  private:
    std::map<std::string, Factory, std::less<>> factories_;
};

} // namespace kestrin::ui
