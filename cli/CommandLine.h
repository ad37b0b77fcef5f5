#pragma once

#include <string>
#include <vector>

namespace kestrin::cli {

// What kestrin-cli was asked to do.
struct CommandLine {
    enum class Action { Split, Merge, Verify, Help };

    Action action = Action::Help;
    std::string path;     // the source (split) or the split index file (merge, verify)
    std::string sizeText; // exactly as given, leading zeros kept
    bool megabytes = false;
    std::string folder; // the target folder; the path's own folder when not given
    bool progressValues = false;
    bool checksum = false; // split: NAME.sha256 beside the index

    // Reads the arguments after the program name; false with a reason for wrong usage.
    static bool Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error);
    static const char* UsageText();
};

} // namespace kestrin::cli
