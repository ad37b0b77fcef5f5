/*
 * Pins the exact text of each message a split or merge reports, with one table case per message.
 * Each case gets a fresh Scene holding a 250000-byte source and the split and merge inputs between
 * its three folders. The case makes the change or failure it needs, runs, and returns the run's
 * message, which is compared with the expected text after expand puts in the real folder paths.
 * The builder functions return such case runs: some make a file operation fail through
 * FileOpsRecorder on a path, some rename or change files, and the merge ones first make a valid
 * set with a real split.
 */
#include "engine/HeaderCodec.h"
#include "engine/MergeRun.h"
#include "engine/SplitRun.h"
#include "platform/file/FolderLock.h"
#include "tests/support/FileOpsRecorder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <utility>

namespace kestrin::engine {
namespace {

using test::FileOpsRecorder;
using test::PatternBytes;
using test::TempFolder;
using test::WriteFile;
using Op = file::trace::Op;

// A 250,000-byte movie.avi in `in` to split into `out` in 100 KB pieces, and the set's
// index out/movie.hpe to merge into `joined`.
struct Scene {
    TempFolder in, out, joined;
    // The split asks for 100 KB pieces, so the 250000-byte source gives 001.pe to 003.pe and the
    // index movie.hpe in out, which the merge inputs read.
    SplitInputs split{true, in / "movie.avi", out.path(), "100", true, false};
    MergeInputs merge{true, out / "movie.hpe", joined.path()};
    RunOptions options;

    Scene() { WriteFile(in / "movie.avi", PatternBytes(250000)); }

    std::string runSplit(const RunCallbacks& callbacks = {}) { return Split(split, callbacks, options).message; }
    std::string runMerge(const RunCallbacks& callbacks = {}) { return Merge(merge, callbacks, options).message; }

    // The set is made with default options and no callbacks, so a case's own options or callbacks
    // only touch the run under test.
    void makeSet() { ASSERT_EQ(Split(split, {}).outcome, RunOutcome::Completed); }
    void writeIndex(const std::string& name, const std::string& header, const std::string& file = "movie.hpe") {
        WriteFile(out / file, name + "?" + ScrambleHeader(header) + "\r\n");
    }

