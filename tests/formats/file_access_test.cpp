/*
 * Exercises the file layer on real files in temporary folders: replacing a file as a whole,
 * replacing only its start, reading, creating, and the German error texts. Four C library calls
 * are replaced for the whole test program; each fails with a chosen error while its global is set
 * and otherwise hands over to the real function. Steps that the test process could not take back,
 * such as giving up root, run in a forked child that answers through its exit code. The writing
 * functions return an optional error, so ASSERT_FALSE means success. Many tests also compare the
 * folder's listing, which exposes a forgotten temporary file.
 */
#include "formats/file_access.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <iostream>

#include "support/temp_folder.h"

namespace {
// When set, the call of that name fails with this error; the stand-ins below
// take the place of the C library's own in this test program.
int fchmodFailure = 0;
// Zero lets the call through. These are plain globals, so a value left set would also fail the
// tests that follow; Failing resets them.
int fchownFailure = 0;
int linkatFailure = 0;
int renameFailure = 0;
// Counts the calls that are made to fail as well; a test that reads it sets it to zero first.
int linkatCalls = 0;

template <typename Function>
Function Real(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}
}  // namespace

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the C library names them __fd, __mode
extern "C" int fchmod(int fd, mode_t mode) noexcept
{
    // Fails as the real call does: errno is set first, then the comma expression yields -1.
    if (fchmodFailure != 0) return errno = fchmodFailure, -1;
    // Looked up once, at the first call that is let through.
    static const auto real = Real<int (*)(int, mode_t)>("fchmod");
    return real(fd, mode);
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the C library names them __fd,
// __owner, __group
extern "C" int fchown(int fd, uid_t owner, gid_t group) noexcept
{
    if (fchownFailure != 0) return errno = fchownFailure, -1;
    static const auto real = Real<int (*)(int, uid_t, gid_t)>("fchown");
    return real(fd, owner, group);
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the C library names them differently
extern "C" int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) noexcept
{
    ++linkatCalls;
    if (linkatFailure != 0) return errno = linkatFailure, -1;
    static const auto real = Real<int (*)(int, const char*, int, const char*, int)>("linkat");
    return real(fromDir, from, toDir, to, flags);
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the C library names them __old, __new
extern "C" int rename(const char* from, const char* to) noexcept
{
    if (renameFailure != 0) return errno = renameFailure, -1;
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    return real(from, to);
}

namespace quarvelo {
namespace {

// Sets one of the failures above for as long as it lives.
class Failing {
public:
    // Keeps a reference to the global, so the failure starts here and ends with the object's
    // scope. The destructor writes 0 and not the earlier value, so two of these must not be nested
    // on the same global.
    Failing(int& failure, int err) : failure_(failure) { failure_ = err; }
    // A copy would clear the failure when it is destroyed, while the first object still relies on
    // it.
    Failing(const Failing&) = delete;
    Failing& operator=(const Failing&) = delete;
    ~Failing() { failure_ = 0; }

private:
    int& failure_;
};

// The inode tells the two ways of writing apart: a file written in place keeps its number, while
// one replaced by a new file does not.
ino_t InodeOf(const std::filesystem::path& path)
{
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_ino;
}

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
    // The old file is longer than the new one, so old bytes left at the end would show in the
    // comparison.
    WriteBytes(target, Bytes(1000, 0xAA));
    ::chmod(target.c_str(), 0640);

    ASSERT_FALSE(WriteFileAtomically(target, Bytes(576, 0x11)));

    EXPECT_EQ(ReadBytes(target), Bytes(576, 0x11));
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // With the common umask of 022 a new file would get 0644, so 0640 shows that the mode was
    // taken over from the old file.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"game.ini"});  // no temporary left behind
}

TEST(WriteFileAtomically, WritesThroughASymbolicLink)
{
    TempFolder folder;
    WriteBytes(folder / "real.dat", Bytes(3, 1));
    std::filesystem::create_symlink(folder / "real.dat", folder / "link.dat");

    ASSERT_FALSE(WriteFileAtomically(folder / "link.dat", Bytes(5, 2)));

    // Renaming a new file onto the link's own name would turn the link into a regular file and
    // leave real.dat with its old bytes.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.dat"));
    EXPECT_EQ(ReadBytes(folder / "real.dat"), Bytes(5, 2));
}

TEST(WriteFileAtomically, AFailedWriteLeavesTheEarlierFile)
{
    TempFolder folder;
    const auto target = folder / "game.ini";
    WriteBytes(target, Bytes(576, 0x22));

    // Declared outside the block so that the result outlives the limit, which applies only to the
    // write itself.
    std::optional<FileError> error;
    {
        // 300 lies below the 576 bytes to be written, so the write breaks off partway and not at
        // its start.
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

    // "plain" is a file, so a path leading through it cannot be resolved.
    const auto underAFile = WriteFileAtomically(folder / "plain" / "x.ini", Bytes(4, 0));
    ASSERT_TRUE(underAFile);
    EXPECT_EQ(underAFile->Text, "Ein Teil des Pfades ist kein Ordner.");

    const auto onAFolder = WriteFileAtomically(folder / "dir", Bytes(4, 0));
    ASSERT_TRUE(onAFolder);
    EXPECT_EQ(onAFolder->Kind, FileErrorKind::NotAFile);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "dir"));
}

// Runs `body` in a child process and returns its wait status; the body's
// result is the child's exit code.
int RunInChild(const std::function<int()>& body)
{
    const pid_t pid = ::fork();
    // _exit skips the exit handlers and does not flush the output buffers copied from the parent,
    // which would print test output twice. A failed EXPECT in the child would not reach the
    // parent's test result either, so bodies report through their return value.
    if (pid == 0) ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

TEST(WriteFileAtomically, AFileSizeLimitFailsTheWriteOnceTheSignalIsIgnored)
{
    // The process as the program starts it, with and without ignoring SIGXFSZ.
    for (const bool ignore : {true, false}) {
        SCOPED_TRACE(ignore);
        TempFolder folder;
        const auto target = folder / "spiel.ini";
        WriteBytes(target, Bytes(576, 0x22));

        // Run in a child because the ignored signal and the lowered limit would otherwise stay
        // with the test process.
        const int status = RunInChild([&] {
            if (ignore) IgnoreFileSizeSignal();
            // One byte less than the 576 to be written. The hard limit is lowered too, and an
            // ordinary process cannot raise that again.
            const rlimit limit{575, 575};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            const auto error = WriteFileAtomically(target, Bytes(576, 0x33));
            // Exit code 0 stands for the expected error with its exact text; a success or another
            // error gives 1.
            return error && error->Kind == FileErrorKind::NoSpace &&
                           error->Text == "Die Datei überschreitet die zulässige Größe."
                       ? 0
                       : 1;
        });

        if (ignore) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        } else {
            // By default SIGXFSZ ends the process, so the child never gets as far as returning an
            // exit code.
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
        }
        // Killed in the middle of the write or not: the old file and nothing else.
        EXPECT_EQ(ReadBytes(target), Bytes(576, 0x22));
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"spiel.ini"});
    }
}

