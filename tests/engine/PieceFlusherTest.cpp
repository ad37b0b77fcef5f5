/*
 * Checks PieceFlusher, which takes written piece files and flushes them through a queue whose size
 * is set at construction. add answers Done when it accepts a piece, finish reports how the flushes
 * went, and after the first failure later pieces are refused with that failure.
 */
#include "engine/PieceFlusher.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace kestrin::engine {
namespace {

// Each piece is its own file, p<n>, holding 4096 pattern bytes seeded by n.
file::File NewPiece(const test::TempFolder& folder, int n) {
    file::File piece;
    EXPECT_TRUE(piece.createNew(folder / ("p" + std::to_string(n))).ok());
    std::string bytes = test::PatternBytes(4096, static_cast<std::uint32_t>(n));
    EXPECT_TRUE(piece.writeAt(bytes.data(), bytes.size(), 0).ok());
    return piece;
}

TEST(PieceFlusherTest, MorePiecesThanTheQueueHoldsAreAllFlushed) {
    test::TempFolder folder;
    // A queue of two takes twelve pieces, so add must flush older pieces to make room, and finish
    // flushes the rest.
    PieceFlusher flusher(2);
    PieceFlusher::Failure failure;
    for (int n = 0; n < 12; ++n)
        ASSERT_EQ(flusher.add(NewPiece(folder, n), failure), PieceFlusher::Result::Done);
    EXPECT_EQ(flusher.finish(failure), PieceFlusher::Result::Done);
    // finish may be asked again, and stays content.
    EXPECT_EQ(flusher.finish(failure), PieceFlusher::Result::Done);
}

TEST(PieceFlusherTest, FirstFailureIsKeptAndRefusesLaterPieces) {
    test::TempFolder folder;
    PieceFlusher flusher(4);
    PieceFlusher::Failure failure;
    ASSERT_EQ(flusher.add(NewPiece(folder, 0), failure), PieceFlusher::Result::Done);
    // A file that was never opened cannot be flushed.
    ASSERT_EQ(flusher.add(file::File(), failure), PieceFlusher::Result::Done);
    EXPECT_EQ(flusher.finish(failure), PieceFlusher::Result::Failed);
    EXPECT_EQ(failure.operation, messages::Operation::Flush);
    EXPECT_EQ(failure.status.error, EBADF);
    PieceFlusher::Failure later;
    EXPECT_EQ(flusher.add(NewPiece(folder, 1), later), PieceFlusher::Result::Failed);
    EXPECT_EQ(later.status.error, EBADF);
}

} // namespace
} // namespace kestrin::engine
