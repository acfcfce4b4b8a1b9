// Where tests find the project's files, and where they may write their own.
#pragma once

#include <filesystem>
#include <string>

namespace Testing {

std::filesystem::path ShippedContent();
std::filesystem::path GameProgram();
/// The saves that tests start from: `tests/saves/`.
std::filesystem::path TestSaves();

std::string ReadFile(const std::filesystem::path& path);
/// Makes the folders on the way.
void WriteFile(const std::filesystem::path& path, const std::string& text);

/// An empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path path;
};

}  // namespace Testing
