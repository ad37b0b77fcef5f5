/*
 * Encodes and decodes strict UTF-8. leadOf sorts a first byte into a sequence length, its payload
 * bits and the smallest code point that length may carry. Read builds a value from the
 * continuation bytes and rejects short, overlong, surrogate and out-of-range forms. Append does
 * the reverse for one code point. ToUtf16 walks the text with Read, turns each rejected byte into
 * U+FFFD and splits code points above U+FFFF into surrogate pairs.
 */
#include "platform/file/Utf8.h"

namespace kestrin::file {

namespace {

// The length of a sequence by its first byte and the smallest code point that length may carry
// (a smaller one would be an overlong form); length 0 for a byte that cannot start one.
struct Lead {
    std::size_t length;
    char32_t bits;
    char32_t smallest;
};

Lead leadOf(unsigned char byte) {
    if (byte < 0x80) return {1, byte, 0};
    if (byte >= 0xC0 && byte < 0xE0) return {2, char32_t(byte & 0x1F), 0x80};
    if (byte >= 0xE0 && byte < 0xF0) return {3, char32_t(byte & 0x0F), 0x800};
    // Leads 0xF5..0xF7 pass here; the values they give are above U+10FFFF and Read rejects them by
    // value.
    if (byte >= 0xF0 && byte < 0xF8) return {4, char32_t(byte & 0x07), 0x10000};
    return {0, 0, 0};
}

} // namespace

void Utf8::Append(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
        return;
    }
    int continuations = cp < 0x800 ? 1 : cp < 0x10000 ? 2 : 3;
    static constexpr unsigned char kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    // Example: cp 0x20AC takes two continuations, so the lead is 0xE0 | 0x20AC >> 12 = 0xE2 and
    // the loop adds 0x82 and 0xAC.
    out += static_cast<char>(kLeadMarks[continuations] | cp >> (6 * continuations));
    for (int shift = 6 * (continuations - 1); shift >= 0; shift -= 6)
        out += static_cast<char>(0x80 | (cp >> shift & 0x3F));
}

std::size_t Utf8::Read(std::string_view text, std::size_t at, char32_t& cp) {
    Lead lead = leadOf(static_cast<unsigned char>(text[at]));
    // at must be below text.size(), so the subtraction cannot wrap; a sequence cut off by the end
    // of text returns 0.
    if (lead.length == 0 || text.size() - at < lead.length) return 0;
    char32_t value = lead.bits;
    for (std::size_t i = 1; i < lead.length; ++i) {
        auto byte = static_cast<unsigned char>(text[at + i]);
        if ((byte & 0xC0) != 0x80) return 0;
        value = value << 6 | (byte & 0x3F);
    }
    if (value < lead.smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    cp = value;
    return lead.length;
}

std::u16string Utf8::ToUtf16(std::string_view text) {
    std::u16string out;
    for (std::size_t at = 0; at < text.size();) {
        char32_t cp = 0;
        const std::size_t length = Read(text, at, cp);
        if (length == 0) cp = 0xFFFD;
        // A rejected position moves on by one byte only, so the next byte gets its own try:
        // "\xE2\x82" gives two U+FFFD.
        at += length == 0 ? 1 : length;
        if (cp >= 0x10000) {
            // Example: U+1F600 less 0x10000 is 0xF600, which gives the pair 0xD83D, 0xDE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

} // namespace kestrin::file
