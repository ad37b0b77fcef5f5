#include "engine/PieceFlusher.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace kestrin::engine {
namespace {

file::File NewPiece(const test::TempFolder& folder, int n) {
    file::File piece;
    EXPECT_TRUE(piece.createNew(folder / ("p" + std::to_string(n))).ok());
    std::string bytes = test::PatternBytes(4096, static_cast<std::uint32_t>(n));
    EXPECT_TRUE(piece.writeAt(bytes.data(), bytes.size(), 0).ok());
    return piece;
}

TEST(PieceFlusherTest, MorePiecesThanTheQueueHoldsAreAllFlushed) {
    test::TempFolder folder;
    PieceFlusher flusher(2);
    PieceFlusher::Failure failure;
    for (int n = 0; n < 12; ++n)
        ASSERT_TRUE(flusher.add(NewPiece(folder, n), failure));
    EXPECT_TRUE(flusher.finish(failure));
    // finish may be asked again, and stays content.
    EXPECT_TRUE(flusher.finish(failure));
}

TEST(PieceFlusherTest, FirstFailureIsKeptAndRefusesLaterPieces) {
    test::TempFolder folder;
    PieceFlusher flusher(4);
    PieceFlusher::Failure failure;
    ASSERT_TRUE(flusher.add(NewPiece(folder, 0), failure));
    // A file that was never opened cannot be flushed.
    ASSERT_TRUE(flusher.add(file::File(), failure));
    EXPECT_FALSE(flusher.finish(failure));
    EXPECT_EQ(failure.operation, messages::Operation::Flush);
    EXPECT_EQ(failure.status.error, EBADF);
    PieceFlusher::Failure later;
    EXPECT_FALSE(flusher.add(NewPiece(folder, 1), later));
    EXPECT_EQ(later.status.error, EBADF);
}

} // namespace
} // namespace kestrin::engine
