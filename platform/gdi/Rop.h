#pragma once

#include <cstdint>

namespace kestrin::gdi::rop {

// Raster operations on native pixels (0xFFRRGGBB). Bitwise operations do not care about the
// byte order, so they work on the 24 colour bits directly; the result is opaque.
constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t kColourBits = 0x00FFFFFFu;

// A drawing mode (R2_*) applied to pen colour p and destination d.
std::uint32_t Binary(int mode, std::uint32_t p, std::uint32_t d);

// A raster operation (the ROP3 code's index byte) applied to pattern p, source s, destination d.
std::uint32_t Ternary(std::uint32_t rop, std::uint32_t p, std::uint32_t s, std::uint32_t d);

// True when the ROP3 code reads the source / the pattern.
bool UsesSource(std::uint32_t rop);
bool UsesPattern(std::uint32_t rop);

} // namespace kestrin::gdi::rop
