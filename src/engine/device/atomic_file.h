// Replaces a file so that a crash or a failure at any step leaves the old text or the new one, whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace Engine {

/// The system calls that a replacement makes. Each fails as its namesake does: -1, with `errno` set.
class FileCalls {
public:
    virtual ~FileCalls() = default;

    virtual int Open(const char* path, int flags) const;
    virtual ssize_t Write(int file, std::string_view bytes) const;
    virtual int Sync(int file) const;
    virtual int Rename(const char* from, const char* to) const;
};

/// Makes the folder if it is missing. Returns what went wrong, if anything did. Safe on any thread.
std::optional<std::string> ReplaceFile(const std::filesystem::path& path, std::string_view text,
                                       const FileCalls& calls = {});

}  // namespace Engine
