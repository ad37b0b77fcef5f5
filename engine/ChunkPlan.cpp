/*
 * Works out the piece and chunk counts once, in the constructor, and derives each piece's and each
 * chunk's length on demand from the fixed sizes.
 */
#include "engine/ChunkPlan.h"

#include <algorithm>
#include <cmath>

namespace kestrin::engine {

namespace {

std::int64_t ceilDiv(std::int64_t a, std::int64_t b) {
    return a / b + (a % b != 0 ? 1 : 0);
}

} // namespace

ChunkPlan::ChunkPlan(std::int64_t sourceLength, std::int64_t pieceSize, std::int64_t chunkLimit)
    : mSourceLength(sourceLength), mPieceSize(pieceSize), mChunkLimit(chunkLimit) {
    if (sourceLength < 1 || pieceSize < 1 || chunkLimit < 1) return;
    // For length 1000, piece size 300 and limit 128: 3 full pieces and a rest of 100, 3 chunks per
    // piece, 4 pieces and 3*3 + 1 = 10 chunks. The last chunk of piece 0 holds 300 - 256 = 44
    // bytes.
    std::int64_t fullPieces = sourceLength / pieceSize;
    std::int64_t rest = sourceLength % pieceSize;
    mChunksPerPiece = ceilDiv(pieceSize, chunkLimit);
    mPieceCount = fullPieces + (rest > 0 ? 1 : 0);
    // A piece never has more chunks than bytes, so the count never exceeds the length.
    mChunkCount = fullPieces * mChunksPerPiece + ceilDiv(rest, chunkLimit);
    mValid = true;
}

std::int64_t ChunkPlan::pieceLength(std::int64_t k) const {
    return std::min(mPieceSize, mSourceLength - k * mPieceSize);
}

std::int64_t ChunkPlan::chunksOfPiece(std::int64_t k) const {
    return ceilDiv(pieceLength(k), mChunkLimit);
}

std::int64_t ChunkPlan::chunkLength(std::int64_t k, std::int64_t j) const {
    return std::min(mChunkLimit, pieceLength(k) - j * mChunkLimit);
}

int ChunkPlan::progressAt(std::int64_t copied) const {
    double value = 100.0 / static_cast<double>(mSourceLength) * static_cast<double>(copied);
    // nearbyint rounds in the current mode, half to even by default, so length 8 and copied 1 give
    // 12.5, shown as 12.
    return static_cast<int>(std::nearbyint(value));
}

} // namespace kestrin::engine
