#include "formats/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace quarvelo {

namespace {

FileError ErrorFromErrno(int err)
{
    switch (err) {
        case ENOENT:
            return {FileErrorKind::NotFound, "Die Datei oder ihr Ordner wurde nicht gefunden."};
        case ENOTDIR:
            return {FileErrorKind::NotFound, "Ein Teil des Pfades ist kein Ordner."};
        case EACCES:
        case EPERM:
            return {FileErrorKind::AccessDenied, "Der Zugriff wurde verweigert."};
        case EROFS:
            return {FileErrorKind::AccessDenied, "Der Datenträger ist schreibgeschützt."};
        case EISDIR:
            return {FileErrorKind::NotAFile, "Der Pfad bezeichnet einen Ordner."};
        case ENOSPC:
        case EDQUOT:
            return {FileErrorKind::NoSpace, "Auf dem Datenträger ist nicht genug Platz."};
        case EFBIG:
            return {FileErrorKind::NoSpace, "Die Datei überschreitet die zulässige Größe."};
        case ENAMETOOLONG:
            return {FileErrorKind::Other, "Der Dateiname ist zu lang."};
        default:
            return {FileErrorKind::Other,
                    "Systemfehler: " + std::error_code(err, std::generic_category()).message()};
    }
}

FileError LastError()
{
    return ErrorFromErrno(errno);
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
        result.Error = ErrorFromErrno(EISDIR);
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

ReadResult ReadFileStart(const std::filesystem::path& path, std::size_t maxBytes)
{
    return ReadOpened(path, O_RDONLY, maxBytes, false);
}

std::optional<FileError> WriteFileAtomically(const std::filesystem::path& path,
                                             std::span<const std::uint8_t> bytes)
{
    std::filesystem::path target = path;
    std::error_code ec;
    // Replacing a symbolic link by a file would cut the link; write where it points.
    if (std::filesystem::is_symlink(path, ec)) {
        const auto resolved = std::filesystem::weakly_canonical(path, ec);
        if (!ec) target = resolved;
    }

    std::optional<mode_t> keepMode;
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return ErrorFromErrno(EISDIR);
        // Refuse what an open for writing in place would refuse (a read-only file).
        FileDescriptor probe(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK));
        if (!probe.valid()) return LastError();
        keepMode = info.st_mode & 07777;
    }

    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    static unsigned counter = 0;
    std::filesystem::path temporary;
    int rawFd = -1;
    for (int attempt = 0; attempt < 100 && rawFd < 0; ++attempt) {
        temporary = folder / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                              std::to_string(++counter));
        rawFd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (rawFd < 0 && errno != EEXIST) return LastError();
    }
    if (rawFd < 0) return ErrorFromErrno(EEXIST);
    FileDescriptor fd(rawFd);

    auto fail = [&temporary](int err) {
        ::unlink(temporary.c_str());
        return std::optional<FileError>(ErrorFromErrno(err));
    };
    if (keepMode) (void)::fchmod(fd.get(), *keepMode);
    if (!WriteAll(fd.get(), bytes)) return fail(errno);
    if (::fsync(fd.get()) != 0) return fail(errno);
    if (!fd.Close()) return fail(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(errno);

    // Make the rename itself durable; the data is safe either way, so a
    // folder that cannot be synced is no failure.
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) (void)::fsync(dir.get());
    return std::nullopt;
}

bool FileExists(const std::filesystem::path& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

std::optional<FileError> CreateEmptyFile(const std::filesystem::path& path)
{
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd.valid()) {
        if (errno == EEXIST) return std::nullopt;
        return LastError();
    }
    if (!fd.Close()) return LastError();
    return std::nullopt;
}

}  // namespace quarvelo
