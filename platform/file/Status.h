#pragma once

#include <string>

namespace kestrin::file {

// The outcome of one file operation: 0 for success, else an errno value (or kShortFile) with
// the path it concerned, so that a caller can name both the file and the reason.
struct Status {
    // A read met the end of the file before it had the bytes it needed.
    static constexpr int kShortFile = -1;

    int error = 0;
    std::string path;

    bool ok() const { return error == 0; }
    static Status Ok() { return {}; }
    static Status Fail(int error, std::string path) { return {error, std::move(path)}; }
};

// The reason of an error code in the program's language (Chinese), for the messages that name
// a failed file and its cause.
std::string ReasonText(int error);

} // namespace kestrin::file
