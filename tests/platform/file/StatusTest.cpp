#include "platform/file/Status.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace kestrin::file {
namespace {

// Each reason the user may meet reads in Chinese, also for the errors of network and
// removable file systems; an error with no text of its own is named by its number.
TEST(Status, ReasonsAreInChinese) {
    const std::pair<int, std::string> cases[] = {
        {Status::kShortFile, "文件比预期的短"},
        {ENOENT, "文件或目录不存在"},
#ifdef ESTALE
        {ESTALE, "文件句柄已失效(文件可能已被删除或网络文件系统已重新挂载)"},
#endif
        {ENOTCONN, "与文件所在位置的连接已断开"},
        {EIO, "输入输出错误"},
        {ENXIO, "设备不存在或未就绪"},
        {ETIMEDOUT, "操作超时"},
        {EROFS, "文件系统是只读的"},
#ifdef EDQUOT
        {EDQUOT, "超出磁盘配额"},
#endif
        {ENOSPC, "磁盘空间不足"},
        {EMFILE, "打开的文件太多"},
        {ENAMETOOLONG, "文件名太长"},
        {ELOOP, "符号链接层数过多"},
        {EFBIG, "文件太大"},
        {EXDEV, "不能跨文件系统移动"},
        {EBUSY, "文件正在使用中"},
        {ETXTBSY, "文件正在使用中"},
#ifdef EHOSTDOWN
        {EHOSTDOWN, "系统错误 " + std::to_string(EHOSTDOWN)},
#endif
        {ECONNRESET, "系统错误 " + std::to_string(ECONNRESET)},
        {9999, "系统错误 9999"},
    };
    for (const auto& [error, text] : cases)
        EXPECT_EQ(ReasonText(error), text) << error;
}

} // namespace
} // namespace kestrin::file
