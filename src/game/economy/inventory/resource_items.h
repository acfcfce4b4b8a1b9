// Resource kinds as designer data, and the signed count of one kind of which prices, costs, rewards and ammunition
// charges are made.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/vocabulary.h"
#include "framework/bus_types.h"

namespace Kelvane {

/// One kind of resource: coin, wood, stone, the dungeon map. Play compares kinds by identity; only loading a save
/// compares them by `id`.
class ResItem final : public Asset {
public:
    /// When a gain shows the large pop-up instead of the small one.
    enum class SpecialPopUpMode : std::int32_t {
        FirstTime = 0,  ///< Only for the first gain of the kind.
        Always = 1,
    };

    void Describe(Fields& fields) override;

    std::string id;        ///< What the save stores in place of the kind; locked in the data editor.
    std::string itemName;  ///< Upper-cased in the large pop-up.
    Color itemNameColor = WHITE;
    Sprite* icon = nullptr;
    /// Flies from the payer for each unit paid in or converted.
    Template<EntityComponent> transactionModel;
    SpecialPopUpMode specialPopUp = SpecialPopUpMode::FirstTime;
};

/// The table through which saved ids become kinds again: a kind missing here is lost at load.
class ResItemList final : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<ResItem*> resItems;
};

struct ResCount {
    ResCount() = default;
    ResCount(ResItem* kind, int amount) : item(kind), count(amount) {}

    void Describe(Fields& fields);

    ResItem* item = nullptr;
    int count = 0;
};

}  // namespace Kelvane
