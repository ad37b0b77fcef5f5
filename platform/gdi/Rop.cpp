#include "platform/gdi/Rop.h"

namespace kestrin::gdi::rop {

std::uint32_t Binary(int mode, std::uint32_t p, std::uint32_t d) {
    std::uint32_t r = d;
    switch (mode) {
    case 1:
        r = 0;
        break; // R2_BLACK
    case 2:
        r = ~(p | d);
        break; // R2_NOTMERGEPEN
    case 3:
        r = ~p & d;
        break; // R2_MASKNOTPEN
    case 4:
        r = ~p;
        break; // R2_NOTCOPYPEN
    case 5:
        r = p & ~d;
        break; // R2_MASKPENNOT
    case 6:
        r = ~d;
        break; // R2_NOT
    case 7:
        r = p ^ d;
        break; // R2_XORPEN
    case 8:
        r = ~(p & d);
        break; // R2_NOTMASKPEN
    case 9:
        r = p & d;
        break; // R2_MASKPEN
    case 10:
        r = ~(p ^ d);
        break; // R2_NOTXORPEN
    case 11:
        r = d;
        break; // R2_NOP
    case 12:
        r = ~p | d;
        break; // R2_MERGENOTPEN
    case 13:
        r = p;
        break; // R2_COPYPEN
    case 14:
        r = p | ~d;
        break; // R2_MERGEPENNOT
    case 15:
        r = p | d;
        break; // R2_MERGEPEN
    case 16:
        r = ~0u;
        break; // R2_WHITE
    default:
        break;
    }
    return (r & kColourBits) | kOpaque;
}

std::uint32_t Ternary(std::uint32_t rop, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
    const std::uint32_t code = (rop >> 16) & 0xFF;
    switch (code) {
    case 0xCC:
        return s | kOpaque; // SRCCOPY
    case 0x88:
        return (s & d) | kOpaque; // SRCAND
    case 0xEE:
        return (s | d) | kOpaque; // SRCPAINT
    case 0xF0:
        return p | kOpaque; // PATCOPY
    default:
        break;
    }
    // Bit i of the code is the result for pattern bit (i & 4), source bit (i & 2) and
    // destination bit (i & 1).
    std::uint32_t r = 0;
    for (int i = 0; i < 8; ++i) {
        if (!(code & (1u << i))) continue;
        r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    }
    return (r & kColourBits) | kOpaque;
}

bool UsesSource(std::uint32_t rop) {
    const std::uint32_t code = (rop >> 16) & 0xFF;
    return ((code >> 2) & 0x33) != (code & 0x33);
}

bool UsesPattern(std::uint32_t rop) {
    const std::uint32_t code = (rop >> 16) & 0xFF;
    return ((code >> 4) & 0x0F) != (code & 0x0F);
}

} // namespace kestrin::gdi::rop
