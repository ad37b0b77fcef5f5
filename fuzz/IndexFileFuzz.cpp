// libFuzzer target over the split index file reader: fuzz/run.sh builds and runs it.
#include "fuzz/IndexFileCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (!kestrin::fuzz::CheckIndexBytes(bytes)) std::abort();
    return 0;
}