    // The expected text with {in}, {out} and {joined} standing for the folders.
    std::string expand(std::string text) const {
        // Every occurrence of each key is replaced. The folder paths end in their separator, which
        // texts such as {out}nowhere rely on.
        for (const auto& [key, folder] : {std::pair{"{in}", &in}, {"{out}", &out}, {"{joined}", &joined}})
            for (std::size_t at; (at = text.find(key)) != std::string::npos;)
                text.replace(at, std::string(key).size(), folder->path());
        return text;
    }
};

// Runs the split (or, with a set made first, the merge) with the file operation op failing
// with error on a path that holds pathPart ({in}, {out} and {joined} stand for the folders).
std::function<std::string(Scene&)> splitFailing(Op op, const char* pathPart, int error) {
    // The lambda captures by value, so op, pathPart and error outlive this call; the failure is
    // set up inside the run, on the expanded path of the Scene it gets.
    return [=](Scene& s) {
        FileOpsRecorder ops;
        ops.failAlways(op, s.expand(pathPart), error);
        return s.runSplit();
    };
}
std::function<std::string(Scene&)> mergeFailing(Op op, const char* pathPart, int error) {
    return [=](Scene& s) {
        // The set is made before the failure is set up, so only the merge meets it.
        s.makeSet();
        FileOpsRecorder ops;
        ops.failAlways(op, s.expand(pathPart), error);
        return s.runMerge();
    };
}
std::function<std::string(Scene&)> splitOfSourceNamed(const std::string& name) {
    return [=](Scene& s) {
        // The source is written under the new name with the same pattern bytes, so only the name
        // differs from the default run.
        WriteFile(s.in / name, PatternBytes(250000));
        s.split.txtPsd = s.in / name;
        return s.runSplit();
    };
}
// Runs the split (or, with a set made first, the merge) and, at its first yield, while it
// copies, writes a few other bytes into the file at path ({in}, {out} stand for the folders).
std::function<std::string(Scene&)> changedMidway(bool split, const char* path) {
    return [=](Scene& s) {
        if (!split) s.makeSet();
        RunCallbacks callbacks;
        // std::exchange returns the old flag, so the file is written only at the first yield. The
        // callback keeps answering true, so the run itself must notice the change and report it.
        callbacks.yield = [file = s.expand(path), changed = false]() mutable {
            if (!std::exchange(changed, true)) WriteFile(file, "changed");
            return true;
        };
        return split ? s.runSplit(callbacks) : s.runMerge(callbacks);
    };
}
std::function<std::string(Scene&)> mergeWithPiece2(const std::function<void(const std::string& path)>& replace) {
    return [=](Scene& s) {
        s.makeSet();
        // 002.pe is removed first, so that replace can put a folder or a link where the piece was.
        std::filesystem::remove(s.out / "002.pe");
        replace(s.out / "002.pe");
        return s.runMerge();
    };
}
std::function<std::string(Scene&)> mergeWithIndexBytes(std::string bytes) {
    return [=](Scene& s) {
        WriteFile(s.out / "movie.hpe", bytes);
        return s.runMerge();
    };
}
std::function<std::string(Scene&)> mergeWithIndex(const char* name, const char* header) {
    // The brackets matter: name is a char pointer, so name + "?" would add two pointers, whereas
    // "?" + ScrambleHeader yields a std::string first.
    return mergeWithIndexBytes(name + ("?" + ScrambleHeader(header)) + "\r\n");
}

// The user reads these texts: each is pinned letter for letter as a run reports it.
TEST(MessageText, EveryMessageAsTheUserReadsIt) {
    struct Case {
        const char* label;
        std::function<std::string(Scene&)> run;
        std::string text;
    } cases[] = {
        {"split done", [](Scene& s) { return s.runSplit(); }, "文件分割完毕!"},
        {"no source",
         [](Scene& s) {
             s.split.txtPsd = "";
             return s.runSplit();
         },
         "请指定待分割文件!"},
        {"no target folder",
         [](Scene& s) {
             s.split.Text1 = "";
             return s.runSplit();
         },
         "请指定保存目录!"},
        {"size below one",
         [](Scene& s) {
             s.split.Text2 = "0";
             return s.runSplit();
         },
         "分割大小不能小于1!"},
        {"nothing to split",
         [](Scene& s) {
             // 300 KB pieces are larger than the 250000-byte source, so there is nothing to split.
             s.split.Text2 = "300";
             return s.runSplit();
         },
         "你不需要分割这个文件!"},
        {"target folder missing",
         [](Scene& s) {
             s.split.Text1 = s.out / "nowhere";
             return s.runSplit();
         },
         "保存目录 {out}nowhere 不存在!"},
        {"target is a file",
         [](Scene& s) {
             // The target folder is given as the source file itself, which exists but is not a
             // folder.
             s.split.Text1 = s.in / "movie.avi";
             return s.runSplit();
         },
         "保存目录 {in}movie.avi 不是文件夹!"},
#ifndef _WIN32
        // A symbolic link needs a privilege on Windows.
        {"target is a broken link",
         [](Scene& s) {
             std::filesystem::create_symlink(s.in / "nowhere", s.in / "dangling");
             s.split.Text1 = s.in / "dangling";
             return s.runSplit();
         },
         "保存目录 {in}dangling 是一个链接, 链接指向的文件夹不存在!"},
#endif
        {"target folder in use",
         [](Scene& s) {
             // otherRun holds out exclusively while the split runs, so the split finds its target
             // folder taken.
             file::FolderLock otherRun;
             otherRun.take(s.out.path(), file::FolderLock::Mode::Exclusive);
             return s.runSplit();
         },
         "目录 {out} 正在被另一个分割或合并使用, 请等它完成后再试!"},
        {"another set's index in the target",
         [](Scene& s) {
             // The index of a different set, other.avi, already sits in out under another name,
             // and splitting movie.avi there is refused.
             s.writeIndex("other.avi", "100k:3:250000", "other.hpe");
             return s.runSplit();
         },
         "保存目录里已有另一组分割文件的索引 {out}other.hpe, 分割会覆盖那一组的分割文件! "
         "请换一个保存目录, 或先删除那一组文件!"},
        {"index name too long for the target", splitOfSourceNamed(std::string(253, 'a')),
         "无法创建文件 {out}" + std::string(253, 'a') + ".hpe: 文件名太长!"},
        {"source changed during the split", changedMidway(true, "{in}movie.avi"),
         "源文件 {in}movie.avi 在分割时被改动了, 分割没有完成!"},
#ifndef _WIN32
        // Names that Windows cannot hold: no source there has them.
        {"missing folder wins over an unstorable name",
         [](Scene& s) {
             // The source name holds a ? and the target folder is missing too; the missing folder
             // is what gets reported, so that check comes first.
             WriteFile(s.in / "what?.avi", PatternBytes(250000));
             s.split.txtPsd = s.in / "what?.avi";
             s.split.Text1 = s.out / "nowhere";
             return s.runSplit();
         },
         "保存目录 {out}nowhere 不存在!"},
        {"unstorable name",
         [](Scene& s) {
             // ? is the separator of index lines, so a name holding it cannot be stored.
             WriteFile(s.in / "what?.avi", PatternBytes(250000));
             s.split.txtPsd = s.in / "what?.avi";
             return s.runSplit();
         },
         "文件名 what?.avi 含有不能写入索引文件的字符(“?”或控制字符)!"},
        {"name Windows cannot hold", splitOfSourceNamed("a:b.avi"),
         "文件名 a:b.avi 含有Windows文件名不能用的字符(\\ / : * \" < > |), 不能写入索引文件!"},
        {"Windows device name", splitOfSourceNamed("con.avi"),
         "文件名 con.avi 是Windows的设备名(CON、PRN、AUX、NUL、COM0~9、LPT0~9), 不能写入索引文件!"},
        {"trailing dot", splitOfSourceNamed("movie."),
         "文件名 movie. 以“.”或空格结尾, Windows的文件名不能这样, 不能写入索引文件!"},
#endif
        {"size text unusable",
         [](Scene& s) {
             // : separates the header's fields, as in 100k:3:250000, so this size text cannot go
             // into a header.
             s.split.Text2 = "1:2";
             return s.runSplit();
         },
         "分割大小“1:2”无法写入索引文件!"},
        {"would overwrite source",
         [](Scene& s) {
             // The source itself sits in out as 003.pe, the name the split would give its third
             // piece.
             std::filesystem::rename(s.in / "movie.avi", s.out / "003.pe");
             s.split.txtPsd = s.out / "003.pe";
             return s.runSplit();
         },
         "分割会覆盖源文件 {out}003.pe, 请换一个保存目录!"},
        {"source cannot be opened", splitFailing(Op::Open, "{in}movie.avi", EACCES),
         "无法打开文件 {in}movie.avi: 没有访问权限!"},
        {"source cannot be read",
         [](Scene& s) {
             // Kernel copy is turned off so the bytes go through reads, where the failure is set.
             // The disk-full cases show that with kernel copy on, outside Windows, the copy step
             // is the one that fails.
             s.options.kernelCopy = false;
             return splitFailing(Op::Read, "{in}movie.avi", EIO)(s);
         },
         "无法读取文件 {in}movie.avi: 输入输出错误!"},
        {"old piece cannot be deleted",
         [](Scene& s) {
             // An old 001.pe in out must be deleted before the new set is written, and that delete
             // is what fails.
             WriteFile(s.out / "001.pe", "old");
             return splitFailing(Op::Remove, "{out}001.pe", EBUSY)(s);
         },
         "无法删除文件 {out}001.pe: 文件正在使用中!"},
        {"piece cannot be created", splitFailing(Op::Create, "{out}002.pe", EROFS),
         "无法创建文件 {out}002.pe: 文件系统是只读的!"},
#ifdef _WIN32
        // Windows has no kernel copy: the bytes are written from the buffer.
        {"disk full", splitFailing(Op::Write, "{out}002.pe", ENOSPC),
         "无法写入文件 {out}002.pe: 磁盘空间不足!"},
#else
        {"disk full", splitFailing(Op::Copy, "{out}002.pe", ENOSPC),
         "无法写入文件 {out}002.pe: 磁盘空间不足!"},
#endif
        {"piece flush fails", splitFailing(Op::Sync, "{out}003.pe", EIO),
         "无法保存到磁盘文件 {out}003.pe: 输入输出错误!"},

        {"merge done",
         [](Scene& s) {
             s.makeSet();
             return s.runMerge();
         },
         "文件合并完毕!"},
        {"no index",
         [](Scene& s) {
             // An index path of one blank counts as no index.
             s.merge.txtPsd = " ";
             return s.runMerge();
         },
         "请指定待合并文件!"},
        {"merge target folder missing",
         [](Scene& s) {
             s.makeSet();
             s.merge.Text1 = s.joined / "nowhere";
             return s.runMerge();
         },
         "保存目录 {joined}nowhere 不存在!"},
        {"index without separator", mergeWithIndexBytes("movie.avi"),
         "分割索引文件 {out}movie.hpe 无效: 找不到分隔符“?”!"},
        {"index name not gb18030", mergeWithIndex("\x81", "100k:3:250000"),
         "分割索引文件 {out}movie.hpe 无效: 文件名的编码不对!"},
        {"index name not plain", mergeWithIndex("../movie.avi", "100k:3:250000"),
         "分割索引文件 {out}movie.hpe 无效: 文件名不是一个普通的文件名!"},
        {"index header bytes", mergeWithIndexBytes("movie.avi?q"),
         "分割索引文件 {out}movie.hpe 无效: 文件头无法解码!"},
        {"index unit", mergeWithIndex("movie.avi", "100x:3:250000"),
         "分割索引文件 {out}movie.hpe 无效: 分割大小的单位既不是k也不是m!"},
        {"index range", mergeWithIndex("movie.avi", "100k:3"),
         "分割索引文件 {out}movie.hpe 无效: 数值无效或超出范围!"},
        {"index inconsistent", mergeWithIndex("movie.avi", "100k:4:250000"),
         "分割索引文件 {out}movie.hpe 无效: 块数与文件长度和分割大小不符!"},
        {"piece missing",
         [](Scene& s) {
             s.makeSet();
             std::filesystem::remove(s.out / "002.pe");
             return s.runMerge();
         },
         "找不到分割文件 {out}002.pe!"},
        {"piece is a folder", mergeWithPiece2([](const std::string& p) { std::filesystem::create_directory(p); }),
         "分割文件 {out}002.pe 不是文件!"},
#ifndef _WIN32
        // A symbolic link needs a privilege on Windows.
        {"piece is a broken link",
         mergeWithPiece2([](const std::string& p) { std::filesystem::create_symlink(p + ".gone", p); }),
         "分割文件 {out}002.pe 是一个链接, 链接指向的文件不存在!"},
#endif
        {"piece changed during the merge", changedMidway(false, "{out}003.pe"),
         "分割文件 {out}003.pe 在合并时被改动了, 合并没有完成!"},
        {"piece of the wrong length",
         [](Scene& s) {
             s.makeSet();
             // 001.pe becomes one byte short of 100 KB, and the message gives both the found and
             // the expected length.
             std::filesystem::resize_file(s.out / "001.pe", 102399);
             return s.runMerge();
         },
         "分割文件 {out}001.pe 的长度是 102399 字节, 应为 102400 字节!"},
        {"would overwrite a piece",
         [](Scene& s) {
             s.makeSet();
             // The index now names the output 002.pe, and the target is out, where that piece
             // lives.
             s.writeIndex("002.pe", "100k:3:250000");
             s.merge.Text1 = s.out.path();
             return s.runMerge();
         },
         "合并会覆盖分割文件 {out}002.pe, 请换一个保存目录!"},
        {"piece cannot be opened", mergeFailing(Op::Open, "{out}002.pe", EACCES),
         "无法打开文件 {out}002.pe: 没有访问权限!"},
        {"output cannot be created", mergeFailing(Op::Create, "{joined}", EROFS),
         "无法创建文件 {joined}movie.avi: 文件系统是只读的!"},
        {"output flush fails", mergeFailing(Op::Sync, "{joined}", EIO),
         "无法保存到磁盘文件 {joined}movie.avi: 输入输出错误!"},
        {"output cannot take its name", mergeFailing(Op::Rename, "{joined}", EXDEV),
         "无法替换文件 {joined}movie.avi: 不能跨文件系统移动!"},
    };
    // Each case gets a new Scene, so folders, files and options never carry over from one case to
    // the next.
    for (const auto& c : cases) {
        Scene scene;
        EXPECT_EQ(c.run(scene), scene.expand(c.text)) << c.label;
    }
}

} // namespace
} // namespace kestrin::engine
