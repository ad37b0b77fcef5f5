/*
 * Gives the C library's strerror text for the error code.
 */
#include "platform/file/Status.h"

#include <cstring>

namespace kestrin::file {

std::string SystemReasonText(int error) {
    return std::strerror(error);
}

} // namespace kestrin::file
