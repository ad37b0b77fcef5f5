#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/gdi/Font.h"

namespace kestrin::gdi {
struct Picture;
} // namespace kestrin::gdi

namespace kestrin::ui {

// One control instance's persisted property set. Keys are matched without regard to case; each
// read names the default used when the key is absent (or holds a value of another kind), and a
// write leaves the key out when the value equals its default (and removes an earlier entry), so
// that the stored set holds only what differs. Keys keep the spelling of their first write; the
// stored description writes them in lower case.
class PropertyBag {
  public:
    using Picture = std::shared_ptr<gdi::Picture>; // nullptr is "no picture"
    using Value = std::variant<std::int64_t, bool, std::string, gdi::Font, Picture>;
    struct Entry {
        std::string key;
        Value value;
    };

    int ReadProperty(std::string_view name, int defaultValue) const;
    std::uint32_t ReadProperty(std::string_view name, std::uint32_t defaultValue) const; // colours
    bool ReadProperty(std::string_view name, bool defaultValue) const;
    std::string ReadProperty(std::string_view name, const std::string& defaultValue) const;
    std::string ReadProperty(std::string_view name, const char* defaultValue) const;
    gdi::Font ReadProperty(std::string_view name, const gdi::Font& defaultValue) const;
    Picture ReadProperty(std::string_view name, const Picture& defaultValue) const;

    void WriteProperty(std::string_view name, int value, int defaultValue);
    void WriteProperty(std::string_view name, std::uint32_t value, std::uint32_t defaultValue);
    void WriteProperty(std::string_view name, bool value, bool defaultValue);
    void WriteProperty(std::string_view name, const std::string& value, const std::string& defaultValue);
    void WriteProperty(std::string_view name, const char* value, const char* defaultValue);
    void WriteProperty(std::string_view name, const gdi::Font& value, const gdi::Font& defaultValue);
    void WriteProperty(std::string_view name, const Picture& value, const Picture& defaultValue);

    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    const Value* Find(std::string_view name) const;
    // Stores a value as it stands (the description loader uses it), replacing a key of any case.
    void Set(std::string_view name, Value value);
    void Remove(std::string_view name);
    const std::vector<Entry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }
    bool operator==(const PropertyBag& other) const;

  private:
    Entry* FindEntry(std::string_view name);
    void Store(std::string_view name, Value value, bool equalsDefault);
    std::optional<std::int64_t> ReadInteger(std::string_view name) const;

    std::vector<Entry> entries_; // in the order of first write
};

// Pictures compare by their pixels, type and size, not by the object they live in.
bool SamePicture(const PropertyBag::Picture& a, const PropertyBag::Picture& b);

} // namespace kestrin::ui
