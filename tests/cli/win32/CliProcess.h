#pragma once

// kestrin-cli.exe started on Windows, for tests/cli/CliProcess.h: the arguments go on one
// command line, quoted as the C runtime splits it again, and the output goes to files.
#include "tests/support/TempFolder.h"

#include <string>
#include <utility>
#include <vector>

#include <windows.h>

namespace kestrin::cli {

// Placeholder for the POSIX side's settings: the Windows tests change nothing around the child.
struct CliSetup {};

class CliProcess {
  public:
    CliProcess(const std::vector<std::string>& args, const std::string& folder, CliSetup = {}) {
        std::wstring commandLine = quoted(wide(KESTRIN_CLI_PATH));
        for (const auto& a : args)
            commandLine += L" " + quoted(wide(a));
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        mOut = output(outPath(), inherit);
        mErr = output(errPath(), inherit);
        STARTUPINFOW start{};
        start.cb = sizeof start;
        start.dwFlags = STARTF_USESTDHANDLES;
        start.hStdInput = INVALID_HANDLE_VALUE;
        start.hStdOutput = mOut;
        start.hStdError = mErr;
        PROCESS_INFORMATION info{};
        if (::CreateProcessW(wide(KESTRIN_CLI_PATH).c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                             nullptr, wide(folder).c_str(), &start, &info)) {
            ::CloseHandle(info.hThread);
            mProcess = info.hProcess;
        }
    }

    // A test that ends early does not leave its child running.
    ~CliProcess() {
        if (mProcess) {
            ::TerminateProcess(mProcess, 1);
            ::WaitForSingleObject(mProcess, INFINITE);
            ::CloseHandle(mProcess);
        }
        closeOutputs();
    }
    CliProcess(const CliProcess&) = delete;
    CliProcess& operator=(const CliProcess&) = delete;

    Outcome wait() {
        Outcome o;
        if (mProcess) {
            ::WaitForSingleObject(mProcess, INFINITE);
            DWORD code = 0;
            if (::GetExitCodeProcess(mProcess, &code)) o.status = static_cast<int>(code);
            ::CloseHandle(mProcess);
            mProcess = nullptr;
        }
        closeOutputs();
        o.out = textOf(test::ReadFile(outPath()));
        o.err = textOf(test::ReadFile(errPath()));
        return o;
    }

  private:
    std::string outPath() const { return mCapture / "out"; }
    std::string errPath() const { return mCapture / "err"; }

    static std::wstring wide(const std::string& utf8) {
        std::wstring w(utf8.size(), L'\0');
        int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(),
                                      static_cast<int>(w.size()));
        w.resize(static_cast<std::size_t>(n > 0 ? n : 0));
        return w;
    }

    // One argument as CommandLineToArgvW and the C runtime read it back: in quotes, with the
    // backslashes before a quote (or before the closing quote) doubled.
    static std::wstring quoted(const std::wstring& arg) {
        std::wstring out = L"\"";
        std::size_t backslashes = 0;
        for (wchar_t c : arg) {
            if (c == L'\\') {
                ++backslashes;
                continue;
            }
            out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
            backslashes = 0;
            out += c;
        }
        out.append(backslashes * 2, L'\\');
        return out + L"\"";
    }

    static HANDLE output(const std::string& path, SECURITY_ATTRIBUTES& inherit) {
        return ::CreateFileW(wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    }

    // The C runtime writes a text stream's line ends as \r\n on Windows.
    static std::string textOf(const std::string& bytes) {
        std::string text;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            if (bytes[i] != '\r' || i + 1 == bytes.size() || bytes[i + 1] != '\n') text += bytes[i];
        return text;
    }

    void closeOutputs() {
        for (HANDLE* h : {&mOut, &mErr})
            if (*h != INVALID_HANDLE_VALUE) ::CloseHandle(std::exchange(*h, INVALID_HANDLE_VALUE));
    }

    test::TempFolder mCapture;
    HANDLE mOut = INVALID_HANDLE_VALUE;
    HANDLE mErr = INVALID_HANDLE_VALUE;
    HANDLE mProcess = nullptr;
};

} // namespace kestrin::cli
