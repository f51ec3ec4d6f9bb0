#include "formats/file_access.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_folder.h"

namespace quarvelo {
namespace {

using testing_support::FileSizeLimit;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

std::vector<std::uint8_t> Bytes(std::size_t count, std::uint8_t fill)
{
    return std::vector<std::uint8_t>(count, fill);
}

TEST(WriteFileAtomically, ReplacesTheWholeFileAndKeepsItsPermissions)
{
    TempFolder folder;
    const auto target = folder / "game.ini";
    WriteBytes(target, Bytes(1000, 0xAA));
    ::chmod(target.c_str(), 0640);

    ASSERT_FALSE(WriteFileAtomically(target, Bytes(576, 0x11)));

    EXPECT_EQ(ReadBytes(target), Bytes(576, 0x11));
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"game.ini"});  // no temporary left behind
}

TEST(WriteFileAtomically, WritesThroughASymbolicLink)
{
    TempFolder folder;
    WriteBytes(folder / "real.dat", Bytes(3, 1));
    std::filesystem::create_symlink(folder / "real.dat", folder / "link.dat");

    ASSERT_FALSE(WriteFileAtomically(folder / "link.dat", Bytes(5, 2)));

    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.dat"));
    EXPECT_EQ(ReadBytes(folder / "real.dat"), Bytes(5, 2));
}

TEST(WriteFileAtomically, AFailedWriteLeavesTheEarlierFile)
{
    TempFolder folder;
    const auto target = folder / "game.ini";
    WriteBytes(target, Bytes(576, 0x22));

    std::optional<FileError> error;
    {
        FileSizeLimit diskFull(300);
        error = WriteFileAtomically(target, Bytes(576, 0x33));
    }

    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind, FileErrorKind::NoSpace);
    EXPECT_FALSE(error->Text.empty());
    EXPECT_EQ(ReadBytes(target), Bytes(576, 0x22));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"game.ini"});
}

TEST(WriteFileAtomically, ReportsAPathThatCannotHoldAFile)
{
    TempFolder folder;
    WriteBytes(folder / "plain", Bytes(1, 0));
    std::filesystem::create_directory(folder / "dir");

    const auto underAFile = WriteFileAtomically(folder / "plain" / "x.ini", Bytes(4, 0));
    ASSERT_TRUE(underAFile);
    EXPECT_EQ(underAFile->Text, "Ein Teil des Pfades ist kein Ordner.");

    const auto onAFolder = WriteFileAtomically(folder / "dir", Bytes(4, 0));
    ASSERT_TRUE(onAFolder);
    EXPECT_EQ(onAFolder->Kind, FileErrorKind::NotAFile);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "dir"));
}

TEST(ReadFiles, WholeFileCapAndStart)
{
    TempFolder folder;
    const auto file = folder / "f";
    std::vector<std::uint8_t> content(600);
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<std::uint8_t>(i);
    WriteBytes(file, content);

    EXPECT_EQ(ReadWholeFile(file, 600).Bytes, content);
    const ReadResult tooLarge = ReadWholeFile(file, 599);
    ASSERT_TRUE(tooLarge.Error);
    EXPECT_EQ(tooLarge.Error->Kind, FileErrorKind::TooLarge);

    const ReadResult start = ReadFileStart(file, 576);
    ASSERT_FALSE(start.Error);
    EXPECT_EQ(start.Bytes, std::vector<std::uint8_t>(content.begin(), content.begin() + 576));
    EXPECT_EQ(ReadFileStart(file, 10000).Bytes, content);
}

TEST(ReadFiles, ErrorsCarryAKindAndAGermanText)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "dir");
    const struct {
        std::filesystem::path path;
        FileErrorKind kind;
        std::string text;
    } cases[] = {
        {folder / "missing", FileErrorKind::NotFound, "Die Datei oder ihr Ordner wurde nicht gefunden."},
        {folder / "dir", FileErrorKind::NotAFile, "Der Pfad bezeichnet einen Ordner."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        for (const ReadResult& r : {ReadWholeFile(c.path, 100), ReadFileStart(c.path, 100),
                                    ReadWholeFile(c.path, 100, OpenFor::ReadingAndWriting)}) {
            ASSERT_TRUE(r.Error);
            EXPECT_EQ(r.Error->Kind, c.kind);
            EXPECT_EQ(r.Error->Text, c.text);
        }
    }
}

TEST(CreateEmptyFile, CreatesOnlyWhatIsMissing)
{
    TempFolder folder;
    ASSERT_FALSE(CreateEmptyFile(folder / "new"));
    EXPECT_TRUE(FileExists(folder / "new"));
    EXPECT_TRUE(ReadBytes(folder / "new").empty());

    WriteBytes(folder / "old", Bytes(7, 9));
    ASSERT_FALSE(CreateEmptyFile(folder / "old"));
    EXPECT_EQ(ReadBytes(folder / "old"), Bytes(7, 9));

    WriteBytes(folder / "plain", Bytes(1, 0));
    EXPECT_TRUE(CreateEmptyFile(folder / "plain" / "Score.dat"));
    EXPECT_FALSE(FileExists(folder / "plain" / "Score.dat"));
}

}  // namespace
}  // namespace quarvelo