TEST(WriteFileAtomically, RefusesATargetThatIsNoRegularFile)
{
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink(folder / "pipe", folder / "pipe.ini");
    // Each object is tried through a link and by its own name. The list doubles as the expected
    // number of folder entries at the end.
    std::vector<std::string> names{"pipe.ini", "pipe"};
    // A device of its own, so that a fault could replace nothing but this copy.
    const bool device = ::mknod((folder / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    // Making a device node needs a privilege that the test may not have; it then goes on with the
    // pipe alone.
    if (device) {
        std::filesystem::create_symlink(folder / "null", folder / "device.ini");
        names.insert(names.end(), {"device.ini", "null"});
    } else {
        std::cout << "[   NOTE   ] no device node can be made here; only the pipe is tried\n";
    }
    // A reader on the pipe, so that an open for writing would succeed.
    const int reader = ::open((folder / "pipe").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto error = WriteFileAtomically(folder / name, Bytes(576, 1));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Kind, FileErrorKind::NotAFile);
        EXPECT_EQ(error->Text, "Der Pfad bezeichnet keine gewöhnliche Datei.");
    }
    ::close(reader);

    // symlink_status does not follow links, so this looks at the entry itself and would notice a
    // regular file put in its place.
    EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(folder / "pipe")));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "pipe.ini"));
    if (device) {
        EXPECT_TRUE(std::filesystem::is_character_file(std::filesystem::symlink_status(folder / "null")));
        EXPECT_TRUE(std::filesystem::is_symlink(folder / "device.ini"));
    }
    EXPECT_EQ(folder.Entries().size(), names.size());  // no temporary file either
}

