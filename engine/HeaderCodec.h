#pragma once

#include <optional>
#include <string>

namespace kestrin::engine {

// The reversible scrambling of the index header. Each byte is shifted by its position, mixed
// with the key and woven (append, then reverse the whole text) into the result.
std::string ScrambleHeader(const std::string& header);

// Undoes the weave: drops every CR LF pair (the line end), then takes the characters back in
// the order the weave laid them down.
std::string UnweaveText(const std::string& text);

// Undoes the key and the shift; nothing when a byte leaves 0..255, which makes the index
// file invalid.
std::optional<std::string> DecodeHeaderBytes(const std::string& text);

} // namespace kestrin::engine
