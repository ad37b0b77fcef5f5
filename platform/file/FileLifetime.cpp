// What the File class does the same way on every system: ownership of the descriptor (a
// handle on Windows) through moves, and its end.
#include "platform/file/File.h"

#include <utility>

namespace kestrin::file {

File::~File() {
    close();
}

File::File(File&& other) noexcept : mFd(std::exchange(other.mFd, -1)), mPath(std::move(other.mPath)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        close();
        mFd = std::exchange(other.mFd, -1);
        mPath = std::move(other.mPath);
    }
    return *this;
}

void File::adopt(int fd, const std::string& path) {
    close();
    mFd = fd;
    mPath = path;
}

} // namespace kestrin::file
