// kestrin-cli.exe prints in UTF-8 on the console it shares with whoever started it, and gives
// the console back with the code page it had: after it, the other programs in that console
// still print in theirs.
#include "tests/cli/CliProcess.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace kestrin::cli {
namespace {

TEST(WindowsConsole, TheConsolesCodePageIsGivenBack) {
    if (::GetConsoleOutputCP() == 0 && !::AllocConsole())
        GTEST_SKIP() << "no console to be had here (Wine with no display)";
    UINT before = ::GetConsoleOutputCP();
    ASSERT_TRUE(::SetConsoleOutputCP(936));
    test::TempFolder folder;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"merge", "gone.hpe"}, {"split"}}) {
        runCli(args, folder.path());
        EXPECT_EQ(::GetConsoleOutputCP(), 936u) << args[0];
    }
    ::SetConsoleOutputCP(before);
}

} // namespace
} // namespace kestrin::cli
