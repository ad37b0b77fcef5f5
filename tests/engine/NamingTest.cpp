/*
 * Checks the path and name helpers the runs rely on, using tables of inputs and their expected
 * results.
 */
#include "engine/Naming.h"

#include <gtest/gtest.h>

namespace kestrin::engine {
namespace {

// The base drops only the last extension, and a name whose only dot leads keeps it. A dot in a
// folder name is ignored, a trailing separator leaves both name and base empty, and a trailing dot
// goes from the base.
TEST(SplitSourceName, NameAndBaseFromThePathsFileName) {
    struct Case {
        const char* path;
        const char* name;
        const char* base;
    } cases[] = {
        {"/a/movie.avi", "movie.avi", "movie"},
        {"x.tar.gz", "x.tar.gz", "x.tar"},
        {"/a/.cfg", ".cfg", ".cfg"},
        {"/old.files/data", "data", "data"},
        {"a.b.c", "a.b.c", "a.b"},
        {"README", "README", "README"},
        {"/a/b/", "", ""},
        {"/a/name.", "name.", "name"},
    };
    for (const auto& c : cases) {
        SourceName n = SplitSourceName(c.path);
        EXPECT_EQ(n.name, c.name) << c.path;
        EXPECT_EQ(n.base, c.base) << c.path;
    }
}

// Numbers are zero-padded to three digits; wider ones are written whole, beyond 32 bits too.
TEST(PieceFileName, AtLeastThreeDigits) {
    EXPECT_EQ(PieceFileName(1), "001.pe");
    EXPECT_EQ(PieceFileName(12), "012.pe");
    EXPECT_EQ(PieceFileName(999), "999.pe");
    EXPECT_EQ(PieceFileName(1000), "1000.pe");
    EXPECT_EQ(PieceFileName(12345678901), "12345678901.pe");
}

TEST(EnsureTrailingBackslash, AddsTheSeparatorOnlyWhenMissing) {
    const std::string s(1, kPathSeparator);
    struct Case {
        std::string in;
        std::string out;
    } cases[] = {{"/d/out", "/d/out" + s}, {"/d/out/", "/d/out/"}, {"/", "/"}, {"", s}, {"rel", "rel" + s},
#ifdef _WIN32
                 {"C:\\d\\out", "C:\\d\\out\\"}, {"C:\\d\\out\\", "C:\\d\\out\\"}, {"C:", "C:\\"},
#endif
    };
    // The separator is added only when missing, so an empty path becomes the separator alone.
    for (const auto& c : cases) {
        std::string path = c.in;
        EnsureTrailingBackslash(path);
        EXPECT_EQ(path, c.out) << c.in;
    }
}

TEST(FolderOf, KeepsTheLastSeparator) {
    EXPECT_EQ(FolderOf("/a/b/movie.hpe"), "/a/b/");
    EXPECT_EQ(FolderOf("movie.hpe"), "");
    // TrimTrailingBlanks keeps leading and inner blanks, and an all-blank text becomes empty.
    EXPECT_EQ(TrimTrailingBlanks("  a b  "), "  a b");
    EXPECT_EQ(TrimTrailingBlanks("   "), "");
}

} // namespace
} // namespace kestrin::engine
