#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/gdi/Canvas.h"

namespace kestrin::gdi {

// Image files, read and written by the system's image codecs (the backend beside TextRenderer).

// PNG bytes of a canvas (opaque RGB); empty on failure.
std::vector<std::uint8_t> EncodePng(const Canvas& canvas);
// Writes the canvas as a PNG file; false when the file cannot be written.
bool SavePng(const Canvas& canvas, const std::string& path);
// Decodes PNG, BMP, ICO (the first image) or another format the system reads into an opaque canvas;
// with `alpha`, also each pixel's opacity (0 to 255), row by row. Nothing on bad data.
std::optional<Canvas> DecodeImage(std::span<const std::uint8_t> data,
                                  std::vector<std::uint8_t>* alpha = nullptr);

} // namespace kestrin::gdi
