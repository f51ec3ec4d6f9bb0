// Every byte the game reads or writes goes through these few functions, so
// that errors look the same everywhere and no write can leave half a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quarvelo {

enum class FileErrorKind {
    NotFound,      // the file or a folder on its path is missing
    AccessDenied,  // no permission, or a read-only medium
    NotAFile,      // a folder, a device or a pipe where a file was expected
    TooLarge,      // beyond the size the caller allows
    NoSpace,       // the medium is full
    Other,
};

struct FileError {
    FileErrorKind Kind = FileErrorKind::Other;
    std::string Text;  // German, short enough for a message box
};

struct ReadResult {
    std::vector<std::uint8_t> Bytes;
    std::optional<FileError> Error;
};

enum class OpenFor { Reading, ReadingAndWriting };

// The whole file. A file longer than maxBytes is refused (TooLarge).
// ReadingAndWriting fails, like a real open for writing would, when the
// file could not be written; the file itself is left as it is.
ReadResult ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                         OpenFor mode = OpenFor::Reading);

// At most the first maxBytes bytes of a file of any size; whatever follows
// is not read.
ReadResult ReadFileStart(const std::filesystem::path& path, std::size_t maxBytes,
                         OpenFor mode = OpenFor::Reading);

// Writes a new file beside the target, flushes it to the medium and only then
// renames it over the target, so the target is either the old or the complete
// new file. The new file has no name until it is complete (where the file
// system allows), so a process killed midway leaves nothing behind; named
// leftovers of dead processes are removed by the next write of the same file.
// An existing target must be a regular file writable as for a write in
// place, and keeps its owner, group and permissions. A symbolic link, even
// one that points nowhere yet, stays and points at the new file.
// Where a new file could not keep the owner or group (a shared file of
// another user), the bytes, complete in memory, go over the old ones in
// place in a single write instead. A file system that keeps no modes at all
// leaves the new file with the modes it gives.
std::optional<FileError> WriteFileAtomically(const std::filesystem::path& path,
                                             std::span<const std::uint8_t> bytes);

// As WriteFileAtomically, but the file then only begins with `bytes`:
// whatever an existing file held beyond them is kept, whatever its size.
std::optional<FileError> ReplaceFileStart(const std::filesystem::path& path,
                                          std::span<const std::uint8_t> bytes);

// The German sentence for a system error number; one no table entry knows
// still says in German that a system error occurred, with its number.
FileError FileErrorFromErrno(int err);

// For program start: a write beyond the file-size limit then fails with
// EFBIG, reported like a full disk, instead of killing the process.
void IgnoreFileSizeSignal();

// True for anything at the path, folders included.
bool FileExists(const std::filesystem::path& path);

// Creates an empty file, where a symbolic link points if the path is one;
// an existing file is left untouched.
std::optional<FileError> CreateEmptyFile(const std::filesystem::path& path);

}  // namespace quarvelo
