#include "engine/SetHasher.h"

#include <algorithm>
#include <future>
#include <system_error>

namespace kestrin::engine {

SetHasher::SetHasher(std::size_t bufferSize) : mBuffer(std::max<std::size_t>(bufferSize, 1)) {}

file::Status SetHasher::addFrom(const file::File& in, std::int64_t offset, std::int64_t length) {
    while (length > 0) {
        auto n = static_cast<std::size_t>(
            std::min<std::int64_t>(length, static_cast<std::int64_t>(mBuffer.size())));
        if (file::Status s = in.readAt(mBuffer.data(), n, offset); !s.ok()) return s;
        hashBoth(n);
        offset += static_cast<std::int64_t>(n);
        length -= static_cast<std::int64_t>(n);
    }
    return file::Status::Ok();
}

// The two digests of a large block are computed at once on two cores: a split or a merge with
// checksums then takes about the time of one digest, not of two. Without a thread to be had,
// one after the other.
void SetHasher::hashBoth(std::size_t n) {
    std::future<void> whole;
    if (n >= kParallelBlock) {
        try {
            whole = std::async(std::launch::async, [this, n] { mWhole.add(mBuffer.data(), n); });
        } catch (const std::system_error&) {
        }
    }
    if (!whole.valid()) mWhole.add(mBuffer.data(), n);
    mPiece.add(mBuffer.data(), n);
    if (whole.valid()) whole.get();
}

Sha256Digest SetHasher::finishPiece() {
    return mPiece.finish();
}

Sha256Digest SetHasher::finishWhole() {
    return mWhole.finish();
}

} // namespace kestrin::engine
