#include "engine/SetHasher.h"

#include <algorithm>

namespace kestrin::engine {

SetHasher::SetHasher(std::size_t bufferSize) : mBuffer(std::max<std::size_t>(bufferSize, 1)) {}

file::Status SetHasher::addFrom(const file::File& in, std::int64_t offset, std::int64_t length) {
    while (length > 0) {
        auto n = static_cast<std::size_t>(std::min<std::int64_t>(length, static_cast<std::int64_t>(mBuffer.size())));
        if (file::Status s = in.readAt(mBuffer.data(), n, offset); !s.ok()) return s;
        mPiece.add(mBuffer.data(), n);
        mWhole.add(mBuffer.data(), n);
        offset += static_cast<std::int64_t>(n);
        length -= static_cast<std::int64_t>(n);
    }
    return file::Status::Ok();
}

Sha256Digest SetHasher::finishPiece() {
    return mPiece.finish();
}

Sha256Digest SetHasher::finishWhole() {
    return mWhole.finish();
}

} // namespace kestrin::engine
