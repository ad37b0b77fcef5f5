// RangeCopier on Windows: there is no kernel copy of a byte range between two open files, so
// every range goes through the buffer, with the same bounded memory.
#include "platform/file/RangeCopier.h"

namespace kestrin::file {

Status RangeCopier::kernelCopy(const File&, std::int64_t&, const File&, std::int64_t&, std::int64_t&) {
    mUseKernelCopy = false;
    return Status::Ok();
}

} // namespace kestrin::file
