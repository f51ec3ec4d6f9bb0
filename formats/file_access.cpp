#include "formats/file_access.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>

namespace quarvelo {

namespace {

FileError LastError()
{
    return FileErrorFromErrno(errno);
}

// Closes on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Close and report, for writers: a failing close can mean lost data.
    bool Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Reads until end of file or until `limit` bytes are in; one byte more than
// the caller's cap is asked for so that a longer file can be told apart.
ReadResult ReadOpened(const std::filesystem::path& path, int flags, std::size_t limit, bool refuseLonger)
{
    ReadResult result;
    // Non-blocking so that a pipe chosen by mistake cannot hang the open.
    FileDescriptor fd(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK));
    if (!fd.valid()) {
        result.Error = LastError();
        return result;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        result.Error = LastError();
        return result;
    }
    if (S_ISDIR(info.st_mode)) {
        result.Error = FileErrorFromErrno(EISDIR);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.Error = FileError{FileErrorKind::NotAFile, "Der Pfad bezeichnet keine gewöhnliche Datei."};
        return result;
    }
    const std::size_t wanted = refuseLonger ? limit + 1 : limit;
    if (refuseLonger && static_cast<std::uintmax_t>(info.st_size) > limit) {
        result.Error = FileError{FileErrorKind::TooLarge, "Die Datei ist zu groß."};
        return result;
    }
    result.Bytes.resize(std::min<std::size_t>(wanted, static_cast<std::size_t>(info.st_size) + 1));
    std::size_t filled = 0;
    for (;;) {
        if (filled == result.Bytes.size()) {
            if (filled >= wanted) break;
            // The file grew while we read it.
            result.Bytes.resize(std::min(wanted, filled * 2 + 4096));
        }
        const ssize_t n = ::read(fd.get(), result.Bytes.data() + filled, result.Bytes.size() - filled);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.Error = LastError();
            result.Bytes.clear();
            return result;
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    if (refuseLonger && filled > limit) {
        result.Error = FileError{FileErrorKind::TooLarge, "Die Datei ist zu groß."};
        result.Bytes.clear();
        return result;
    }
    result.Bytes.resize(filled);
    return result;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

ReadResult ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes, OpenFor mode)
{
    return ReadOpened(path, mode == OpenFor::ReadingAndWriting ? O_RDWR : O_RDONLY, maxBytes, true);
}

ReadResult ReadFileStart(const std::filesystem::path& path, std::size_t maxBytes, OpenFor mode)
{
    return ReadOpened(path, mode == OpenFor::ReadingAndWriting ? O_RDWR : O_RDONLY, maxBytes, false);
}

FileError FileErrorFromErrno(int err)
{
    struct Reason {
        int err;
        FileErrorKind kind;
        const char* text;
    };
    static constexpr Reason kReasons[] = {
        {ENOENT, FileErrorKind::NotFound, "Die Datei oder ihr Ordner wurde nicht gefunden."},
        {ENOTDIR, FileErrorKind::NotFound, "Ein Teil des Pfades ist kein Ordner."},
        {ELOOP, FileErrorKind::NotFound, "Der Pfad enthält zu viele oder kreisförmige Verknüpfungen."},
        {EACCES, FileErrorKind::AccessDenied, "Der Zugriff wurde verweigert."},
        {EPERM, FileErrorKind::AccessDenied, "Der Zugriff wurde verweigert."},
        {EROFS, FileErrorKind::AccessDenied, "Der Datenträger ist schreibgeschützt."},
        {ETXTBSY, FileErrorKind::AccessDenied, "Die Datei wird gerade von einem Programm benutzt."},
        {EBUSY, FileErrorKind::AccessDenied, "Die Datei oder der Datenträger ist belegt."},
        {EISDIR, FileErrorKind::NotAFile, "Der Pfad bezeichnet einen Ordner."},
        {ENXIO, FileErrorKind::NotAFile, "Das Gerät zu dieser Datei ist nicht vorhanden."},
        {ENODEV, FileErrorKind::NotAFile, "Das Gerät zu dieser Datei ist nicht vorhanden."},
        {ENOSPC, FileErrorKind::NoSpace, "Auf dem Datenträger ist nicht genug Platz."},
        {EDQUOT, FileErrorKind::NoSpace, "Auf dem Datenträger ist nicht genug Platz."},
        {EFBIG, FileErrorKind::NoSpace, "Die Datei überschreitet die zulässige Größe."},
        {EOVERFLOW, FileErrorKind::TooLarge, "Die Datei ist zu groß."},
        {ENAMETOOLONG, FileErrorKind::Other, "Der Dateiname ist zu lang."},
        {EINVAL, FileErrorKind::Other,
         "Der Dateiname oder der Vorgang ist auf diesem Datenträger nicht zulässig."},
        {EOPNOTSUPP, FileErrorKind::Other, "Der Datenträger unterstützt diesen Vorgang nicht."},
        {EXDEV, FileErrorKind::Other, "Die Datei liegt auf einem anderen Datenträger."},
        {EEXIST, FileErrorKind::Other, "Eine Datei dieses Namens ist bereits vorhanden."},
        {EMLINK, FileErrorKind::Other, "Die Datei hat zu viele Verknüpfungen."},
        {EIO, FileErrorKind::Other, "Beim Lesen oder Schreiben des Datenträgers ist ein Fehler aufgetreten."},
        {ESTALE, FileErrorKind::Other,
         "Die Verbindung zur Datei auf dem Netzlaufwerk ist verloren gegangen."},
        {ETIMEDOUT, FileErrorKind::Other, "Der Datenträger hat nicht rechtzeitig geantwortet."},
        {EAGAIN, FileErrorKind::Other, "Die Datei ist vorübergehend nicht verfügbar."},
        {EINTR, FileErrorKind::Other, "Der Vorgang wurde unterbrochen."},
        {EMFILE, FileErrorKind::Other, "Es sind zu viele Dateien geöffnet."},
        {ENFILE, FileErrorKind::Other, "Es sind zu viele Dateien geöffnet."},
        {ENOMEM, FileErrorKind::Other, "Der Arbeitsspeicher reicht nicht aus."},
    };
    for (const Reason& r : kReasons)
        if (r.err == err) return {r.kind, r.text};
    return {FileErrorKind::Other,
            "Ein Systemfehler ist aufgetreten (Fehlernummer " + std::to_string(err) + ")."};
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

namespace {

// Room kept in a temporary name after the target's own name: "." in front,
// ".tmp-<pid>-<n>" behind, each number up to ten digits.
constexpr std::size_t kTemporaryExtra = 1 + 5 + 10 + 1 + 10;
constexpr char kTemporaryMark[] = ".tmp-";

// The hidden prefix of every temporary name of this target, cut so that the
// whole temporary name fits wherever the target's name does. The cut never
// splits a UTF-8 sequence.
std::string TemporaryPrefix(const std::string& fileName)
{
    std::size_t keep = std::min(fileName.size(), std::size_t{NAME_MAX} - kTemporaryExtra);
    while (keep > 0 && keep < fileName.size() && (static_cast<unsigned char>(fileName[keep]) & 0xC0) == 0x80)
        --keep;
    return "." + fileName.substr(0, keep) + kTemporaryMark;
}

// Follows symbolic links at the end of the path, also one that points
// nowhere yet, to where the file itself lives or is to be created.
std::optional<FileError> FollowLinks(std::filesystem::path& path)
{
    for (int hops = 0;; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            if (errno == ENOENT) return std::nullopt;  // a new file
            return LastError();
        }
        if (!S_ISLNK(info.st_mode)) return std::nullopt;
        if (hops == 40) return FileErrorFromErrno(ELOOP);  // the kernel's own limit
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) return LastError();
        if (static_cast<std::size_t>(length) >= target.size()) return FileErrorFromErrno(ENAMETOOLONG);
        target.resize(static_cast<std::size_t>(length));
        const std::filesystem::path next(target);
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
}

// Removes temporary files of this target that processes which no longer run
// left behind. A name whose process lives, or that is not one of ours, stays.
void RemoveLeftovers(const std::filesystem::path& folder, const std::string& prefix)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const char* rest = name.c_str() + prefix.size();
        char* end = nullptr;
        errno = 0;
        const long pid = std::strtol(rest, &end, 10);
        if (errno != 0 || end == rest || *end != '-' || pid <= 0 || pid > INT_MAX) continue;
        const char* counter = end + 1;
        if (*counter == '\0' ||
            std::string_view(counter).find_first_not_of("0123456789") != std::string_view::npos)
            continue;
        if (static_cast<pid_t>(pid) == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        (void)::unlinkat(::dirfd(dir), name.c_str(), 0);
    }
    ::closedir(dir);
}

struct KeptAttributes {
    uid_t Owner;
    gid_t Group;
    mode_t Mode;
};

// A file system or a user that cannot set owner or mode answers with one of these.
bool CannotKeep(int err)
{
    return err == EPERM || err == ENOSYS || err == EOPNOTSUPP;
}

// What follows the first `offset` bytes of `source`, appended to `fd`.
bool CopyRest(int source, int fd, off_t offset)
{
    std::vector<std::uint8_t> buffer(1 << 20);
    for (;;) {
        const ssize_t n = ::pread(source, buffer.data(), buffer.size(), offset);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (!WriteAll(fd, std::span(buffer).first(static_cast<std::size_t>(n)))) return false;
        offset += n;
    }
}

enum class Filled { Complete, Failed, OwnerNotKept };

// Owner and group first: changing them clears the set-id bits. `rest`, when
// open, is the old file whose bytes beyond the new ones are carried over.
Filled FillTemporary(int fd, std::span<const std::uint8_t> bytes, const std::optional<KeptAttributes>& keep,
                     int rest)
{
    if (keep) {
        struct stat info {};
        if (::fstat(fd, &info) != 0) return Filled::Failed;
        if ((info.st_uid != keep->Owner || info.st_gid != keep->Group) &&
            ::fchown(fd, keep->Owner, keep->Group) != 0)
            return CannotKeep(errno) ? Filled::OwnerNotKept : Filled::Failed;
        if (::fchmod(fd, keep->Mode) != 0 && !CannotKeep(errno)) return Filled::Failed;
    }
    if (!WriteAll(fd, bytes)) return Filled::Failed;
    if (rest >= 0 && !CopyRest(rest, fd, static_cast<off_t>(bytes.size()))) return Filled::Failed;
    return ::fsync(fd) == 0 ? Filled::Complete : Filled::Failed;
}

// For a file whose owner a new file could not keep: the old bytes are
// overwritten by one write of the complete new content. Room is reserved
// first, so that a full medium or a size limit refuses before a byte changes.
std::optional<FileError> WriteInPlace(const std::filesystem::path& target,
                                      std::span<const std::uint8_t> bytes, bool keepRest)
{
    FileDescriptor fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW));
    if (!fd.valid()) return LastError();
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return LastError();
    if (!S_ISREG(info.st_mode))
        return FileError{FileErrorKind::NotAFile, "Der Pfad bezeichnet keine gewöhnliche Datei."};
    const auto size = static_cast<off_t>(bytes.size());
    if (info.st_size < size) {
        // Room first, so a full disk fails before any old byte is overwritten.
        const int reserved = ::posix_fallocate(fd.get(), 0, size);
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != ENOSYS && reserved != EINVAL)
            return FileErrorFromErrno(reserved);
    }
    ssize_t written = -1;
    do {
        written = ::pwrite(fd.get(), bytes.data(), bytes.size(), 0);
    } while (written < 0 && errno == EINTR);
    if (written < 0) return LastError();
    if (written != size) return FileErrorFromErrno(ENOSPC);
    if (!keepRest && info.st_size > size && ::ftruncate(fd.get(), size) != 0) return LastError();
    if (::fsync(fd.get()) != 0 || !fd.Close()) return LastError();
    return std::nullopt;
}

