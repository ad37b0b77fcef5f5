#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/PropertyBag.h"

#include <string>
#include <string_view>
#include <vector>

namespace kestrin::ui {

// One control of a stored form: its kind, placement and persisted property set.
struct ControlDescription {
    std::string kind;
    ControlPlacement placement;
    PropertyBag bag;
    bool operator==(const ControlDescription&) const = default;
};

// The stored description of a form, in a text format of our own:
//
//   kestrin-form 1
//   form MainF
//     caption = "Kestrin文件分割器V1.10"
//     clientwidth = 4680
//   control ua opDelFale
//     place 210 150 1005 225 5 ""          (left top width height tabindex tag, twips)
//     caption = "分割文件"
//     value = true
//   end
//
// One block per control, in creation order. A setting is "key = value" with the key in lower
// case; a value is an integer, true or false, a quoted string (\" \\ \n \t escapes), a font
// font("宋体", 9, bold, italic, underline, strikethrough, 134) with 0/1 flags, a picture
// picture(type, width, height, <base64 PNG of the image>[, <base64 PNG of the mask>]) with its
// size in HIMETRIC, or none for no picture. Lines starting with "#" are comments.
struct FormDescription {
    std::string name;
    PropertyBag form; // the form's own settings: caption, clientwidth, clientheight, icon, font, backcolor
    std::vector<ControlDescription> controls;

    // Parses the text; on failure returns false and says which line and why.
    static bool Parse(std::string_view text, FormDescription& out, std::string& error);
    std::string Write() const;
    bool operator==(const FormDescription&) const = default;
};

} // namespace kestrin::ui
