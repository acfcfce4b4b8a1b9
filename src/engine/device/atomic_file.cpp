/*
 * Writes the text to a temporary file beside the target, syncs it, renames it over the target and
 * then syncs the folder. Each of these steps runs only if the one before it succeeded, and the
 * first error becomes the returned message. Opening, writing, syncing and renaming go through
 * `FileCalls`, whose bodies here are the plain POSIX calls.
 */
#include "engine/device/atomic_file.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace Engine {
namespace fs = std::filesystem;
namespace {

/// A write that takes nothing would take nothing again: the disk is full.
bool WriteAll(const FileCalls& calls, int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = calls.Write(file, bytes);
        // An interrupted write took nothing, so -1 with `EINTR` goes round again. A write may also
        // take only a part: of 10 bytes, 4 taken leave 6 for the next turn.
        if (written < 0 && errno != EINTR) return false;
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

/// Opens, writes, syncs and closes. A folder is synced the same way, with nothing to write.
std::error_code Persist(const FileCalls& calls, const fs::path& path, int flags, std::string_view bytes) {
    const int file = calls.Open(path.c_str(), flags);
    const bool isDone = file >= 0 && WriteAll(calls, file, bytes) && calls.Sync(file) == 0;
    // `errno` is read before `close`, which may change it.
    const std::error_code error(isDone ? 0 : errno, std::generic_category());
    if (file >= 0) close(file);
    return error;
}

}  // namespace

int FileCalls::Open(const char* path, int flags) const {
    return open(path, flags | O_CLOEXEC, 0644);
}

ssize_t FileCalls::Write(int file, std::string_view bytes) const {
    return write(file, bytes.data(), bytes.size());
}

int FileCalls::Sync(int file) const {
    return fsync(file);
}

int FileCalls::Rename(const char* from, const char* to) const {
    return std::rename(from, to);
}

std::optional<std::string> ReplaceFile(const fs::path& path, std::string_view text, const FileCalls& calls) {
    const fs::path temporary = path.string() + ".tmp";
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (!error) error = Persist(calls, temporary, O_WRONLY | O_CREAT | O_TRUNC, text);
    // The text is synced by now, so a crash cannot leave the new name on a file that lacks its
    // contents.
    if (!error && calls.Rename(temporary.c_str(), path.c_str()) != 0) error.assign(errno, std::generic_category());
    if (!error) error = Persist(calls, path.parent_path(), O_RDONLY | O_DIRECTORY, {});
    if (!error) return std::nullopt;

    std::error_code ignored;
    fs::remove(temporary, ignored);
    return fmt::format("cannot write {}: {}", path.string(), error.message());
}

}  // namespace Engine
