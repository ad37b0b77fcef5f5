// libFuzzer target over the checksum file reader: fuzz/run.sh builds and runs it. Whatever bytes
// lie in NAME.sha256, the reader gives either a message that names the file, or digests for
// members of the set alone, which read back the same once written again in sha256sum's form.
#include "engine/ChecksumFile.h"
#include "engine/Naming.h"
#include "engine/SetChecksums.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>

namespace {

using namespace kestrin::engine;

constexpr std::int64_t kPieces = 3;
const std::string kSource = "movie.avi";

// A folder of our own for the fuzzer's files, removed when it ends. The path lives for ever, so
// that it is still there for the removal at exit.
const std::string& folder() {
    static const std::string* path = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrin-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        auto* made = new std::string(pattern + "/");
        std::atexit([] { std::filesystem::remove_all(folder()); });
        return made;
    }();
    return *path;
}

void write(const std::string& path, const std::string& bytes) {
    std::filesystem::remove(path); // a new file: no flush of a file rewritten in place
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The accepted digests, written again as sha256sum writes them.
std::string standardForm(const SetChecksums& sums) {
    std::string lines;
    for (std::int64_t k = 0; k < kPieces; ++k)
        if (const Sha256Digest* digest = sums.piece(k))
            lines += ChecksumFile::Line(*digest, PieceFileName(k + 1));
    if (sums.whole()) lines += ChecksumFile::Line(*sums.whole(), kSource);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = folder() + "movie.sha256";
    write(path, std::string(reinterpret_cast<const char*>(data), size));
    SetChecksums sums;
    if (auto problem = sums.load(path, kPieces, kSource)) {
        if (problem->find(path) == std::string::npos) std::abort();
        return 0;
    }
    const std::string lines = standardForm(sums);
    write(path, lines);
    SetChecksums again;
    if (again.load(path, kPieces, kSource) || standardForm(again) != lines) std::abort();
    return 0;
}
