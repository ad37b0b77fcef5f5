// What Windows reads from kestrin-cli.exe without running it: the version shown in the file's
// properties, the icon Explorer shows, and the manifest with the DPI awareness.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>

namespace kestrin::cli {
namespace {

// The buffer is sized by the UTF-8 byte count, which is never less than the UTF-16 units needed,
// and then trimmed to the count converted. A failed conversion returns 0 and leaves an empty
// string.
std::wstring wide(const std::string& utf8) {
    std::wstring w(utf8.size(), L'\0');
    w.resize(static_cast<std::size_t>(::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                                            w.data(), static_cast<int>(w.size()))));
    return w;
}

const std::wstring kProgram = wide(KESTRIN_CLI_PATH);

// Reads from the one string table keyed 080404b0, so a string stored under another language block
// comes back empty. The length reported includes the terminating null, hence length - 1; a missing
// key or zero length gives L"".
std::wstring versionString(const std::vector<char>& info, const wchar_t* name) {
    void* value = nullptr;
    UINT length = 0;
    std::wstring key = std::wstring(L"\\StringFileInfo\\080404b0\\") + name;
    if (!::VerQueryValueW(info.data(), key.c_str(), &value, &length) || length == 0) return L"";
    return std::wstring(static_cast<const wchar_t*>(value), length - 1);
}

TEST(WindowsResources, TheVersionIsOneTen) {
    DWORD size = ::GetFileVersionInfoSizeW(kProgram.c_str(), nullptr);
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_TRUE(::GetFileVersionInfoW(kProgram.c_str(), 0, size, info.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // The high 16 bits hold the major number and the low 16 the minor, so 1.10 is (1 << 16) | 10 =
    // 65546. Only the most-significant half is checked, so build and revision are not pinned.
    EXPECT_EQ(fixed->dwFileVersionMS, (1u << 16) | 10u);
    EXPECT_EQ(fixed->dwProductVersionMS, (1u << 16) | 10u);
    EXPECT_EQ(versionString(info, L"ProductVersion"), L"1.10");
    EXPECT_EQ(versionString(info, L"FileDescription"), L"Kestrin文件分割器 命令行版");
    EXPECT_EQ(versionString(info, L"OriginalFilename"), L"kestrin-cli.exe");
}

TEST(WindowsResources, IconAndManifestAreInside) {
    // Loaded as a data file, so nothing in the program runs; the icon group and the manifest are
    // both looked up by id 1.
    HMODULE module = ::LoadLibraryExW(kProgram.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    EXPECT_NE(::FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */), nullptr);
    HRSRC manifest = ::FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24) /* RT_MANIFEST */);
    ASSERT_NE(manifest, nullptr);
    const char* bytes = static_cast<const char*>(::LockResource(::LoadResource(module, manifest)));
    // The text length comes from SizeofResource rather than from any terminator in the resource
    // bytes.
    std::string text(bytes, ::SizeofResource(module, manifest));
    EXPECT_NE(text.find("<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2"),
              std::string::npos);
    EXPECT_NE(text.find("level=\"asInvoker\""), std::string::npos);
    ::FreeLibrary(module);
}

} // namespace
} // namespace kestrin::cli