// Gives a complete unnamed file the name `temporary`.
bool LinkUnnamed(int fd, const std::filesystem::path& temporary)
{
    // Needs no /proc; before Linux 6.10 only with a privilege ordinary users lack.
    if (::linkat(fd, "", AT_FDCWD, temporary.c_str(), AT_EMPTY_PATH) == 0) return true;
    if (errno != ENOENT && errno != EPERM) return false;
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

}  // namespace

namespace {

std::optional<FileError> WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                   bool keepRest)
{
    std::filesystem::path target = path;
    if (auto error = FollowLinks(target)) return error;

    std::optional<KeptAttributes> keep;
    int probe = -1;
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return FileErrorFromErrno(EISDIR);
        // A device or a pipe would be replaced by a file instead of written.
        if (!S_ISREG(info.st_mode))
            return FileError{FileErrorKind::NotAFile, "Der Pfad bezeichnet keine gewöhnliche Datei."};
        // Refuse what an open for writing in place would refuse (a read-only file).
        probe = ::open(target.c_str(), (keepRest ? O_RDWR : O_WRONLY) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (probe < 0) return LastError();
        keep = KeptAttributes{info.st_uid, info.st_gid, static_cast<mode_t>(info.st_mode & 07777)};
    } else if (errno != ENOENT) {
        return LastError();
    }
    const FileDescriptor old(probe);  // for a kept rest, its source
    const int rest = keepRest ? old.get() : -1;

    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const std::string prefix = TemporaryPrefix(target.filename().string());
    RemoveLeftovers(folder, prefix);

    static unsigned counter = 0;
    auto nextTemporary = [&] {
        return folder / (prefix + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    };
    std::filesystem::path temporary;
    auto fail = [&temporary](int err) {
        if (!temporary.empty()) ::unlink(temporary.c_str());
        return std::optional<FileError>(FileErrorFromErrno(err));
    };

    // First an unnamed file, named only once it is complete.
    if (int raw = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666); raw >= 0) {
        FileDescriptor fd(raw);
        switch (FillTemporary(fd.get(), bytes, keep, rest)) {
            case Filled::Complete:
                break;
            case Filled::Failed:
                return fail(errno);
            case Filled::OwnerNotKept:
                return WriteInPlace(target, bytes, keepRest);
        }
        for (int attempt = 0; attempt < 100 && temporary.empty(); ++attempt) {
            const auto name = nextTemporary();
            if (LinkUnnamed(fd.get(), name))
                temporary = name;
            else if (errno != EEXIST)
                break;
        }
        if (!temporary.empty() && !fd.Close()) return fail(errno);
        // A file system or a process that cannot link it falls back to a named file.
        if (temporary.empty() && errno != ENOENT && errno != EPERM && errno != EOPNOTSUPP) return fail(errno);
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        return LastError();
    }

    if (temporary.empty()) {
        int raw = -1;
        for (int attempt = 0; attempt < 100 && raw < 0; ++attempt) {
            temporary = nextTemporary();
            raw = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (raw < 0 && errno != EEXIST) {
                const int err = errno;
                temporary.clear();
                return FileErrorFromErrno(err);
            }
        }
        if (raw < 0) {
            temporary.clear();
            return FileErrorFromErrno(EEXIST);
        }
        FileDescriptor fd(raw);
        switch (FillTemporary(fd.get(), bytes, keep, rest)) {
            case Filled::Complete:
                break;
            case Filled::Failed:
                return fail(errno);
            case Filled::OwnerNotKept:
                ::unlink(temporary.c_str());
                return WriteInPlace(target, bytes, keepRest);
        }
        if (!fd.Close()) return fail(errno);
    }

    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(errno);

    // Make the rename itself durable; the data is safe either way, so a
    // folder that cannot be synced is no failure.
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) (void)::fsync(dir.get());
    return std::nullopt;
}

}  // namespace

std::optional<FileError> WriteFileAtomically(const std::filesystem::path& path,
                                             std::span<const std::uint8_t> bytes)
{
    return WriteFile(path, bytes, false);
}

std::optional<FileError> ReplaceFileStart(const std::filesystem::path& path,
                                          std::span<const std::uint8_t> bytes)
{
    return WriteFile(path, bytes, true);
}

bool FileExists(const std::filesystem::path& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

std::optional<FileError> CreateEmptyFile(const std::filesystem::path& path)
{
    std::filesystem::path target = path;
    if (auto error = FollowLinks(target)) return error;
    FileDescriptor fd(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd.valid()) {
        if (errno == EEXIST) return std::nullopt;
        return LastError();
    }
    if (!fd.Close()) return LastError();
    return std::nullopt;
}

}  // namespace quarvelo
