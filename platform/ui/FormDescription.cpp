/*
 * Converts a FormDescription to and from the line-based text format described in its header. Write
 * emits the header, the form line and its settings, then for each control a control line, a place
 * line, its settings and end, with every value formatted by FormatValue. Parse reads line by line,
 * tracking whether it is in the form's settings or in a control block. It hands place lines to
 * ParsePlace and settings to ParseSetting, both of which run a ValueReader over the text after the
 * keyword or '='. Pictures travel as base64 of PNG data and come back through FromBase64 and
 * gdi::DecodeImage.
 */
#include "platform/ui/FormDescription.h"

#include "platform/gdi/Picture.h"
#include "platform/gdi/Png.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <sstream>
#include <vector>

namespace kestrin::ui {

namespace {

// Parse requires the first non-blank, non-comment line to equal this exactly, after trimming.
constexpr std::string_view kHeader = "kestrin-form 1";
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Encodes three bytes as four characters and pads with '=' when input runs out. Example: the
// single byte 0x4D gives chunk 0x4D0000; k=0 and k=1 satisfy i+k <= 1 and emit 'T' and 'Q', while
// k=2 and k=3 emit '=', giving "TQ==".
std::string Base64(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t chunk = (bytes[i] << 16) | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                                    (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        for (int k = 0; k < 4; ++k)
            out +=
                i + static_cast<std::size_t>(k) <= bytes.size() ? kBase64[(chunk >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

// Appends to out without clearing it, emitting a byte each time eight bits have gathered and
// dropping leftover bits. It stops at the first '=' and fails on any other character outside the
// alphabet, whitespace included. Only the low bits of chunk are read, so bits shifted off the top
// do no harm.
bool FromBase64(std::string_view text, std::vector<std::uint8_t>& out) {
    std::uint32_t chunk = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=') break;
        const char* at = std::find(kBase64, kBase64 + 64, c);
        if (at == kBase64 + 64) return false;
        chunk = (chunk << 6) | static_cast<std::uint32_t>(at - kBase64);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((chunk >> bits) & 0xFF));
        }
    }
    return true;
}

// Escapes exactly the characters that ValueReader::String turns back: quote, backslash, newline,
// tab and carriage return.
std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Without a precision, to_chars gives the shortest text that reads back to the same double, so a
// font size such as 9.75 round-trips.
std::string FormatNumber(double value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// The mask PNG is appended only when the mask is not empty. ValueReader::Picture tells the two
// forms apart by whether a comma follows the image.
std::string FormatPicture(const gdi::Picture& picture) {
    std::string out = "picture(" + std::to_string(picture.Type) + ", " + std::to_string(picture.Width) +
                      ", " + std::to_string(picture.Height) + ", " + Base64(gdi::EncodePng(picture.Image));
    if (!picture.Mask.Empty()) out += ", " + Base64(gdi::EncodePng(picture.Mask));
    return out + ")";
}

// Writes each alternative in the syntax ValueReader::Value reads; a null picture becomes the word
// none.
std::string FormatValue(const PropertyBag::Value& value) {
    struct Formatter {
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const std::string& v) const { return Quote(v); }
        std::string operator()(const gdi::Font& f) const {
            return "font(" + Quote(f.Name) + ", " + FormatNumber(f.Size) + ", " + (f.Bold ? "1" : "0") +
                   ", " + (f.Italic ? "1" : "0") + ", " + (f.Underline ? "1" : "0") + ", " +
                   (f.Strikethrough ? "1" : "0") + ", " + std::to_string(f.Charset) + ")";
        }
        std::string operator()(const PropertyBag::Picture& p) const { return p ? FormatPicture(*p) : "none"; }
    };
    return std::visit(Formatter{}, value);
}

void WriteBag(std::ostringstream& out, const PropertyBag& bag) {
    for (const PropertyBag::Entry& entry : bag.Entries())
        out << "  " << Lower(entry.key) << " = " << FormatValue(entry.value) << "\n";
}

// Reads values from the text after "=" (or the arguments of "place").
class ValueReader {
  public:
    explicit ValueReader(std::string_view text) : text_(text) {}

    bool AtEnd() {
        SkipSpaces();
        return pos_ >= text_.size();
    }

    // The first token picks the kind. A quote starts a string; otherwise a word is matched against
    // true, false, none, font and picture, and anything else must be a whole integer, so "12abc"
    // fails.
    bool Value(PropertyBag::Value& out) {
        SkipSpaces();
        if (Peek() == '"') {
            std::string s;
            if (!String(s)) return false;
            out = std::move(s);
            return true;
        }
        const std::string word = Word();
        if (word == "true" || word == "false") {
            out = word == "true";
            return true;
        }
        if (word == "none") {
            out = PropertyBag::Picture{};
            return true;
        }
        if (word == "font") return Font(out);
        if (word == "picture") return Picture(out);
        std::int64_t number = 0;
        if (!ToInteger(word, number)) return false;
        out = number;
        return true;
    }

    bool String(std::string& out) {
        SkipSpaces();
        if (Peek() != '"') return false;
        ++pos_;
        out.clear();
        while (pos_ < text_.size() && text_[pos_] != '"') {
            char c = text_[pos_++];
            if (c == '\\' && pos_ < text_.size()) {
                const char e = text_[pos_++];
                c = e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
            }
            out += c;
        }
        if (pos_ >= text_.size()) return false;
        ++pos_;
        return true;
    }

    bool Integer(std::int64_t& out) { return ToInteger(Word(), out); }

    bool Expect(char c) {
        SkipSpaces();
        if (Peek() != c) return false;
        ++pos_;
        return true;
    }

  private:
    // Reads the size as a double, then four flags where any nonzero integer means set, then the
    // charset narrowed to int.
    bool Font(PropertyBag::Value& out) {
        gdi::Font font;
        std::string size;
        std::int64_t flags[4]{}, charset = 0;
        if (!Expect('(') || !String(font.Name) || !Expect(',')) return false;
        size = Word();
        const auto [end, ec] = std::from_chars(size.data(), size.data() + size.size(), font.Size);
        if (ec != std::errc() || end != size.data() + size.size()) return false;
        for (std::int64_t& flag : flags)
            if (!Expect(',') || !Integer(flag)) return false;
        if (!Expect(',') || !Integer(charset) || !Expect(')')) return false;
        font.Bold = flags[0] != 0;
        font.Italic = flags[1] != 0;
        font.Underline = flags[2] != 0;
        font.Strikethrough = flags[3] != 0;
        font.Charset = static_cast<int>(charset);
        out = font;
        return true;
    }

    // When no mask image follows and the type is an icon, the mask is rebuilt from the colour
    // image's transparency; other types keep an empty mask.
    bool Picture(PropertyBag::Value& out) {
        std::int64_t type = 0, width = 0, height = 0;
        if (!Expect('(') || !Integer(type) || !Expect(',') || !Integer(width) || !Expect(',') ||
            !Integer(height) || !Expect(','))
            return false;
        auto picture = std::make_shared<gdi::Picture>();
        std::vector<std::uint8_t> colour;
        if (!Image(picture->Image, colour)) return false;
        if (Expect(',')) {
            std::vector<std::uint8_t> mask;
            if (!Image(picture->Mask, mask)) return false;
        } else if (type == gdi::vbPicTypeIcon) {
            MaskFromAlpha(colour, *picture);
        }
        if (!Expect(')')) return false;
        picture->Type = static_cast<int>(type);
        picture->Width = static_cast<int>(width);
        picture->Height = static_cast<int>(height);
        out = std::move(picture);
        return true;
    }

    // An icon stored as one image with transparent pixels: those pixels are its mask, as when
    // the image is loaded from a file.
    static void MaskFromAlpha(const std::vector<std::uint8_t>& image, gdi::Picture& icon) {
        // If the bytes fail to load or load as a non-icon, the picture keeps its decoded image and
        // no mask.
        std::optional<gdi::Picture> loaded = gdi::Picture::Load(image);
        if (!loaded || loaded->Type != gdi::vbPicTypeIcon) return;
        icon.Image = std::move(loaded->Image);
        icon.Mask = std::move(loaded->Mask);
    }

    // The decoded bytes stay in the caller's vector so that MaskFromAlpha can load them again.
    bool Image(gdi::Canvas& out, std::vector<std::uint8_t>& bytes) {
        if (!FromBase64(Word(), bytes)) return false;
        auto canvas = gdi::DecodeImage(bytes);
        if (!canvas) return false;
        out = std::move(*canvas);
        return true;
    }

    static bool ToInteger(const std::string& word, std::int64_t& out) {
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
        // An empty word is rejected explicitly. Values outside int64 fail through from_chars'
        // error code.
        return !word.empty() && ec == std::errc() && end == word.data() + word.size();
    }

    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    void SkipSpaces() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
    }
    // A word stops at whitespace, a comma or a parenthesis, so the 9 in font("x", 9, ...) is read
    // without its comma. It is empty when a delimiter comes first.
    std::string Word() {
        SkipSpaces();
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[pos_])) &&
               text_[pos_] != ',' && text_[pos_] != '(' && text_[pos_] != ')')
            ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

std::string_view Trim(std::string_view line) {
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front())))
        line.remove_prefix(1);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
        line.remove_suffix(1);
    return line;
}