TEST(WriteFileAtomically, AnOrdinaryUserNamesTheNewFileToo)
{
    // Older kernels let only root link an unnamed file in directly; others go through /proc.
    TempFolder folder;
    WriteBytes(folder / "spiel.ini", Bytes(576, 1));
    const int status = RunInChild([&] {
        constexpr uid_t kNobody = 65534;
        // As root, the child first hands over the folder and the file and then gives up its
        // rights. The group has to change before the user, since setgid needs the rights that
        // setuid takes away. For an ordinary user the whole step is skipped.
        if (::geteuid() == 0 && (::chown(folder.path().c_str(), kNobody, kNobody) != 0 ||
                                 ::chown((folder / "spiel.ini").c_str(), kNobody, kNobody) != 0 ||
                                 ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            return 2;
        // Exit code 1 means the write failed, while 2 above means the preparation did.
        return WriteFileAtomically(folder / "spiel.ini", Bytes(576, 2)) ? 1 : 0;
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(ReadBytes(folder / "spiel.ini"), Bytes(576, 2));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"spiel.ini"});
}

TEST(WriteFileAtomically, KeepsOwnerGroupAndMode)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    TempFolder folder;
    const auto target = folder / "Score.dat";
    WriteBytes(target, Bytes(180, 0));
    // Two different numbers, neither of them root's, so an owner that was not carried over or was
    // swapped with the group is noticed.
    ASSERT_EQ(::chown(target.c_str(), 4321, 8765), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0604), 0);

    ASSERT_FALSE(WriteFileAtomically(target, Bytes(180, 7)));

    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 8765u);
    // The mask 07777 also covers the set-user, set-group and sticky bits, so none of them may
    // appear.
    EXPECT_EQ(info.st_mode & 07777, 0604u);
    EXPECT_EQ(ReadBytes(target), Bytes(180, 7));
}

TEST(WriteFileAtomically, AFileSystemThatKeepsNoModesStillTakesTheSave)
{
    for (const int err : {ENOSYS, EPERM, EOPNOTSUPP}) {
        SCOPED_TRACE(err);
        TempFolder folder;
        const auto target = folder / "spiel.ini";
        WriteBytes(target, Bytes(576, 1));
        // Set only after the old file is in place, and cleared at the end of each round.
        const Failing noModes(fchmodFailure, err);

        ASSERT_FALSE(WriteFileAtomically(target, Bytes(576, 2)));

        EXPECT_EQ(ReadBytes(target), Bytes(576, 2));
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"spiel.ini"});
    }
}

