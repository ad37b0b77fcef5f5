#include "cli/CommandLine.h"

#include "engine/Naming.h"

namespace kestrin::cli {

namespace {

struct Seen {
    bool size = false;
    bool folder = false;
    int units = 0;
};

// Takes the value of an option given as "--name VALUE" or "--name=VALUE".
bool takeValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
               std::string& value, bool& matched, std::string& error) {
    const std::string& arg = args[i];
    matched = arg == name || arg.rfind(name + "=", 0) == 0;
    if (!matched) return true;
    if (arg.size() > name.size()) {
        value = arg.substr(name.size() + 1);
        return true;
    }
    if (i + 1 >= args.size()) {
        error = name + " needs a value";
        return false;
    }
    value = args[++i];
    return true;
}

// The folder of a path as the window fills its target box; "." for a bare file name.
std::string folderOf(const std::string& path) {
    std::string folder = engine::FolderOf(path);
    return folder.empty() ? std::string(".") : folder;
}

// One option at args[i] (its value may take args[i + 1]).
bool takeOption(const std::vector<std::string>& args, std::size_t& i, CommandLine& out, Seen& seen,
                std::string& error) {
    bool matched = false;
    if (!takeValue(args, i, "--size", out.sizeText, matched, error)) return false;
    if (matched) return seen.size = true;
    if (!takeValue(args, i, "--to", out.folder, matched, error)) return false;
    if (matched) return seen.folder = true;
    if (args[i] == "--kb" || args[i] == "--mb") {
        out.megabytes = args[i] == "--mb";
        ++seen.units;
    } else if (args[i] == "--progress=values") {
        out.progressValues = true;
    } else {
        error = "unknown option: " + args[i];
        return false;
    }
    return true;
}

bool finish(CommandLine& out, const Seen& seen, std::string& error) {
    if (out.path.empty()) {
        error =
            out.action == CommandLine::Action::Split ? "no source file given" : "no split index file given";
        return false;
    }
    if (out.action == CommandLine::Action::Split && (!seen.size || seen.units != 1)) {
        error = !seen.size ? "split needs --size" : "split needs exactly one of --kb and --mb";
        return false;
    }
    if (out.action == CommandLine::Action::Merge && (seen.size || seen.units != 0)) {
        error = "--size, --kb and --mb belong to split";
        return false;
    }
    if (!seen.folder) out.folder = folderOf(out.path);
    return true;
}

} // namespace

bool CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
    out = CommandLine();
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") return true;
    }
    if (args.empty()) {
        error = "no command given";
        return false;
    }
    if (args[0] != "split" && args[0] != "merge") {
        error = "unknown command: " + args[0];
        return false;
    }
    out.action = args[0] == "split" ? Action::Split : Action::Merge;
    Seen seen;
    bool positionalOnly = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (!positionalOnly && args[i] == "--") {
            positionalOnly = true;
        } else if (positionalOnly || args[i].empty() || args[i][0] != '-' || args[i] == "-") {
            if (!out.path.empty()) {
                error = "unexpected argument: " + args[i];
                return false;
            }
            out.path = args[i];
        } else if (!takeOption(args, i, out, seen, error)) {
            return false;
        }
    }
    return finish(out, seen, error);
}

const char* CommandLine::UsageText() {
    return "Usage:\n"
           "  kestrin-cli split SOURCE --size TEXT (--kb | --mb) [--to DIR] [--progress=values]\n"
           "  kestrin-cli merge INDEX [--to DIR] [--progress=values]\n"
           "  kestrin-cli --help\n"
           "\n"
           "split  cuts SOURCE into pieces 001.pe, 002.pe, ... of TEXT kilobytes (--kb) or\n"
           "       megabytes (--mb) and writes the split index file NAME.hpe beside them.\n"
           "merge  joins the pieces named by the split index file INDEX, taken from its folder,\n"
           "       into a file of the source's name.\n"
           "--to DIR            the target folder (default: the folder of SOURCE or INDEX)\n"
           "--progress=values   print every progress value (0 to 100) on its own line on stdout\n"
           "\n"
           "Messages go to stderr. Exit status: 0 done, 1 refused or failed, 2 wrong usage,\n"
           "130 interrupted (a merge then leaves no partial output).\n";
}

} // namespace kestrin::cli
