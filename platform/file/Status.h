#pragma once

#include <string>

namespace kestrin::file {

// The outcome of one file operation: 0 for success, else an errno value (or kShortFile) with
// the path it concerned, so that a caller can name both the file and the reason. On Windows a
// system error with an errno counterpart is given as that errno value, any other as
// kSystemError plus the system's own code.
struct Status {
    // A read met the end of the file before it had the bytes it needed.
    static constexpr int kShortFile = -1;
    static constexpr int kSystemError = 0x20000000;

    int error = 0;
    std::string path;

    bool ok() const { return error == 0; }
    static Status Ok() { return {}; }
    static Status Fail(int error, std::string path) { return {error, std::move(path)}; }
};

// The reason of an error code in the program's language (Chinese), for the messages that name
// a failed file and its cause.
std::string ReasonText(int error);
// The reason of an error that the shared table does not hold, from the system's own table.
std::string SystemReasonText(int error);

} // namespace kestrin::file