// A shared file: writable by everyone, owned by someone else. Its owner
// cannot be given to a new file, so the new bytes go over the old ones.
TEST(WriteFileAtomically, ASharedFileOfAnotherOwnerIsWrittenInPlace)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user";
    constexpr uid_t kNobody = 65534;
    // Expects the same owner, mode and inode as before the write, which together show that the old
    // file was kept and only its bytes changed.
    const auto check = [](const TempFolder& folder, ino_t gameInode, ino_t scoreInode, uid_t owner) {
        for (const char* name : {"spiel.ini", "Score.dat"}) {
            SCOPED_TRACE(name);
            struct stat info {};
            ASSERT_EQ(::stat((folder / name).c_str(), &info), 0);
            EXPECT_EQ(info.st_uid, owner);
            EXPECT_EQ(info.st_mode & 07777, 0666u);
            EXPECT_EQ(info.st_ino, std::string(name) == "spiel.ini" ? gameInode : scoreInode);
        }
        // A longer old game is cut to the new one; the list keeps what follows it.
        EXPECT_EQ(ReadBytes(folder / "spiel.ini"), Bytes(576, 2));
        // The list was 400 bytes of 3 and its first 180 are replaced, so the last 220 must still
        // be 3.
        auto score = Bytes(180, 7);
        score.resize(400, 3);
        EXPECT_EQ(ReadBytes(folder / "Score.dat"), score);
        EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"Score.dat", "spiel.ini"}));
    };
    // The folder is open to everyone, so another user could create a new file there; what stands
    // in the way is the owner. The modes are set explicitly because the umask may remove write
    // rights from newly created files.
    const auto prepare = [](const TempFolder& folder, uid_t owner) {
        ::chmod(folder.path().c_str(), 0777);
        WriteBytes(folder / "spiel.ini", Bytes(1000, 1));
        WriteBytes(folder / "Score.dat", Bytes(400, 3));
        for (const char* name : {"spiel.ini", "Score.dat"}) {
            ::chown((folder / name).c_str(), owner, owner);
            ::chmod((folder / name).c_str(), 0666);
        }
    };

    // For real: another user writes root's shared files.
    {
        TempFolder folder;
        prepare(folder, 0);
        // Taken before the write, as the reference for the check afterwards.
        const ino_t game = InodeOf(folder / "spiel.ini");
        const ino_t score = InodeOf(folder / "Score.dat");
        const int status = RunInChild([&] {
            if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) return 2;
            // Stops at the first error, so exit code 0 needs both writes to succeed.
            return WriteFileAtomically(folder / "spiel.ini", Bytes(576, 2)) ||
                           ReplaceFileStart(folder / "Score.dat", Bytes(180, 7))
                       ? 1
                       : 0;
        });
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        check(folder, game, score, 0);
    }
    // Every answer of a file system that cannot give a file away.
    for (const int err : {EPERM, ENOSYS, EOPNOTSUPP}) {
        SCOPED_TRACE(err);
        TempFolder folder;
        prepare(folder, 4321);
        const ino_t game = InodeOf(folder / "spiel.ini");
        const ino_t score = InodeOf(folder / "Score.dat");
        const Failing noOwner(fchownFailure, err);
        EXPECT_FALSE(WriteFileAtomically(folder / "spiel.ini", Bytes(576, 2)));
        EXPECT_FALSE(ReplaceFileStart(folder / "Score.dat", Bytes(180, 7)));
        check(folder, game, score, 4321);
    }
}

TEST(WriteFileAtomically, WithoutUnnamedFilesANamedTemporaryReplacesTheFile)
{
    TempFolder folder;
    const auto target = folder / "spiel.ini";
    WriteBytes(target, Bytes(576, 1));
    // Makes naming an unnamed file fail, which forces the way through a named temporary and
    // rename.
    const Failing noUnnamedFiles(linkatFailure, EOPNOTSUPP);
    // Earlier tests may have raised the counter already.
    linkatCalls = 0;

    ASSERT_FALSE(WriteFileAtomically(target, Bytes(576, 2)));
    // Without this check the test would also pass if the unnamed file were never tried.
    EXPECT_GT(linkatCalls, 0);  // the unnamed file was tried and could not be named
    EXPECT_EQ(ReadBytes(target), Bytes(576, 2));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"spiel.ini"});

    {
        // The linkat failure is still in force, so now the rename fails as well. The old file must
        // survive and the named temporary must be gone.
        const Failing renameFails(renameFailure, EIO);
        const auto error = WriteFileAtomically(target, Bytes(576, 3));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Text, "Beim Lesen oder Schreiben des Datenträgers ist ein Fehler aufgetreten.");
    }
    EXPECT_EQ(ReadBytes(target), Bytes(576, 2));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"spiel.ini"});
}

TEST(ReplaceFileStart, KeepsWhatFollowsTheNewBytes)
{
    TempFolder folder;
    const auto target = folder / "Score.dat";
    std::vector<std::uint8_t> old(1000);
    // The cast keeps the low eight bits, so byte 180 is 1260 - 4 * 256 = 236. A varied pattern
    // also reveals kept bytes that have moved, which a constant fill would hide.
    for (std::size_t i = 0; i < old.size(); ++i) old[i] = static_cast<std::uint8_t>(i * 7);
    WriteBytes(target, old);

    ASSERT_FALSE(ReplaceFileStart(target, Bytes(180, 9)));
    auto expected = old;
    std::fill_n(expected.begin(), 180, 9);
    EXPECT_EQ(ReadBytes(target), expected);

    // A missing file is no error here: it is created with just the new bytes.
    ASSERT_FALSE(ReplaceFileStart(folder / "neu.dat", Bytes(180, 5)));  // nothing to keep
    EXPECT_EQ(ReadBytes(folder / "neu.dat"), Bytes(180, 5));
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"Score.dat", "neu.dat"}));
}