// The words of a block's first line: "form <name>" or "control <kind> <name>".
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// args is the text after "place": left, top, width, height and tab index, then a quoted tag, and
// nothing else.
bool ParsePlace(std::string_view args, ControlPlacement& place) {
    ValueReader reader(args);
    std::int64_t v[5]{};
    for (std::int64_t& n : v)
        if (!reader.Integer(n)) return false;
    place.left = static_cast<int>(v[0]);
    place.top = static_cast<int>(v[1]);
    place.width = static_cast<int>(v[2]);
    place.height = static_cast<int>(v[3]);
    place.tabIndex = static_cast<int>(v[4]);
    return reader.String(place.tag) && reader.AtEnd();
}

// The key is the trimmed text before the first '=' and is passed on unchanged in case. Everything
// after the '=' must be exactly one value.
bool ParseSetting(std::string_view line, PropertyBag& bag) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    const std::string_view key = Trim(line.substr(0, eq));
    if (key.empty()) return false;
    ValueReader reader(line.substr(eq + 1));
    PropertyBag::Value value;
    if (!reader.Value(value) || !reader.AtEnd()) return false;
    bag.Set(key, std::move(value));
    return true;
}

} // namespace

// Form settings come before any control block because Parse accepts them only until the first
// control line.
std::string FormDescription::Write() const {
    std::ostringstream out;
    out << kHeader << "\n";
    out << "form " << name << "\n";
    WriteBag(out, form);
    for (const ControlDescription& control : controls) {
        const ControlPlacement& p = control.placement;
        out << "control " << control.kind << " " << p.name << "\n";
        out << "  place " << p.left << " " << p.top << " " << p.width << " " << p.height << " " << p.tabIndex
            << " " << Quote(p.tag) << "\n";
        WriteBag(out, control.bag);
        out << "end\n";
    }
    return out.str();
}

