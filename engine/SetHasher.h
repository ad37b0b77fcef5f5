#pragma once

#include "engine/Sha256.h"
#include "platform/file/File.h"
#include "platform/file/Status.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kestrin::engine {

// The SHA-256 of each piece of a split set and of all of them together (the source), from one
// pass over the bytes in order. Bytes are read through one buffer of a fixed size, so memory
// does not grow with the length hashed.
class SetHasher {
  public:
    explicit SetHasher(std::size_t bufferSize);

    // Reads length bytes of in from offset and adds them to the piece and to the whole. On
    // failure the Status names in; meeting its end early is file::Status::kShortFile.
    file::Status addFrom(const file::File& in, std::int64_t offset, std::int64_t length);
    // The digest of the bytes added since the last piece ended.
    Sha256Digest finishPiece();
    // The digest of every byte added.
    Sha256Digest finishWhole();

  private:
    // Below this a second thread costs more than it saves.
    static constexpr std::size_t kParallelBlock = std::size_t{256} << 10;

    void hashBoth(std::size_t n);

    std::vector<char> mBuffer;
    Sha256 mPiece;
    Sha256 mWhole;
};

} // namespace kestrin::engine
