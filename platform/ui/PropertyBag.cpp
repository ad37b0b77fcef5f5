/*
 * Stores a control's properties as a list of key and variant pairs, searched linearly, with keys
 * compared by ASCII case folding. Every write goes through Store, which drops the key when the
 * value equals its default and otherwise replaces or appends it through Set, so each key appears
 * at most once in any case. Reads look the key up with Find and convert only between compatible
 * kinds, falling back to the caller's default otherwise. Equality compares the entries by key
 * regardless of order, with pictures compared through SamePicture.
 */
#include "platform/ui/PropertyBag.h"

#include "platform/gdi/Picture.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace kestrin::ui {

namespace {

// Folds each byte through tolower, so only letters that differ in case match; the lengths must
// agree first.
bool SameKey(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

const PropertyBag::Value* PropertyBag::Find(std::string_view name) const {
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return SameKey(e.key, name); });
    return it == entries_.end() ? nullptr : &it->value;
}

PropertyBag::Entry* PropertyBag::FindEntry(std::string_view name) {
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return SameKey(e.key, name); });
    return it == entries_.end() ? nullptr : &*it;
}

void PropertyBag::Set(std::string_view name, Value value) {
    if (Entry* entry = FindEntry(name)) {
        entry->value = std::move(value);
        return;
    }
    // A new key keeps the spelling of this call; a later Set with another case replaces the value
    // but keeps that spelling.
    entries_.push_back({std::string(name), std::move(value)});
}

void PropertyBag::Remove(std::string_view name) {
    std::erase_if(entries_, [&](const Entry& e) { return SameKey(e.key, name); });
}

void PropertyBag::Store(std::string_view name, Value value, bool equalsDefault) {
    if (equalsDefault) {
        Remove(name);
        return;
    }
    Set(name, std::move(value));
}

// A bool reads as 1 or 0; strings, fonts and pictures give nullopt, so the integer and bool reads
// fall back to their defaults.
std::optional<std::int64_t> PropertyBag::ReadInteger(std::string_view name) const {
    const Value* value = Find(name);
    if (!value) return std::nullopt;
    if (const auto* i = std::get_if<std::int64_t>(value)) return *i;
    if (const auto* b = std::get_if<bool>(value)) return *b ? 1 : 0;
    return std::nullopt;
}

int PropertyBag::ReadProperty(std::string_view name, int defaultValue) const {
    auto value = ReadInteger(name);
    // Values between the int32 minimum and the uint32 maximum pass. For example, a colour stored
    // as 2147483653 (0x80000005) returns -2147483643, with the same bits.
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::uint32_t>::max())
        return defaultValue;
    // A colour written unsigned and read as a signed integer keeps its bits.
    return static_cast<int>(static_cast<std::uint32_t>(*value));
}

std::uint32_t PropertyBag::ReadProperty(std::string_view name, std::uint32_t defaultValue) const {
    auto value = ReadInteger(name);
    // Uses the same range as the int read; a negative stored value wraps, so -1 reads as
    // 4294967295.
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::uint32_t>::max())
        return defaultValue;
    return static_cast<std::uint32_t>(*value);
}

bool PropertyBag::ReadProperty(std::string_view name, bool defaultValue) const {
    auto value = ReadInteger(name);
    return value ? *value != 0 : defaultValue;
}

std::string PropertyBag::ReadProperty(std::string_view name, const std::string& defaultValue) const {
    const Value* value = Find(name);
    if (!value) return defaultValue;
    if (const auto* s = std::get_if<std::string>(value)) return *s;
    // A stored integer reads as its decimal text; a bool, font or picture gives the default.
    if (const auto* i = std::get_if<std::int64_t>(value)) return std::to_string(*i);
    return defaultValue;
}

std::string PropertyBag::ReadProperty(std::string_view name, const char* defaultValue) const {
    return ReadProperty(name, std::string(defaultValue ? defaultValue : ""));
}

PropertyBag::Picture PropertyBag::ReadProperty(std::string_view name, const Picture& defaultValue) const {
    const Value* value = Find(name);
    if (!value) return defaultValue;
    if (const auto* p = std::get_if<Picture>(value)) return *p;
    return defaultValue;
}

void PropertyBag::WriteProperty(std::string_view name, int value, int defaultValue) {
    // Both integer writes widen to int64, so either the int read or the uint32 read can find the
    // value.
    Store(name, std::int64_t{value}, value == defaultValue);
}

void PropertyBag::WriteProperty(std::string_view name, std::uint32_t value, std::uint32_t defaultValue) {
    Store(name, std::int64_t{value}, value == defaultValue);
}

void PropertyBag::WriteProperty(std::string_view name, bool value, bool defaultValue) {
    Store(name, value, value == defaultValue);
}

void PropertyBag::WriteProperty(std::string_view name, const std::string& value,
                                const std::string& defaultValue) {
    Store(name, value, value == defaultValue);
}

void PropertyBag::WriteProperty(std::string_view name, const char* value, const char* defaultValue) {
    // A null pointer on either side counts as the empty string.
    WriteProperty(name, std::string(value ? value : ""), std::string(defaultValue ? defaultValue : ""));
}

gdi::Font PropertyBag::ReadProperty(std::string_view name, const gdi::Font& defaultValue) const {
    const Value* value = Find(name);
    if (!value) return defaultValue;
    if (const auto* font = std::get_if<gdi::Font>(value)) return *font;
    return defaultValue;
}

void PropertyBag::WriteProperty(std::string_view name, const gdi::Font& value,
                                const gdi::Font& defaultValue) {
    Store(name, value, value == defaultValue);
}

void PropertyBag::WriteProperty(std::string_view name, const Picture& value, const Picture& defaultValue) {
    Store(name, value, SamePicture(value, defaultValue));
}

bool PropertyBag::operator==(const PropertyBag& other) const {
    // Keys are unique within each bag, so equal sizes plus every key being found in the other mean
    // the same key set, in any order.
    if (entries_.size() != other.entries_.size()) return false;
    for (const Entry& entry : entries_) {
        const Value* theirs = other.Find(entry.key);
        // The variant index must match first, so an int64 1 and a bool true are different values
        // here.
        if (!theirs || theirs->index() != entry.value.index()) return false;
        if (const auto* picture = std::get_if<Picture>(&entry.value)) {
            if (!SamePicture(*picture, std::get<Picture>(*theirs))) return false;
        } else if (entry.value != *theirs) {
            return false;
        }
    }
    return true;
}

bool SamePicture(const PropertyBag::Picture& a, const PropertyBag::Picture& b) {
    // Two null pointers are equal; a null and a non-null picture never are.
    if (!a || !b) return !a && !b;
    return a->Type == b->Type && a->Width == b->Width && a->Height == b->Height && a->Image == b->Image &&
           a->Mask == b->Mask;
}

} // namespace kestrin::ui
