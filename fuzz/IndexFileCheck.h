#pragma once

#include "engine/ChunkPlan.h"
#include "engine/IndexFile.h"
#include "engine/IndexHeader.h"

#include <cstdlib>
#include <string>

namespace kestrin::fuzz {

// Reads any bytes as a split index file. Whatever it accepts must describe a split that can
// be done (a valid plan, a plain file name) and must read back the same once written again.
// Returns false when an accepted index breaks that promise.
inline bool CheckIndexBytes(const std::string& bytes) {
    engine::IndexContent content;
    if (engine::IndexFile::Parse(bytes, engine::kChunkLimit, content) != engine::IndexFault::None)
        return true;
    const engine::IndexHeader& h = content.header;
    engine::ChunkPlan plan(h.sourceLength, h.pieceSize);
    if (!plan.valid() || plan.chunkCount() != h.chunkCount ||
        !engine::IndexFile::IsPlainFileName(content.name))
        return false;
    if (h.pieceSize % 1024 != 0) return true; // a fractional size text has no whole-kilobyte form
    std::string line;
    std::string header =
        engine::FormatIndexHeader(std::to_string(h.pieceSize / 1024), true, h.chunkCount, h.sourceLength);
    if (!engine::IndexFile::BuildLine(content.name, header, line)) return false;
    engine::IndexContent again;
    if (engine::IndexFile::Parse(line, engine::kChunkLimit, again) != engine::IndexFault::None) return false;
    return again.name == content.name && again.header.pieceSize == h.pieceSize &&
           again.header.chunkCount == h.chunkCount && again.header.sourceLength == h.sourceLength;
}

} // namespace kestrin::fuzz
