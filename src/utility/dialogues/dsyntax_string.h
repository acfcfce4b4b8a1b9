// A dialogue script as a designer hands it over: the text file it came from, beside the script text itself.
#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "engine/content/asset.h"

namespace Morvik::Dialogues {

/// Any file of the content folder that is read as plain text.
class TextAsset final : public Engine::Asset {
public:
    std::string text;

    /// Throws when the file cannot be read.
    void LoadFile(const std::filesystem::path& path) override;
};

struct DSyntaxString {
    DSyntaxString(const TextAsset* textAsset_, std::string dSyntax_)
        : textAsset(textAsset_), dSyntax(std::move(dSyntax_)) {}

    const TextAsset* textAsset = nullptr;
    std::string dSyntax;
};

}  // namespace Morvik::Dialogues