// out is reset first; on failure it holds whatever was parsed before the failing line.
bool FormDescription::Parse(std::string_view text, FormDescription& out, std::string& error) {
    out = FormDescription{};
    ControlDescription* control = nullptr;
    bool inForm = false;
    bool sawHeader = false;
    int lineNumber = 0;
    // Line numbers count blank and comment lines too. Failures found after the loop report the
    // last line's number.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNumber) + ": " + why;
        return false;
    };
    std::istringstream in{std::string(text)};
    for (std::string raw; std::getline(in, raw);) {
        ++lineNumber;
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') continue;
        if (!sawHeader) {
            if (line != kHeader) return fail("not a form description (it must begin \"kestrin-form 1\")");
            sawHeader = true;
            continue;
        }
        const std::vector<std::string> words = Words(line);
        if (words[0] == "form" && words.size() == 2 && !control) {
            out.name = words[1];
            inForm = true;
        } else if (words[0] == "control" && words.size() == 3 && !control) {
            out.controls.push_back({words[1], {}, {}});
            control = &out.controls.back();
            control->placement.name = words[2];
            inForm = false;
        } else if (line == "end" && control) {
            control = nullptr;
        } else if (words[0] == "place" && control) {
            if (!ParsePlace(line.substr(5), control->placement)) return fail("bad place line");
        } else if (control || inForm) {
            if (!ParseSetting(line, control ? control->bag : out.form))
                return fail("bad setting \"" + raw + "\"");
        } else {
            return fail("unexpected \"" + raw + "\"");
        }
    }
    // Text with only blank or comment lines never sets sawHeader.
    if (control) return fail("the block of " + control->placement.name + " has no end");
    if (!sawHeader) return fail("empty description");
    return true;
}

} // namespace kestrin::ui
