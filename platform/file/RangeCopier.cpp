#include "platform/file/RangeCopier.h"

#include "platform/file/FileTrace.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace kestrin::file {

namespace {

// Errors of copy_file_range that belong to the output file; any other error is retried
// through the buffer, whose plain read and write tell which file failed and why.
bool isOutputError(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

} // namespace

RangeCopier::RangeCopier(bool useKernelCopy, std::size_t bufferSize)
    : mUseKernelCopy(useKernelCopy), mBufferSize(std::max<std::size_t>(bufferSize, 1)) {}

Status RangeCopier::copy(const File& in, std::int64_t inOffset, const File& out, std::int64_t outOffset,
                         std::int64_t length, std::int64_t stepBytes, const StepFunction& onStep,
                         bool& stopped) {
    stopped = false;
    stepBytes = std::max<std::int64_t>(stepBytes, 1);
    std::int64_t copied = 0;
    while (copied < length) {
        std::int64_t step = std::min(mSizer ? mSizer->next(stepBytes) : stepBytes, length - copied);
        auto started = std::chrono::steady_clock::now();
        if (Status s = copyStep(in, inOffset, out, outOffset, step); !s.ok()) return s;
        if (mSizer) mSizer->took(step, std::chrono::steady_clock::now() - started);
        copied += step;
        if (onStep && !onStep(copied)) {
            stopped = copied < length;
            return Status::Ok();
        }
    }
    return Status::Ok();
}

Status RangeCopier::copyStep(const File& in, std::int64_t& inOffset, const File& out, std::int64_t& outOffset,
                             std::int64_t length) {
    std::int64_t left = length;
    if (mUseKernelCopy) {
        if (Status s = kernelCopy(in, inOffset, out, outOffset, left); !s.ok()) return s;
    }
    return bufferCopy(in, inOffset, out, outOffset, left);
}

Status RangeCopier::kernelCopy(const File& in, std::int64_t& inOffset, const File& out,
                               std::int64_t& outOffset, std::int64_t& left) {
    while (left > 0) {
        loff_t from = inOffset, to = outOffset;
        ssize_t n = trace::Refused(trace::Op::Copy, out.path())
                        ? -1
                        : ::copy_file_range(in.fd(), &from, out.fd(), &to, static_cast<std::size_t>(left), 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && isOutputError(errno)) return Status::Fail(errno, out.path());
        if (n < 0) {
            // EXDEV, ENOSYS, EOPNOTSUPP, EINVAL: this pair of file systems cannot do it.
            // Anything else is found again, with the right file named, by the buffered copy.
            if (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL)
                mUseKernelCopy = false;
            return Status::Ok();
        }
        // 0 is the end of the source, or a file system that copies nothing this way: the
        // buffered copy tells the two apart.
        if (n == 0) return Status::Ok();
        inOffset += n;
        outOffset += n;
        left -= n;
    }
    return Status::Ok();
}

Status RangeCopier::bufferCopy(const File& in, std::int64_t& inOffset, const File& out,
                               std::int64_t& outOffset, std::int64_t left) {
    if (left > 0 && mBuffer.empty()) mBuffer.resize(mBufferSize);
    while (left > 0) {
        std::size_t n =
            static_cast<std::size_t>(std::min<std::int64_t>(left, static_cast<std::int64_t>(mBufferSize)));
        if (Status s = in.readAt(mBuffer.data(), n, inOffset); !s.ok()) return s;
        if (Status s = out.writeAt(mBuffer.data(), n, outOffset); !s.ok()) return s;
        inOffset += static_cast<std::int64_t>(n);
        outOffset += static_cast<std::int64_t>(n);
        left -= static_cast<std::int64_t>(n);
    }
    return Status::Ok();
}

} // namespace kestrin::file
