// RangeCopier's kernel copy on Linux: copy_file_range. (Windows has no such call; its
// RangeCopier always copies through the buffer.)
#include "platform/file/RangeCopier.h"

#include "platform/file/FileTrace.h"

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

} // namespace kestrin::file
