/*
 * Builds the program's user-facing texts, in Chinese, by joining fixed phrases with the paths,
 * numbers and reasons a caller passes in. Three constant tables map the Operation, IndexFault and
 * NameFault enums to phrases, and lookUp scans them. Every other function is a plain
 * concatenation, one per situation declared in Messages.h. No state is kept beyond the constant
 * tables.
 */
#include "engine/Messages.h"

#include <utility>

namespace kestrin::engine::messages {

namespace {

// Each phrase is the verb FileFailed places between its fixed "无法" and "文件", so an Open failure on
// a.pe reads "无法打开文件 a.pe: " followed by the system's reason.
const std::pair<Operation, const char*> kOperations[] = {
    {Operation::Open, "打开"},    {Operation::Read, "读取"},   {Operation::Write, "写入"},
    {Operation::Create, "创建"},  {Operation::Delete, "删除"}, {Operation::Flush, "保存到磁盘"},
    {Operation::Replace, "替换"},
};

// The reasons InvalidIndex appends after its colon; an IndexFault without an entry here gets an
// empty reason.
const std::pair<IndexFault, const char*> kIndexFaults[] = {
    {IndexFault::NoSeparator, "找不到分隔符“?”"},
    {IndexFault::BadNameBytes, "文件名的编码不对"},
    {IndexFault::UnsafeName, "文件名不是一个普通的文件名"},
    {IndexFault::BadHeaderBytes, "文件头无法解码"},
    {IndexFault::BadUnit, "分割大小的单位既不是k也不是m"},
    {IndexFault::OutOfRange, "数值无效或超出范围"},
    {IndexFault::Inconsistent, "块数与文件长度和分割大小不符"},
};

const std::pair<NameFault, const char*> kNameFaults[] = {
    {NameFault::Unstorable, "含有不能写入索引文件的字符(“?”或控制字符)!"},
    {NameFault::ForbiddenCharacter, "含有Windows文件名不能用的字符(\\ / : * \" < > |), 不能写入索引文件!"},
    {NameFault::DeviceName, "是Windows的设备名(CON、PRN、AUX、NUL、COM0~9、LPT0~9), 不能写入索引文件!"},
    {NameFault::TrailingDotOrSpace, "以“.”或空格结尾, Windows的文件名不能这样, 不能写入索引文件!"},
};

template <typename Key>
const char* lookUp(const auto& table, Key key) {
    for (const auto& [k, text] : table)
        if (k == key) return text;
    return "";
}

} // namespace

std::string FileFailed(Operation operation, const file::Status& status) {
    // The path comes from status itself, and file::ReasonText turns status.error into the system's
    // wording for that error code.
    return std::string("无法") + lookUp(kOperations, operation) + "文件 " + status.path + ": " +
           file::ReasonText(status.error) + "!";
}

std::string TargetFolderMissing(const std::string& folder) {
    return "保存目录 " + folder + " 不存在!";
}

std::string UnstorableName(const std::string& name) {
    // NameFaultOf picks the reason shown; a fault without an entry in kNameFaults leaves only the
    // name and the leading text.
    return "文件名 " + name + " " + lookUp(kNameFaults, IndexFile::NameFaultOf(name));
}

std::string SizeTextUnusable(const std::string& sizeText) {
    return "分割大小“" + sizeText + "”无法写入索引文件!";
}

std::string WouldOverwriteSource(const std::string& path) {
    return "分割会覆盖源文件 " + path + ", 请换一个保存目录!";
}

std::string WouldOverwriteSplitFile(const std::string& path) {
    return "合并会覆盖分割文件 " + path + ", 请换一个保存目录!";
}

std::string InvalidIndex(const std::string& path, IndexFault fault) {
    return "分割索引文件 " + path + " 无效: " + lookUp(kIndexFaults, fault) + "!";
}

std::string PieceMissing(const std::string& path) {
    return "找不到分割文件 " + path + "!";
}

std::string PieceWrongLength(const std::string& path, std::int64_t actual, std::int64_t expected) {
    // Both lengths are printed in bytes as plain integers: actual 100 and expected 1048576 give
    // "长度是 100 字节, 应为 1048576 字节".
    return "分割文件 " + path + " 的长度是 " + std::to_string(actual) + " 字节, 应为 " +
           std::to_string(expected) + " 字节!";
}

std::string PieceNotAFile(const std::string& path) {
    return "分割文件 " + path + " 不是文件!";
}

std::string PieceLinkBroken(const std::string& path) {
    return "分割文件 " + path + " 是一个链接, 链接指向的文件不存在!";
}

std::string TargetNotAFolder(const std::string& folder) {
    return "保存目录 " + folder + " 不是文件夹!";
}

std::string TargetLinkBroken(const std::string& folder) {
    return "保存目录 " + folder + " 是一个链接, 链接指向的文件夹不存在!";
}

std::string FolderBusy(const std::string& folder) {
    return "目录 " + folder + " 正在被另一个分割或合并使用, 请等它完成后再试!";
}

std::string PieceChanged(const std::string& path) {
    return "分割文件 " + path + " 在合并时被改动了, 合并没有完成!";
}

std::string SourceChanged(const std::string& path) {
    return "源文件 " + path + " 在分割时被改动了, 分割没有完成!";
}

std::string OtherSetsIndex(const std::string& indexPath) {
    return "保存目录里已有另一组分割文件的索引 " + indexPath +
           ", 分割会覆盖那一组的分割文件! 请换一个保存目录, 或先删除那一组文件!";
}

std::string NameTooLong(const std::string& path) {
    return "无法创建文件 " + path + ": 文件名太长!";
}

std::string IndexMissing(const std::string& path) {
    return "找不到分割索引文件 " + path + "!";
}

std::string ChecksumNotAFile(const std::string& checksumPath) {
    return "校验文件 " + checksumPath + " 不是一个可以读取的普通文件!";
}

std::string ChecksumLineTooLong(const std::string& checksumPath, std::int64_t line) {
    // line is printed as the caller passes it.
    return "校验文件 " + checksumPath + " 第 " + std::to_string(line) + " 行太长, 不是校验文件的一行!";
}

std::string ChecksumLineUnreadable(const std::string& checksumPath, std::int64_t line) {
    return "校验文件 " + checksumPath + " 第 " + std::to_string(line) +
           " 行无法识别, 应为64位十六进制的SHA-256校验值、两个空格和文件名!";
}

std::string ChecksumNamesOtherFile(const std::string& checksumPath, const std::string& name) {
    return "校验文件 " + checksumPath + " 列出的 " + name + " 不是这组分割文件里的文件!";
}

std::string ChecksumNamesTwice(const std::string& checksumPath, const std::string& name) {
    return "校验文件 " + checksumPath + " 两次列出了 " + name + "!";
}

std::string ChecksumListsNothing(const std::string& checksumPath) {
    return "校验文件 " + checksumPath + " 没有列出这组分割文件里的任何文件!";
}

std::string PieceDamaged(const std::string& path, const std::string& checksumPath) {
    return "分割文件 " + path + " 已损坏, 与校验文件 " + checksumPath + " 中的校验值不符!";
}

std::string WholeDamaged(const std::string& sourceName, const std::string& checksumPath) {
    // sourceName is the name the checksum file lists for the whole source; it is placed between
    // the checksum path and the verdict.
    return "分割文件合起来与校验文件 " + checksumPath + " 中 " + sourceName +
           " 的校验值不符, 不是原来的文件!";
}

std::string PieceChangedWhileChecked(const std::string& path) {
    return "分割文件 " + path + " 在检查时被改动了!";
}

std::string SetWhole(const std::string& checksumPath, bool checksummed) {
    // The two texts differ in what was checked. With a checksum file, the set matched it. Without
    // one, only presence and lengths were checked, and the absent checksum path is named.
    if (checksummed) return "分割文件完好, 与校验文件 " + checksumPath + " 相符, 可以合并!";
    return "分割文件齐全, 长度都正确, 可以合并! (没有校验文件 " + checksumPath + ", 内容没有检查)";
}

} // namespace kestrin::engine::messages
