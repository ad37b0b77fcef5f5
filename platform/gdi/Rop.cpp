/*
 * Applies raster operations to native pixels bit by bit. Binary maps each R2 mode to a fixed
 * bitwise formula over pen and destination. Ternary reads the ROP3 index byte as an eight-entry
 * truth table and ORs together the terms whose bit is set, answering a few codes directly.
 * UsesSource and UsesPattern read the same byte to tell whether the table depends on that input.
 */
#include "platform/gdi/Rop.h"

#include "platform/gdi/Dc.h"

namespace kestrin::gdi::rop {

namespace {

// The index byte of a ROP3 code: the operation's truth table over pattern, source and destination.
constexpr std::uint32_t IndexOf(std::uint32_t rop) {
    return (rop >> 16) & 0xFF;
}

} // namespace

std::uint32_t Binary(int mode, std::uint32_t p, std::uint32_t d) {
    std::uint32_t r = d;
    switch (mode) {
    case R2_BLACK:
        r = 0;
        break;
    case R2_NOTMERGEPEN:
        r = ~(p | d);
        break;
    case R2_MASKNOTPEN:
        r = ~p & d;
        break;
    case R2_NOTCOPYPEN:
        r = ~p;
        break;
    case R2_MASKPENNOT:
        r = p & ~d;
        break;
    case R2_NOT:
        r = ~d;
        break;
    case R2_XORPEN:
        r = p ^ d;
        break;
    case R2_NOTMASKPEN:
        r = ~(p & d);
        break;
    case R2_MASKPEN:
        r = p & d;
        break;
    case R2_NOTXORPEN:
        r = ~(p ^ d);
        break;
    case R2_NOP:
        r = d;
        break;
    case R2_MERGENOTPEN:
        r = ~p | d;
        break;
    case R2_COPYPEN:
        r = p;
        break;
    case R2_MERGEPENNOT:
        r = p | ~d;
        break;
    case R2_MERGEPEN:
        r = p | d;
        break;
    case R2_WHITE:
        r = ~0u;
        break;
    // An unknown mode leaves the destination as it is, though still made opaque.
    default:
        break;
    }
    return (r & kColourBits) | kOpaque;
}

std::uint32_t Ternary(std::uint32_t rop, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
    const std::uint32_t code = IndexOf(rop);
    switch (code) {
    case IndexOf(SRCCOPY):
        return s | kOpaque;
    case IndexOf(SRCAND):
        return (s & d) | kOpaque;
    case IndexOf(SRCPAINT):
        return (s | d) | kOpaque;
    case IndexOf(PATCOPY):
        return p | kOpaque;
    default:
        break;
    }
    // Bit i of the code is the result for pattern bit (i & 4), source bit (i & 2) and
    // destination bit (i & 1).
    std::uint32_t r = 0;
    // Code 0xF0 sets bits 4 to 7, exactly the terms with i & 4, and these OR together to p.
    for (int i = 0; i < 8; ++i) {
        if (!(code & (1u << i))) continue;
        r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    }
    return (r & kColourBits) | kOpaque;
}

bool UsesSource(std::uint32_t rop) {
    const std::uint32_t code = IndexOf(rop);
    // Compares the half of the table with the source bit set against the half without it. For 0xF0
    // both give 0x30, so the source is not read.
    return ((code >> 2) & 0x33) != (code & 0x33);
}

bool UsesPattern(std::uint32_t rop) {
    const std::uint32_t code = IndexOf(rop);
    // Compares the high nibble, where the pattern bit is set, with the low nibble; 0xCC gives C
    // against C, so it reads no pattern.
    return ((code >> 4) & 0x0F) != (code & 0x0F);
}

} // namespace kestrin::gdi::rop