TEST(WriteFileAtomically, RemovesLeftoversOfProcessesThatNoLongerRun)
{
    TempFolder folder;
    // The pid of a child that has been waited for belongs to no process.
    const pid_t dead = ::fork();
    // The child leaves at once; after the parent has waited for it, its number is free.
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    // A temporary's name carries the target's name, the number of the process that made it and a
    // further number.
    const std::string deadLeftover = ".spiel.ini.tmp-" + std::to_string(dead) + "-3";
    // The parent of the test process is still running, so a temporary with its number could be in
    // use and must stay.
    const std::string living = ".spiel.ini.tmp-" + std::to_string(::getppid()) + "-1";
    // Its process is gone too, but it belongs to another target, and a write to spiel.ini must not
    // touch it.
    const std::string otherFile = ".anders.ini.tmp-" + std::to_string(dead) + "-1";
    for (const auto& name : {deadLeftover, living, otherFile}) WriteBytes(folder / name, Bytes(100, 5));

    ASSERT_FALSE(WriteFileAtomically(folder / "spiel.ini", Bytes(576, 1)));

    // Names starting with a dot sort before the letters, and ".anders" before ".spiel".
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{otherFile, living, "spiel.ini"}));
}

TEST(WriteFileAtomically, ADanglingLinkGetsItsFileAndStays)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "spiele");
    // Relative links count from the folder that holds the link, not from the current directory of
    // the process.
    std::filesystem::create_symlink("spiele/echt.ini", folder / "zwischen.ini");
    std::filesystem::create_symlink("zwischen.ini", folder / "spiel.ini");  // a chain of two

    ASSERT_FALSE(WriteFileAtomically(folder / "spiel.ini", Bytes(576, 4)));

    // Both links of the chain must still be links: the new file belongs at the far end, in
    // "spiele".
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "spiel.ini"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "zwischen.ini"));
    EXPECT_EQ(ReadBytes(folder / "spiele" / "echt.ini"), Bytes(576, 4));
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"spiel.ini", "spiele", "zwischen.ini"}));

    ASSERT_FALSE(CreateEmptyFile(folder / "spiel.ini"));  // an existing file is left
    EXPECT_EQ(ReadBytes(folder / "spiele" / "echt.ini"), Bytes(576, 4));
    // This link dangles as well, so CreateEmptyFile has to create the file at its target and leave
    // the link alone.
    std::filesystem::create_symlink("spiele/Score.dat", folder / "Score.dat");
    ASSERT_FALSE(CreateEmptyFile(folder / "Score.dat"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "Score.dat"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "spiele" / "Score.dat"));
}

TEST(WriteFileAtomically, AnyNameThatFitsCanBeWritten)
{
    TempFolder folder;
    // 255 bytes is the usual limit for one name on Linux, so a temporary name made by adding to
    // the full name would no longer fit.
    for (const std::size_t length : {237u, 251u, 255u}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'a') + ".ini";
        ASSERT_FALSE(WriteFileAtomically(folder / name, Bytes(576, 1)));
        EXPECT_EQ(ReadBytes(folder / name), Bytes(576, 1));
        ASSERT_FALSE(WriteFileAtomically(folder / name, Bytes(576, 2)));  // and replaced
        EXPECT_EQ(ReadBytes(folder / name), Bytes(576, 2));
    }
    // Two-byte characters up to the limit: the temporary name is cut between characters.
    std::string umlauts;
    // "ä" takes two bytes in UTF-8: 125 of them make 250, and "a.ini" brings the name to exactly
    // 255.
    for (int i = 0; i < 125; ++i) umlauts += "ä";
    ASSERT_FALSE(WriteFileAtomically(folder / (umlauts + "a.ini"), Bytes(576, 3)));
    // Three plain names and the one with umlauts; the replaced files count once, and a leftover
    // temporary would make it five.
    EXPECT_EQ(folder.Entries().size(), 4u);

    const auto tooLong = WriteFileAtomically(folder / std::string(256, 'b'), Bytes(576, 1));
    ASSERT_TRUE(tooLong);
    EXPECT_EQ(tooLong->Text, "Der Dateiname ist zu lang.");
}

