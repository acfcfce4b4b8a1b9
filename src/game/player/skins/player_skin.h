// Skins: complete character models, each with its own animator, clip events, aim rig, rope anchors, carried-stack
// anchor and weapon. Putting one on rewires everything of the player that points into the model.
#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "framework/bus_types.h"
#include "framework/ecs/component.h"
#include "framework/game_system.h"
#include "framework/save/game_data.h"

namespace Engine {
class AimConstraint;
class Animator;
}  // namespace Engine

namespace Kelvane {

class AnimationEventBroadcaster;

class PlayerSkin final : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string id;  ///< The save key; locked in the data editor.
    /// The model; its root carries a `PlayerSkinComponent`.
    Template<EntityComponent> skinTemplate;
    Sprite* icon = nullptr;
    Sprite* fullPreview = nullptr;
    /// Unlocked once the player's level, counted from 0, reaches it.
    int minimumLevel = 0;
};

class PlayerSkinList final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// The first skin whose id is this one.
    bool TryGet(std::string_view id, PlayerSkin*& skin) const;

    /// The first is the skin panel's default.
    std::vector<PlayerSkin*> skinList;
};

/// On a skin model: what the player's systems point at while it is worn.
class PlayerSkinComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData() {}

    Ref<Animator> animator;
    Ref<AnimationEventBroadcaster> animationEvent;
    /// The hand that the rope starts from.
    Ref<Transform> ropeStartTarget;
    Ref<Transform> sideRopeModel;
    /// The weapon model is its first child.
    Ref<Transform> weaponPos;
    /// Optional: the anchor of the carried stack.
    Ref<Transform> benderPos;
    Ref<SceneObject> rigBuilder;
    Ref<AimConstraint> elbowR_AimConstraint;
    Ref<AimConstraint> spine_AimConstraint;
    Ref<Transform> spine_TargetPos;
};

class PlayerSkinComponentGroup final : public ComponentGroup<PlayerSkinComponentGroup, PlayerSkinComponent> {};

/// On the player: the worn skin.
class PlayerSkinSwapperComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    /// Takes the skin component from the designer list of the current model.
    void ResetRuntimeData();

    /// The current model is its first child.
    Ref<Transform> modelParent;
    /// The model placed in the scene at first; replaced on each swap.
    Ref<EntityComponent> currentSkinEC;
    PlayerSkinList* skinList = nullptr;

    /// Empty until a saved skin is taken or one is put on.
    std::string currentSkinID;
    Ref<PlayerSkinComponent> currentSkinComponent;
};

class PlayerSkinSwapperComponentGroup final
    : public ComponentGroup<PlayerSkinSwapperComponentGroup, PlayerSkinSwapperComponent> {};

/// Resets the skin component of a spawned model; nothing else.
class PlayerSkinSystem final : public AGameSystem {
public:
    void SetupEvents() override;
};

/// Puts skins on: the saved one at the start of the game, a chosen one when the skin panel closes. Everything of the
/// player that points into the model is rewired to the new one, and the old model goes.
class PlayerSkinSwapperSystem final : public AGameSystem {
public:
    void Load(GameData& gameData) override;
    void SetupEvents() override;
    void StartGame() override;

private:
    void SwapSkin(PlayerSkinSwapperComponent& swapper, PlayerSkin* skin);
    void Rewire(PlayerSkinSwapperComponent& swapper, PlayerSkinComponent& skin);
    void RewireWeapon(PlayerSkinSwapperComponent& swapper, PlayerSkinComponent& skin);
    void ApplyPlacedWeapon(PlayerSkinSwapperComponent& swapper);
    static void DestroyOldModels(Transform& modelParent, const SceneObject& worn);

    GameData::PlayerSkinData* record = nullptr;
    std::vector<Ref<PlayerSkinSwapperComponent>> swappers;
};

}  // namespace Kelvane
