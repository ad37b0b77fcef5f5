/*
 * Checks IndexFile's name rules: NameFaultOf sorts a name into one fault class, IsStorableName and
 * IsPlainFileName must accept exactly the names with no fault, and BuildLine must refuse names
 * that would fault.
 */
#include "engine/IndexFile.h"

#include <gtest/gtest.h>

namespace kestrin::engine {
namespace {

// Names are checked against the rules of both systems, whichever system reads the index.
TEST(IndexFile, NamesMustBePlainFileNamesOnLinuxAndWindows) {
    // Device names count only as the whole stem before the first dot, in any letter case and with
    // trailing spaces ignored. "Nul .avi" and "con.tar.gz" fault, while CONSOLE, xcon, COM10 and
    // LPT do not.
    struct Case {
        const char* name;
        NameFault fault;
    } cases[] = {
        {"movie.avi", NameFault::None},
        {"电影 第1集.avi", NameFault::None},
        {".cfg", NameFault::None},
        {" leading space.avi", NameFault::None},
        {"a. b.avi", NameFault::None},
        {"CONSOLE.avi", NameFault::None}, // device names only as the whole stem
        {"xcon.avi", NameFault::None},
        {"COM10.avi", NameFault::None},
        {"LPT.avi", NameFault::None},
        {"", NameFault::Unstorable},
        {"what?.avi", NameFault::Unstorable},
        {"tab\there.avi", NameFault::Unstorable},
        {"bad\xff.avi", NameFault::Unstorable},
        {"..\\x", NameFault::ForbiddenCharacter},
        {"../x", NameFault::ForbiddenCharacter},
        {"C:x", NameFault::ForbiddenCharacter},
        {"a:b", NameFault::ForbiddenCharacter},
        {"a*b", NameFault::ForbiddenCharacter},
        {"say \"hi\".txt", NameFault::ForbiddenCharacter},
        {"a<b>c", NameFault::ForbiddenCharacter},
        {"a|b", NameFault::ForbiddenCharacter},
        {"CON", NameFault::DeviceName},
        {"CON.avi", NameFault::DeviceName},
        {"con.tar.gz", NameFault::DeviceName},
        {"Nul .avi", NameFault::DeviceName},
        {"prn", NameFault::DeviceName},
        {"aux.h", NameFault::DeviceName},
        {"COM1.log", NameFault::DeviceName},
        {"lpt9", NameFault::DeviceName},
        {"COM0", NameFault::DeviceName},
        {"LPT².txt", NameFault::DeviceName},
        {".", NameFault::TrailingDotOrSpace},
        {"..", NameFault::TrailingDotOrSpace},
        {"movie.", NameFault::TrailingDotOrSpace},
        {"movie.avi ", NameFault::TrailingDotOrSpace},
    };
    // All three functions are checked on each case, so they cannot drift apart on any one name.
    for (const auto& c : cases) {
        EXPECT_EQ(IndexFile::NameFaultOf(c.name), c.fault) << c.name;
        EXPECT_EQ(IndexFile::IsStorableName(c.name), c.fault == NameFault::None) << c.name;
        EXPECT_EQ(IndexFile::IsPlainFileName(c.name), c.fault == NameFault::None) << c.name;
    }
}

// Names from four different fault classes are all refused here, so no index can name a file that a
// merge would later reject.
TEST(IndexFile, NoIndexLineIsBuiltForANameAMergeWouldRefuse) {
    std::string line;
    for (const char* name : {"CON.avi", "a:b", "a\\b", "movie."})
        EXPECT_FALSE(IndexFile::BuildLine(name, "100k:3:250000", line)) << name;
}

} // namespace
} // namespace kestrin::engine
