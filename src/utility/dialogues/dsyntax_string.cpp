/*
 * Reads a whole file into the asset in binary mode, so line endings stay as stored; a failed open
 * throws before `text` changes.
 */
#include "utility/dialogues/dsyntax_string.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Morvik::Dialogues {

void TextAsset::LoadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream contents;
    contents << file.rdbuf();
    text = contents.str();
}

}  // namespace Morvik::Dialogues
