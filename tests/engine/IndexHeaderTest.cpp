/*
 * Tests the numeric parsing behind index headers and piece sizes. Value reads a leading number,
 * RoundToInt64 rounds half to even and checks the int64 range, and ParseIndexHeader reads piece
 * size with its k or m unit, chunk count and source length, then checks that they agree. ChunkPlan
 * then derives pieces, chunks and progress percentages from a source length and piece size.
 */
#include "engine/IndexHeader.h"
#include "engine/ChunkPlan.h"

#include <gtest/gtest.h>

namespace kestrin::engine {
namespace {

// Leading whitespace and a sign are accepted, and reading stops at the first character that cannot
// continue the number. "5e" reads as 5 because an exponent without digits is dropped, and text
// with no number reads as 0.
TEST(Value, ReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        long double value;
    } cases[] = {
        {"100", 100},
        {"0100", 100},
        {"  42abc", 42},
        {"", 0},
        {"abc", 0},
        {"-3", -3},
        {"1.5", 1.5},
        {"2e3", 2000},
        {"2E+3x", 2000},
        {"5e", 5},
        {"+7", 7},
        {".5", 0.5},
        {"1 2", 1},
        {"\t9", 9},
        {"0e99999", 0},
        {"12:34", 12},
        {"9223372036854775807", 9223372036854775807.0L},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Value(c.text), c.value) << c.text;
}

// 9223372036854775808 is one past INT64_MAX and gives no value. In PieceSizeOf, false scales by
// 1024 and true by 1048576.
TEST(RoundToInt64, HalvesGoToEvenAndTheRangeIsChecked) {
    EXPECT_EQ(RoundToInt64(2.5L), 2);
    EXPECT_EQ(RoundToInt64(3.5L), 4);
    EXPECT_EQ(RoundToInt64(-2.5L), -2);
    EXPECT_EQ(RoundToInt64(9223372036854775807.0L), INT64_MAX);
    EXPECT_FALSE(RoundToInt64(9223372036854775808.0L).has_value());
    EXPECT_FALSE(RoundToInt64(Value("1e30")).has_value());
    EXPECT_EQ(PieceSizeOf("0100", false), 102400);
    EXPECT_EQ(PieceSizeOf("1", true), 1048576);
    EXPECT_EQ(PieceSizeOf("1.0004", false), 1024); // 1024.4096
}

TEST(ParseIndexHeader, ReadsTheThreeFields) {
    IndexHeader h;
    // 512000 bytes in 102400-byte pieces makes five pieces of one chunk each, so a stated chunk
    // count of 5 is consistent.
    ASSERT_EQ(ParseIndexHeader("100k:5:512000", kChunkLimit, h), HeaderFault::None);
    EXPECT_EQ(h.pieceSize, 102400);
    EXPECT_EQ(h.chunkCount, 5);
    EXPECT_EQ(h.sourceLength, 512000);
    ASSERT_EQ(ParseIndexHeader("0100k:5:512000", kChunkLimit, h), HeaderFault::None);
    EXPECT_EQ(h.pieceSize, 102400);
    // Beyond 32 bits: a 6 GB source in 4000 MB pieces, 13 chunks a full piece, 6 for the rest.
    ASSERT_EQ(ParseIndexHeader("4000m:19:6000000000", kChunkLimit, h), HeaderFault::None);
    EXPECT_EQ(h.pieceSize, 4194304000);
    EXPECT_EQ(h.sourceLength, 6000000000);
}

// BadUnit covers a missing, absent or upper-case unit; OutOfRange covers missing, zero, negative
// or oversized fields; Inconsistent means the chunk count disagrees with what the sizes imply, as
// with 4 or 6 for a five-chunk split.
TEST(ParseIndexHeader, RefusesWhatCannotDescribeASplit) {
    struct Case {
        const char* header;
        HeaderFault fault;
    } cases[] = {
        {"100:5:512000", HeaderFault::BadUnit},
        {"100K:5:512000", HeaderFault::BadUnit},
        {"", HeaderFault::BadUnit},
        {"100k", HeaderFault::OutOfRange},
        {"100k:5", HeaderFault::OutOfRange},
        {"0k:5:512000", HeaderFault::OutOfRange},
        {"100k:0:512000", HeaderFault::OutOfRange},
        {"100k:5:0", HeaderFault::OutOfRange},
        {"100k:5:-512000", HeaderFault::OutOfRange},
        {"9e30k:1:5", HeaderFault::OutOfRange},
        {"100k:1e30:5", HeaderFault::OutOfRange},
        {"100k:4:512000", HeaderFault::Inconsistent},
        {"100k:6:512000", HeaderFault::Inconsistent},
        {"1k:9223372036854775807:9223372036854775807", HeaderFault::Inconsistent},
    };
    for (const auto& c : cases) {
        IndexHeader h;
        EXPECT_EQ(ParseIndexHeader(c.header, kChunkLimit, h), c.fault) << c.header;
    }
}

TEST(ChunkPlan, PiecesAndChunks) {
    ChunkPlan five(512000, 102400);
    EXPECT_EQ(five.pieceCount(), 5);
    EXPECT_EQ(five.chunkCount(), 5);
    // 250000 - 2*102400 leaves 45200 bytes for piece index 2.
    ChunkPlan three(250000, 102400);
    EXPECT_EQ(three.chunkCount(), 3);
    EXPECT_EQ(three.pieceLength(2), 45200);
    // 400 MB pieces exceed the chunk limit: two chunks each, 344,519,360 then 74,911,040.
    ChunkPlan big(419430400LL * 2 + 344519360, 419430400);
    EXPECT_EQ(big.chunksPerPiece(), 2);
    EXPECT_EQ(big.chunkLength(0, 0), 344519360);
    EXPECT_EQ(big.chunkLength(0, 1), 74911040);
    EXPECT_EQ(big.chunksOfPiece(2), 1); // a rest of exactly the chunk limit is one chunk
    EXPECT_EQ(big.chunkCount(), 5);
    // A zero-length source describes no split.
    EXPECT_FALSE(ChunkPlan(0, 1024).valid());
    EXPECT_EQ(ChunkPlan(INT64_MAX, 1, 1).chunkCount(), INT64_MAX);
}

TEST(ChunkPlan, ProgressIsRoundedHalfToEven) {
    // 102400/250000 is 40.96% and rounds to 41. For eight, 1/8 is 12.5%, which rounds to even 12,
    // and 3/8 is 37.5%, which rounds to 38.
    ChunkPlan three(250000, 102400);
    EXPECT_EQ(three.progressAt(102400), 41);
    EXPECT_EQ(three.progressAt(204800), 82);
    EXPECT_EQ(three.progressAt(250000), 100);
    ChunkPlan eight(8, 1);
    EXPECT_EQ(eight.progressAt(1), 12); // 12.5
    EXPECT_EQ(eight.progressAt(3), 38); // 37.5
}

} // namespace
} // namespace kestrin::engine
