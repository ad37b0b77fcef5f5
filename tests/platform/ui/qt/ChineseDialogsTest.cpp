// Qt's own dialogs as the program shows them: Chinese texts whatever the locale, the filters
// worded once, and the folders the choosers open in.
#include "platform/ui/Dialogs.h"
#include "platform/ui/qt/FileChooser.h"
#include "tests/support/TempFolder.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kestrin::ui {
namespace {

// toStdString gives UTF-8, so the results compare with the UTF-8 literals.
std::string Text(const QString& text) {
    return text.toStdString();
}

// Uses the "description|pattern" filter form; startFolder empty leaves the folder to the chooser.
FileRequest OpenRequest(std::string filter, std::string startFolder = {}) {
    FileRequest request;
    request.filter = std::move(filter);
    request.title = "打开文件";
    request.flags = OFN_CREATEPROMPT | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    request.startFolder = std::move(startFolder);
    return request;
}

// The names a chooser set up for the request lists, once it has read the request's folder. The
// dialog first reads the folder it was made in; only the load of the asked-for folder counts.
std::set<std::string> Listed(const FileRequest& request) {
    QFileDialog dialog;
    const QString folder = QDir(QString::fromStdString(request.startFolder)).absolutePath();
    bool loaded = false;
    // The dialog may load other folders first; comparing absolute paths picks out the one asked
    // for.
    QObject::connect(dialog.findChild<QFileSystemModel*>(), &QFileSystemModel::directoryLoaded,
                     [&](const QString& path) { loaded = loaded || QDir(path).absolutePath() == folder; });
    FileChooser::SetUp(dialog, request);
    // Waits up to 10 seconds; a timeout is reported, and the listing is still read.
    EXPECT_TRUE(QTest::qWaitFor([&] { return loaded; }, 10000)) << request.startFolder;
    // Lets queued events reach the view before its rows are counted.
    QCoreApplication::processEvents();
    auto* view = dialog.findChild<QListView*>("listView");
    std::set<std::string> names;
    // The rows under the view's root are the names the current filter lets through.
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
        names.insert(Text(view->model()->index(row, 0, view->rootIndex()).data().toString()));
    return names;
}

TEST(ChineseDialogs, TheMessageBoxButtonSaysOkInChinese) {
    QMessageBox box(QMessageBox::Information, "提示", "文件分割完毕!", QMessageBox::Ok);
    // The Ok button's text comes from Qt's own translation, not from the program.
    EXPECT_EQ(Text(box.button(QMessageBox::Ok)->text()), "确定");
}

TEST(ChineseDialogs, TheFileChooserSpeaksChinese) {
    QFileDialog dialog;
    FileChooser::SetUp(dialog, OpenRequest("所有文件(*.*)|*.*"));
    const std::pair<const char*, const char*> labels[] = {
        {"lookInLabel", "查找范围："}, {"fileNameLabel", "文件名称(&N)："}, {"fileTypeLabel", "文件类型："}};
    for (const auto& [name, text] : labels)
        EXPECT_EQ(Text(dialog.findChild<QLabel*>(name)->text()), text) << name;
    std::vector<std::string> buttons;
    for (QAbstractButton* button : dialog.findChild<QDialogButtonBox*>("buttonBox")->buttons())
        buttons.push_back(Text(button->text()));
    // Only the two buttons, with their access keys.
    EXPECT_EQ(buttons, (std::vector<std::string>{"打开(&O)", "取消"}));
}

TEST(ChineseDialogs, TheTextBoxMenuSpeaksChinese) {
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    std::vector<std::string> items;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) items.push_back(Text(action->text().section('\t', 0, 0)));
    EXPECT_EQ(items, (std::vector<std::string>{"撤消(&U)", "重做(&R)", "剪切(&T)", "复制(&C)", "粘贴(&P)", "删除", "全选"}));
}

TEST(ChineseDialogs, EachFilterShowsItsDescriptionOnce) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"所有文件(*.*)|*.*", {"所有文件(*.*)"}},
        {"准备合并文件(*.hpe)|*.hpe", {"准备合并文件(*.hpe)"}},
        {"Pictures|*.png;*.bmp|All|*.*", {"Pictures", "All"}},
    };
    for (const auto& [filter, shown] : cases) {
        QFileDialog dialog;
        FileChooser::SetUp(dialog, OpenRequest(filter));
        auto* combo = dialog.findChild<QComboBox*>("fileTypeCombo");
        std::vector<std::string> items;
        for (int i = 0; i < combo->count(); ++i)
            items.push_back(Text(combo->itemText(i)));
        EXPECT_EQ(items, shown) << filter;
    }
}

TEST(ChineseDialogs, AFilterStillFiltersByItsPattern) {
    test::TempFolder folder;
    test::WriteFile(folder / "movie.avi", "a");
    test::WriteFile(folder / "movie.hpe", "i");
    // The .hpe filter hides movie.avi.
    EXPECT_EQ(Listed(OpenRequest("准备合并文件(*.hpe)|*.hpe", folder.path())), (std::set<std::string>{"movie.hpe"}));
    // *.* lists both files.
    EXPECT_EQ(Listed(OpenRequest("所有文件(*.*)|*.*", folder.path())),
              (std::set<std::string>{"movie.avi", "movie.hpe"}));
}

TEST(ChineseDialogs, TheChoosersOpenInTheFolderAskedForWhenItExists) {
    test::TempFolder folder;
    const QString asked = QDir(QString::fromStdString(folder.path())).absolutePath();
    // A folder path that does not exist.
    const std::string missing = folder / "gone/";
    QFileDialog file;
    FileChooser::SetUp(file, OpenRequest("所有文件(*.*)|*.*", folder.path()));
    EXPECT_EQ(Text(file.directory().absolutePath()), Text(asked));
    QFileDialog fileMissing;
    FileChooser::SetUp(fileMissing, OpenRequest("所有文件(*.*)|*.*", missing));
    // Only shown not to open in the missing folder; where it opens instead is not checked.
    EXPECT_NE(Text(fileMissing.directory().absolutePath()), Text(asked + "/gone"));

    const std::pair<std::string, QString> folders[] = {
        {folder.path(), asked}, {missing, QDir::homePath()}, {"", QDir::homePath()}};
    for (const auto& [start, opened] : folders) {
        QFileDialog chooser;
        FileChooser::SetUp(chooser, FolderRequest{"选择文件夹", 0, start});
        EXPECT_EQ(Text(chooser.directory().absolutePath()), Text(opened)) << start;
        // Each folder request sets up the dialog to choose folders.
        EXPECT_EQ(chooser.fileMode(), QFileDialog::Directory);
    }
}

} // namespace
} // namespace kestrin::ui