TEST(FileErrorFromErrno, EverySystemErrorReadsInGerman)
{
    // The first entry is used again below for the circle of links, so it has to remain first. The
    // last one is no real error number and shows the general text that names the number.
    const struct {
        int err;
        const char* text;
    } cases[] = {
        {ELOOP, "Der Pfad enthält zu viele oder kreisförmige Verknüpfungen."},
        {EIO, "Beim Lesen oder Schreiben des Datenträgers ist ein Fehler aufgetreten."},
        {EINVAL, "Der Dateiname oder der Vorgang ist auf diesem Datenträger nicht zulässig."},
        {ENXIO, "Das Gerät zu dieser Datei ist nicht vorhanden."},
        {9999, "Ein Systemfehler ist aufgetreten (Fehlernummer 9999)."},
    };
    for (const auto& c : cases) EXPECT_EQ(FileErrorFromErrno(c.err).Text, c.text) << c.err;

    // No number, known or not, brings the system's English text along.
    for (int err = 1; err < 140; ++err) {
        // For a number it does not know, the C library answers "Unknown error" and the number,
        // hence the second search below.
        const std::string english = std::strerror(err);
        const std::string text = FileErrorFromErrno(err).Text;
        EXPECT_EQ(text.find(english), std::string::npos) << err << ": " << text;
        EXPECT_EQ(text.find("Unknown"), std::string::npos) << err;
    }

    // Through the real file layer: links in a circle.
    TempFolder folder;
    // Each link points to the other, so following them never ends at a file and the system gives
    // up with ELOOP.
    std::filesystem::create_symlink("b.ini", folder / "a.ini");
    std::filesystem::create_symlink("a.ini", folder / "b.ini");
    const auto written = WriteFileAtomically(folder / "a.ini", Bytes(576, 1));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->Text, cases[0].text);
    const ReadResult read = ReadFileStart(folder / "a.ini", 576);
    ASSERT_TRUE(read.Error);
    EXPECT_EQ(read.Error->Text, cases[0].text);
}

TEST(ReadFiles, WholeFileCapAndStart)
{
    TempFolder folder;
    const auto file = folder / "f";
    std::vector<std::uint8_t> content(600);
    // The values start again at 0 after 255, so neighbouring bytes differ and a shifted read is
    // noticed.
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<std::uint8_t>(i);
    WriteBytes(file, content);

    EXPECT_EQ(ReadWholeFile(file, 600).Bytes, content);
    // The cap is inclusive: 600 bytes pass with a cap of 600, while 599 gives an error and not a
    // shortened result.
    const ReadResult tooLarge = ReadWholeFile(file, 599);
    ASSERT_TRUE(tooLarge.Error);
    EXPECT_EQ(tooLarge.Error->Kind, FileErrorKind::TooLarge);

    const ReadResult start = ReadFileStart(file, 576);
    ASSERT_FALSE(start.Error);
    EXPECT_EQ(start.Bytes, std::vector<std::uint8_t>(content.begin(), content.begin() + 576));
    // Asking for more than the file holds gives all 600 bytes.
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
        // Each path is read in three ways, and the kind and text of the error must not depend on
        // which one was used.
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
    // The seven old bytes are still there, so an existing file is neither emptied nor replaced.
    EXPECT_EQ(ReadBytes(folder / "old"), Bytes(7, 9));

    WriteBytes(folder / "plain", Bytes(1, 0));
    // Here an error is expected, because "plain" is a file and cannot contain another one.
    EXPECT_TRUE(CreateEmptyFile(folder / "plain" / "Score.dat"));
    EXPECT_FALSE(FileExists(folder / "plain" / "Score.dat"));
}

}  // namespace
}  // namespace quarvelo
