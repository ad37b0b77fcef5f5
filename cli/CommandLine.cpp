/*
 * Parses the arguments after the program name into a CommandLine. Parse first looks anywhere for
 * --help or -h, which returns success with the reset default action Help. Otherwise args[0] must
 * be a command word from kCommands, and each later argument is either the one path or an option
 * read by takeOption and takeValue, which record in a Seen what appeared. finish then requires a
 * path, lets misplacedOption reject options the command does not take, and fills the folder from
 * the path when --to is absent; each failure leaves a one-line reason in error.
 */
#include "cli/CommandLine.h"

#include "engine/Naming.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace kestrin::cli {

namespace {

// Tracks which options appeared, because CommandLine alone cannot tell a given value from a
// default; units counts every --kb and --mb, so giving either one twice makes it 2.
struct Seen {
    bool size = false;
    bool folder = false;
    int units = 0;
};

// Only args[0] is looked up here, so an option before the command word, as in "--to out split", is
// reported as an unknown command.
const std::pair<const char*, CommandLine::Action> kCommands[] = {
    {"split", CommandLine::Action::Split},
    {"merge", CommandLine::Action::Merge},
    {"verify", CommandLine::Action::Verify},
};

// Takes the value of an option given as "--name VALUE" or "--name=VALUE".
bool takeValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
               std::string& value, bool& matched, std::string& error) {
    const std::string& arg = args[i];
    // A match is the bare name or the name followed by "=", so "--size5" is not --size; an
    // unmatched argument returns true with no error, so the caller goes on to the next option.
    matched = arg == name || arg.rfind(name + "=", 0) == 0;
    if (!matched) return true;
    // The "=" form: "--to=out" gives "out", and "--size=" gives an empty value, which is accepted
    // here.
    if (arg.size() > name.size()) {
        value = arg.substr(name.size() + 1);
        return true;
    }
    if (i + 1 >= args.size()) {
        error = name + " needs a value";
        return false;
    }
    // The separate form takes the next argument whatever it looks like, so "--to --mb" makes
    // "--mb" the folder; advancing i makes Parse's loop skip it.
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
        // The last of --kb and --mb decides the unit, and the count lets misplacedOption reject a
        // split that names both or one twice.
        out.megabytes = args[i] == "--mb";
        ++seen.units;
    } else if (args[i] == "--progress=values") {
        out.progressValues = true;
    } else if (args[i] == "--checksum") {
        out.checksum = true;
    } else {
        error = "unknown option: " + args[i];
        return false;
    }
    return true;
}

// What the command does not take, or nothing.
const char* misplacedOption(const CommandLine& out, const Seen& seen) {
    switch (out.action) {
    case CommandLine::Action::Split:
        if (!seen.size) return "split needs --size";
        if (seen.units != 1) return "split needs exactly one of --kb and --mb";
        return nullptr;
    case CommandLine::Action::Merge:
        if (seen.size || seen.units != 0) return "--size, --kb and --mb belong to split";
        if (out.checksum) return "--checksum belongs to split (a merge checks NAME.sha256 when it is there)";
        return nullptr;
    // Verify is the only other action Parse can set here; --progress=values is accepted by every
    // command.
    default:
        if (seen.size || seen.units != 0 || out.checksum)
            return "--size, --kb, --mb and --checksum belong to split";
        if (seen.folder) return "verify writes nothing and takes no --to";
        return nullptr;
    }
}

bool finish(CommandLine& out, const Seen& seen, std::string& error) {
    if (out.path.empty()) {
        error =
            out.action == CommandLine::Action::Split ? "no source file given" : "no split index file given";
        return false;
    }
    if (const char* misplaced = misplacedOption(out, seen)) {
        error = misplaced;
        return false;
    }
    // Filled only after every argument is read, so a --to anywhere on the line wins over the
    // path's own folder.
    if (!seen.folder) out.folder = folderOf(out.path);
    return true;
}

} // namespace

bool CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
    // Resetting first means no field of an earlier parse survives, and a --help exit leaves the
    // default action Help.
    out = CommandLine();
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") return true;
    }
    if (args.empty()) {
        error = "no command given";
        return false;
    }
    auto command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                [&](const auto& entry) { return args[0] == entry.first; });
    if (command == std::end(kCommands)) {
        error = "unknown command: " + args[0];
        return false;
    }
    out.action = command->second;
    Seen seen;
    bool positionalOnly = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        // Only the first "--" switches to positional-only; after it every argument, a second "--"
        // included, is taken as the path.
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
           "  kestrin-cli split SOURCE --size TEXT (--kb | --mb) [--checksum] [--to DIR] "
           "[--progress=values]\n"
           "  kestrin-cli merge INDEX [--to DIR] [--progress=values]\n"
           "  kestrin-cli verify INDEX [--progress=values]\n"
           "  kestrin-cli --help\n"
           "\n"
           "split   cuts SOURCE into pieces 001.pe, 002.pe, ... of TEXT kilobytes (--kb) or\n"
           "        megabytes (--mb) and writes the split index file NAME.hpe beside them.\n"
           "merge   joins the pieces named by the split index file INDEX, taken from its folder,\n"
           "        into a file of the source's name.\n"
           "verify  checks the set INDEX describes as a merge would, and writes nothing.\n"
           "--checksum          also write NAME.sha256 (sha256sum's format) beside the index;\n"
           "                    merge and verify then check every piece against it\n"
           "--to DIR            the target folder (default: the folder of SOURCE or INDEX)\n"
           "--progress=values   print every progress value (0 to 100) on its own line on stdout\n"
           "\n"
           "Messages go to stderr. Exit status: 0 done (verify: the set is whole), 1 refused or\n"
           "failed (verify: a fault found), 2 wrong usage, 130 interrupted (a merge then leaves\n"
           "no partial output).\n";
}

} // namespace kestrin::cli
