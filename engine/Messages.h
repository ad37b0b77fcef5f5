/*
 * Declares the texts every run reports: seven fixed window texts as constants, the Operation enum
 * that FileFailed puts into words, and one builder per situation taking the file, folder or
 * numbers it must name. The builders are defined in Messages.cpp. IndexFault and the name check
 * come from IndexFile.h, and file::Status from the platform layer.
 */
#pragma once

#include "engine/IndexFile.h"
#include "platform/file/Status.h"

#include <cstdint>
#include <string>

namespace kestrin::engine {

// The program's messages. The first seven are the window's own texts; the rest name the file
// and the reason when a run cannot go on.
namespace messages {

// Adjacent string literals are joined by the compiler, so this is one constant text like the
// others.
inline constexpr const char* kNoSplitSource = "请指定待"
                                              "分割"
                                              "文件!";
inline constexpr const char* kNoMergeIndex = "请指定待合并文件!";
inline constexpr const char* kNoTargetFolder = "请指定保存目录!";
inline constexpr const char* kSizeBelowOne = "分割大小不能小于1!";
inline constexpr const char* kNoNeedToSplit = "你不需要分割这个文件!";
inline constexpr const char* kSplitDone = "文件分割完毕!";
inline constexpr const char* kMergeDone = "文件合并完毕!";

// What a failed file operation was doing.
enum class Operation { Open, Read, Write, Create, Delete, Flush, Replace };

// The path is taken from status, so callers pass none; operation only picks the verb.
std::string FileFailed(Operation operation, const file::Status& status);
std::string TargetFolderMissing(const std::string& folder);
std::string UnstorableName(const std::string& name);
std::string SizeTextUnusable(const std::string& sizeText);
std::string WouldOverwriteSource(const std::string& path);
std::string WouldOverwriteSplitFile(const std::string& path);
// fault picks the reason shown after the index path.
std::string InvalidIndex(const std::string& path, IndexFault fault);
std::string PieceMissing(const std::string& path);
// Both lengths are in bytes.
std::string PieceWrongLength(const std::string& path, std::int64_t actual, std::int64_t expected);
std::string PieceNotAFile(const std::string& path);
std::string PieceLinkBroken(const std::string& path);
std::string TargetNotAFolder(const std::string& folder);
std::string TargetLinkBroken(const std::string& folder);
std::string FolderBusy(const std::string& folder);
// MergeRun reports this both when a piece's identity changes and as the text ChunkMover uses when
// a piece changes during a copy.
std::string PieceChanged(const std::string& path);
std::string SourceChanged(const std::string& path);
std::string OtherSetsIndex(const std::string& indexPath);
std::string NameTooLong(const std::string& path);

// The checksum file NAME.sha256 beside a split index file, and what checking a set finds.
std::string IndexMissing(const std::string& path);
std::string ChecksumNotAFile(const std::string& checksumPath);
std::string ChecksumLineTooLong(const std::string& checksumPath, std::int64_t line);
std::string ChecksumLineUnreadable(const std::string& checksumPath, std::int64_t line);
std::string ChecksumNamesOtherFile(const std::string& checksumPath, const std::string& name);
std::string ChecksumNamesTwice(const std::string& checksumPath, const std::string& name);
std::string ChecksumListsNothing(const std::string& checksumPath);
std::string PieceDamaged(const std::string& path, const std::string& checksumPath);
std::string WholeDamaged(const std::string& sourceName, const std::string& checksumPath);
std::string PieceChangedWhileChecked(const std::string& path);
// checksummed chooses between the text for a set matched against its checksum file and the one for
// a set whose contents went unchecked.
std::string SetWhole(const std::string& checksumPath, bool checksummed);

} // namespace messages
} // namespace kestrin::engine
