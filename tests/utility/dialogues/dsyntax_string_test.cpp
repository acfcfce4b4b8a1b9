/*
 * Loads a text file from a temporary folder, builds a script on it and checks that the script
 * keeps the asset's address and the unchanged text, non-ASCII letters included, and that loading a
 * missing file throws.
 */
#include "utility/dialogues/dsyntax_string.h"

#include <gtest/gtest.h>

#include "support/paths.h"

namespace Testing {
namespace {

using Morvik::Dialogues::DSyntaxString;
using Morvik::Dialogues::TextAsset;

TEST(DSyntaxString, KeepsTheScriptBesideTheTextFileItCameFrom) {
    TemporaryFolder folder;
    WriteFile(folder.path / "intro.txt", "[BRANCH] {START}\n[Tiblo] Grüß dich\n");
    TextAsset file;
    file.LoadFile(folder.path / "intro.txt");
    const DSyntaxString script(&file, file.text);
    EXPECT_EQ(script.textAsset, &file);
    EXPECT_EQ(script.dSyntax, "[BRANCH] {START}\n[Tiblo] Grüß dich\n");
    EXPECT_THROW(file.LoadFile(folder.path / "missing.txt"), std::runtime_error);
}

}  // namespace
}  // namespace Testing
