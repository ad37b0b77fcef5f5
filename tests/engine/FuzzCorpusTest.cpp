// The fuzz target's seed corpus, replayed on every build so that the promise the fuzzer checks
// holds under any compiler.
#include "fuzz/IndexFileCheck.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kestrin::fuzz {
namespace {

TEST(FuzzCorpus, EveryAcceptedIndexDescribesASplitAndReadsBack) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(KESTRIN_FUZZ_CORPUS)) {
        EXPECT_TRUE(CheckIndexBytes(test::ReadFile(test::Utf8Of(entry.path())))) << entry.path();
        ++files;
    }
    EXPECT_GE(files, 10);
}

} // namespace
} // namespace kestrin::fuzz
