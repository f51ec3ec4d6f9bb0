// Where "Score.dat" and the automatic save are kept.
#include "app/data_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <fstream>

#include "app/desktop_entry.h"
#include "widget_helpers.h"

namespace quarvelo::ui {
namespace {

using testing::TempFolder;

QString Q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// Four folders, of which one qualifies: it exists, can be written and has no menu entry belonging
// to it.
TEST(DataFolderTest, OnlyAWritableFolderOfAnUninstalledProgramKeepsTheFiles)
{
    TempFolder folder;
    const auto& root = folder.path();
    std::filesystem::create_directories(root / "build");
    std::filesystem::create_directories(root / "prefix/bin");
    std::filesystem::create_directories(root / "prefix/share/applications");
    // This entry under the same prefix is what makes prefix/bin count as installed; the build
    // folder has none.
    std::ofstream(root / "prefix/share/applications" / (kDesktopEntryId.toStdString() + ".desktop"))
        << "[Desktop Entry]\n";
    // A path below a plain file fails for every user, even for root, whom permission bits would
    // not stop.
    std::ofstream(root / "file") << "no folder";

    EXPECT_TRUE(KeepsFilesBesideProgram(Q(root / "build")));
    EXPECT_FALSE(KeepsFilesBesideProgram(Q(root / "prefix/bin"))) << "installed beside its menu entry";
    EXPECT_FALSE(KeepsFilesBesideProgram(Q(root / "file/bin"))) << "a folder below a file cannot be written";
    EXPECT_FALSE(KeepsFilesBesideProgram(Q(root / "missing")));
}

TEST(DataFolderTest, TheUserDataFolderIsCreatedWhenTheProgramFolderIsNotUsed)
{
    TempFolder home;
    // A variable that is not set comes back as a null array, which the end of the test tells from
    // one set to an empty value.
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(Q(home.path())));

    // The program folder is handed back as given, although it need not exist.
    EXPECT_EQ(DataFolder(QStringLiteral("/opt/somewhere"), true), std::filesystem::path("/opt/somewhere"));
    const std::filesystem::path data = DataFolder(QStringLiteral("/usr/bin"), false);
    // The checks are EXPECTs, since an ASSERT would leave the test before the variable is
    // restored.
    EXPECT_EQ(data, home.path() / "quarvelo");
    EXPECT_TRUE(std::filesystem::is_directory(data));

    if (before.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", before);
}

}  // namespace
}  // namespace quarvelo::ui
