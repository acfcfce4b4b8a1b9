// Saves that a player could never have made (extreme and negative numbers, unknown and repeated ids, wrong types,
// texts that look like paths), cut from the save of a game played to its end: each one starts and plays on.
#include <random>

#include <nlohmann/json.hpp>

#include "engine/device/preferences.h"
#include "game/combat/health/health.h"
#include "shipped/shipped_game.h"
#include "support/paths.h"

namespace Testing {
namespace {

using Json = nlohmann::json;

/// Every value of the tree, each with the way to reach it.
void Leaves(Json& node, std::vector<Json*>& found) {
    found.push_back(&node);
    if (node.is_object() || node.is_array()) {
        for (Json& child : node) Leaves(child, found);
    }
}

/// One mutation of one value, chosen by the seed: mostly a value of the same type that no play could give, now and
/// then one of another type.
void Mutate(Json& value, std::mt19937& random) {
    const auto pick = [&](const std::vector<Json>& from) {
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
    };
    if (std::uniform_int_distribution<int>(0, 4)(random) == 0) {
        value = pick({"text", 3, 1e300, true, nullptr, Json::array(), Json::object()});
    } else if (value.is_number()) {
        value = pick({-1, -2147483648LL, 2147483647, 0, 99999999});
    } else if (value.is_string()) {
        value = pick({"", "no such id", "../../../etc/passwd", "/tmp", std::string(10000, 'x')});
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_array() && !value.empty()) {
        const Json first = value.front();
        value.push_back(first);  // a repeated id
    } else if (value.is_object()) {
        value["surprise"] = 1;
    }
}

using MutatedSaves = ShippedGame;

TEST_F(MutatedSaves, EachStartsAndPlaysOn) {
    // The save that a playthrough left at its end, with the whole chain done.
    const Json played = Json::parse(ReadFile(TestSaves() / "late_game.json"));
    std::mt19937 random(5);
    for (int mutation = 0; mutation < 60 && !HasFailure(); ++mutation) {
        Json save = played;
        for (int change = 0; change < 1 + mutation % 3; ++change) {
            std::vector<Json*> leaves;
            Leaves(save, leaves);
            Mutate(*leaves[std::uniform_int_distribution<size_t>(1, leaves.size() - 1)(random)], random);
        }
        Shutdown();
        std::filesystem::remove_all(SaveFolder());
        WriteFile(SaveFolder() / "GameSave", save.dump());
        StartGame("");
        if (HasFatalFailure()) return;
        // Walk about and swing for a while: whatever was loaded is used.
        FellNearestTree();
        CollectWood();
        RunFor(12);
        runtime->SetFocus(false);
        Preferences::Get().WaitUntilWritten();
        // A save that cannot be read is set aside with one warning; nothing else may complain.
        for (const std::string& complaint : TakeComplaints()) {
            EXPECT_THAT(complaint, testing::HasSubstr("GameSave")) << "mutation " << mutation << ": " << save.dump();
        }
    }
}

}  // namespace
}  // namespace Testing
