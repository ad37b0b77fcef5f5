#pragma once

#include "platform/file/Path.h"

#include <cstdint>
#include <string>

namespace kestrin::engine {

using file::EnsureTrailingBackslash;
using file::kPathSeparator;
using file::kPathSeparators;

struct SourceName {
    std::string name; // the file name with its extension: movie.avi
    std::string base; // the name without its last extension: movie
};

// Splits a path into the file name after the last separator and that name without its last
// extension. A "." only counts when it lies in the file name itself, so /old.files/data keeps
// the base data, and a name that starts with its only "." (.cfg) keeps it whole.
SourceName SplitSourceName(const std::string& path);

// The piece file name for piece n (1-based): at least three digits, then ".pe".
std::string PieceFileName(std::int64_t n);

// The number n of a piece file name PieceFileName(n) gives, or 0 for any other name.
std::int64_t PieceNumberOf(const std::string& name);

// The path up to and including its last separator, or "" when it has none.
std::string FolderOf(const std::string& path);

// A path with its trailing blanks removed, as the window's boxes are read.
std::string TrimTrailingBlanks(const std::string& text);

} // namespace kestrin::engine
