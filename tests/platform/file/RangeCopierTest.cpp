/*
 * Runs RangeCopier over a 100,000-byte file, once with its first constructor argument false and
 * once true. It covers ranges copied to offsets in steps, a stop asked for between steps, a source
 * shorter than the range, and an output opened only for reading.
 */
#include "platform/file/RangeCopier.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestrin::file {
namespace {

using test::PatternBytes;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

class RangeCopierTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        bytes = PatternBytes(100000);
        WriteFile(folder / "in", bytes);
        ASSERT_TRUE(in.openRead(folder / "in").ok());
        ASSERT_TRUE(out.createNew(folder / "out").ok());
    }

    // The folder is declared before the files, so the files are destroyed, and closed, before the
    // folder goes.
    TempFolder folder;
    std::string bytes;
    File in, out;
};

TEST_P(RangeCopierTest, CopiesRangesToOffsetsInSteps) {
    RangeCopier copier(GetParam(), 4096);
    std::vector<std::int64_t> steps;
    // stopped starts true, which shows that a copy that finishes clears it.
    bool stopped = true;
    auto onStep = [&](std::int64_t copied) {
        steps.push_back(copied);
        return true;
    };
    // The second half first, then the first: positioned copies do not depend on order.
    ASSERT_TRUE(copier.copy(in, 50000, out, 50000, 50000, 20000, onStep, stopped).ok());
    ASSERT_TRUE(copier.copy(in, 0, out, 0, 50000, 1 << 30, nullptr, stopped).ok());
    EXPECT_FALSE(stopped);
    // 50,000 bytes in steps of 20,000 report running totals of 20,000, 40,000 and 50,000. The
    // second copy passes no callback and adds nothing to the list.
    EXPECT_EQ(steps, (std::vector<std::int64_t>{20000, 40000, 50000}));
    out.close();
    EXPECT_EQ(ReadFile(folder / "out"), bytes);
}

TEST_P(RangeCopierTest, StopsBetweenSteps) {
    RangeCopier copier(GetParam(), 4096);
    bool stopped = false;
    // Returns false once 30,000 bytes are copied. After steps ending at 10,000, 20,000 and 30,000
    // the copy stops, still reports success and sets stopped.
    auto onStep = [](std::int64_t copied) { return copied < 30000; };
    ASSERT_TRUE(copier.copy(in, 0, out, 0, 100000, 10000, onStep, stopped).ok());
    EXPECT_TRUE(stopped);
    std::int64_t length = 0;
    ASSERT_TRUE(out.length(length).ok());
    EXPECT_EQ(length, 30000);
}

TEST_P(RangeCopierTest, AShortSourceIsAFailureNamingTheSource) {
    RangeCopier copier(GetParam(), 4096);
    bool stopped = false;
    Status s = copier.copy(in, 90000, out, 0, 20000, 1 << 20, nullptr, stopped);
    // 90,000 + 20,000 runs 10,000 bytes past the end of the 100,000-byte source.
    EXPECT_EQ(s.error, Status::kShortFile);
    EXPECT_EQ(s.path, folder / "in");
}

TEST_P(RangeCopierTest, AReadOnlyOutputIsAFailureNamingTheOutput) {
    RangeCopier copier(GetParam(), 4096);
    File readOnly;
    ASSERT_TRUE(readOnly.openRead(folder / "in").ok());
    bool stopped = false;
    Status s = copier.copy(in, 0, readOnly, 0, 1000, 1 << 20, nullptr, stopped);
    EXPECT_FALSE(s.ok());
    // readOnly was opened on in, so the output's path here is folder/in.
    EXPECT_EQ(s.path, folder / "in");
#ifdef _WIN32
    EXPECT_EQ(s.error, EACCES); // Windows refuses a write through a handle opened for reading
#else
    EXPECT_EQ(s.error, EBADF);
#endif
}

INSTANTIATE_TEST_SUITE_P(KernelAndBuffer, RangeCopierTest, ::testing::Bool());

} // namespace
} // namespace kestrin::file
