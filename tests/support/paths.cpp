/*
 * Locates the project's files from paths fixed at build time, and gives each test a scratch folder
 * of its own.
 */
#include "support/paths.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Testing {
namespace fs = std::filesystem;
namespace {

fs::path MakeUniqueFolder() {
    std::string pattern = fs::temp_directory_path() / "kelvane-test-XXXXXX";
    // `mkdtemp` replaces the X's in place, so the string must be writable and afterwards holds the
    // real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

}  // namespace

fs::path ShippedContent() {
    return SOURCE_DIR "/content";
}

fs::path TestSaves() {
    return SOURCE_DIR "/tests/saves";
}

fs::path GameProgram() {
    return BINARY_DIR "/kelvane";
}

std::string ReadFile(const fs::path& path) {
    std::ostringstream text;
    // A file that cannot be opened yields empty text, not an exception.
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

TemporaryFolder::TemporaryFolder() : path(MakeUniqueFolder()) {}

TemporaryFolder::~TemporaryFolder() {
    // Takes the error code because an exception leaving a destructor would end the process.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace Testing
