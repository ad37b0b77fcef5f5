#pragma once

#include "engine/Sha256.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kestrin::engine {

// What a checksum file says about one split set: the digests it lists for the set's pieces and
// for the whole source. A file may list some of them only (a source's own checksum file lists
// just the source); it may not list any other file, nor one twice.
class SetChecksums {
  public:
    // Reads the checksum file at path for a set of pieceCount pieces cut from sourceName.
    // Nothing when it can be used, else the message that says why not.
    std::optional<std::string> load(const std::string& path, std::int64_t pieceCount,
                                    const std::string& sourceName);

    // The digest listed for piece k (0-based), if any.
    const Sha256Digest* piece(std::int64_t k) const;
    // The digest listed for the source, if any.
    const Sha256Digest* whole() const { return mWhole ? &*mWhole : nullptr; }

  private:
    std::optional<std::string> take(const std::string& path, const std::string& name,
                                    const Sha256Digest& digest);

    std::int64_t mPieceCount = 0;
    std::string mSourceName;
    std::vector<Sha256Digest> mPieces;
    std::vector<bool> mListed;
    std::optional<Sha256Digest> mWhole;
};

} // namespace kestrin::engine
