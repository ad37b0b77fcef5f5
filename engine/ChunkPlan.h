#pragma once

#include <cstdint>

namespace kestrin::engine {

// The largest amount copied in one chunk. It decides the chunk count written into the index
// header and the points where progress is reported.
inline constexpr std::int64_t kChunkLimit = 344519360;

// How a source of a given length is cut into pieces and each piece into chunks.
class ChunkPlan {
  public:
    ChunkPlan(std::int64_t sourceLength, std::int64_t pieceSize, std::int64_t chunkLimit = kChunkLimit);

    // False when a length is not positive.
    bool valid() const { return mValid; }

    std::int64_t sourceLength() const { return mSourceLength; }
    std::int64_t pieceSize() const { return mPieceSize; }
    std::int64_t chunkLimit() const { return mChunkLimit; }
    std::int64_t chunksPerPiece() const { return mChunksPerPiece; }
    std::int64_t pieceCount() const { return mPieceCount; }
    std::int64_t chunkCount() const { return mChunkCount; }

    // Length of piece k (0-based): the piece size, or the rest for a short last piece.
    std::int64_t pieceLength(std::int64_t k) const;
    // Number of chunks piece k is copied in.
    std::int64_t chunksOfPiece(std::int64_t k) const;
    // Length of chunk j (0-based) of piece k; it starts at j x chunk limit in the piece.
    std::int64_t chunkLength(std::int64_t k, std::int64_t j) const;

    // The progress bar's value after copied bytes: 100 / length x copied, rounded half to even.
    int progressAt(std::int64_t copied) const;

  private:
    std::int64_t mSourceLength;
    std::int64_t mPieceSize;
    std::int64_t mChunkLimit;
    std::int64_t mChunksPerPiece = 0;
    std::int64_t mPieceCount = 0;
    std::int64_t mChunkCount = 0;
    bool mValid = false;
};

} // namespace kestrin::engine
