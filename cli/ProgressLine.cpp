/*
 * Draws one self-overwriting status line on a descriptor. update throttles redraws, setPercent
 * only stores the percentage the next draw shows, and clear erases the line before other output.
 */
#include "cli/ProgressLine.h"

#include <cstdio>
#include <unistd.h>

namespace kestrin::cli {

namespace {

constexpr auto kRedrawEvery = std::chrono::milliseconds(200);

void writeAll(int fd, const char* text, std::size_t length) {
    // Loops over partial writes; an error or a zero-byte write ends it silently.
    while (length > 0) {
        ssize_t n = ::write(fd, text, length);
        if (n <= 0) return;
        text += n;
        length -= static_cast<std::size_t>(n);
    }
}

} // namespace

ProgressLine::ProgressLine(int fd) : mFd(fd), mStart(std::chrono::steady_clock::now()) {}

void ProgressLine::update(std::int64_t copied, std::int64_t total) {
    auto now = std::chrono::steady_clock::now();
    // The first call and the one that reaches total always draw, so the line never starts late or
    // stops short of the final size.
    if (mShown && now - mLastDraw < kRedrawEvery && copied < total) return;
    mLastDraw = now;
    draw(copied);
}

void ProgressLine::draw(std::int64_t copied) {
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - mStart).count();
    double mib = static_cast<double>(copied) / (1024.0 * 1024.0);
    char line[96];
    int n = std::snprintf(line, sizeof line, "\r%3d%%  %.1f MiB  %.1f MiB/s  ", mPercent, mib,
                          seconds > 0 ? mib / seconds : 0.0);
    writeAll(mFd, line, static_cast<std::size_t>(n));
    mShown = true;
}

void ProgressLine::clear() {
    if (!mShown) return;
    const char wipe[] = "\r\033[K";
    writeAll(mFd, wipe, sizeof wipe - 1);
    mShown = false;
}

} // namespace kestrin::cli
