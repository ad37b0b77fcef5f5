#include "platform/file/Status.h"

#include <cerrno>
#include <utility>

namespace kestrin::file {

namespace {

const std::pair<int, const char*> kReasons[] = {
    {Status::kShortFile, "文件比预期的短"},
    {ENOENT, "文件或目录不存在"},
    {EACCES, "没有访问权限"},
    {EPERM, "不允许的操作"},
    {ENOSPC, "磁盘空间不足"},
#ifdef EDQUOT
    {EDQUOT, "超出磁盘配额"},
#endif
    {EROFS, "文件系统是只读的"},
    {EISDIR, "这是一个目录"},
    {ENOTDIR, "路径中的一项不是目录"},
    {EIO, "输入输出错误"},
    {EFBIG, "文件太大"},
    {ENAMETOOLONG, "文件名太长"},
    {EEXIST, "文件已存在"},
    {EMFILE, "打开的文件太多"},
    {ENFILE, "打开的文件太多"},
    {EBUSY, "文件正在使用中"},
    {ETXTBSY, "文件正在使用中"},
    {EXDEV, "不能跨文件系统移动"},
    {ELOOP, "符号链接层数过多"},
    {EINVAL, "无效的参数"},
#ifdef ESTALE
    {ESTALE, "文件句柄已失效(文件可能已被删除或网络文件系统已重新挂载)"},
#endif
    {ENOTCONN, "与文件所在位置的连接已断开"},
    {ENXIO, "设备不存在或未就绪"},
    {ETIMEDOUT, "操作超时"},
};

} // namespace

std::string ReasonText(int error) {
    for (const auto& [code, text] : kReasons)
        if (code == error) return text;
    // A Windows error with no errno counterpart: Windows' own reason, or ours where we have one.
    if (error >= Status::kSystemError) return SystemReasonText(error);
    // The system's own text is English; the user still learns which error it was.
    return "系统错误 " + std::to_string(error);
}

} // namespace kestrin::file
