// Putting a skin on: the new model under the model parent, the rope, the animation, the melee, the weapon and the
// carried stack pointed at it, and the old model gone.
#include "engine/scene/transform.h"
#include "game/economy/inventory/carried_stack.h"
#include "game/player/player_animation.h"
#include "game/player/skins/player_skin.h"
#include "game/player/swing/swing.h"
#include "game/player/weapons/close_attack.h"
#include "game/player/weapons/weapon_swapper.h"

namespace Kelvane {

void PlayerSkinSystem::SetupEvents() {
    OnSpawned<PlayerSkinComponent>([](PlayerSkinComponent& skin) { skin.ResetRuntimeData(); });
}

void PlayerSkinSwapperSystem::Load(GameData& gameData) {
    record = &gameData.saveData.playerSkin;
}

void PlayerSkinSwapperSystem::SetupEvents() {
    OnSpawned<PlayerSkinSwapperComponent>([this](PlayerSkinSwapperComponent& swapper) {
        swapper.ResetRuntimeData();
        if (record) swapper.currentSkinID = record->currentSkinID;
        std::erase_if(swappers, [](const Ref<PlayerSkinSwapperComponent>& each) { return !each; });
        if (std::ranges::find(swappers, &swapper, &Ref<PlayerSkinSwapperComponent>::Get) == swappers.end())
            swappers.emplace_back(&swapper);
    });
    gameEvent->OnSwapPlayerSkin.Add(
        [this](PlayerSkinSwapperComponent& swapper, PlayerSkin* skin) { SwapSkin(swapper, skin); });
}

/// The saved skin goes on; without one, or with one that the list does not know, the model placed in the scene keeps
/// its weapon, which still decides between rope and gun.
void PlayerSkinSwapperSystem::StartGame() {
    for (PlayerSkinSwapperComponent* swapper : swappers) {
        if (!swapper) continue;
        PlayerSkin* skin = nullptr;
        if (!swapper->currentSkinID.empty() && swapper->skinList &&
            swapper->skinList->TryGet(swapper->currentSkinID, skin)) {
            SwapSkin(*swapper, skin);
        } else {
            ApplyPlacedWeapon(*swapper);
        }
    }
}

void PlayerSkinSwapperSystem::SwapSkin(PlayerSkinSwapperComponent& swapper, PlayerSkin* skin) {
    if (!skin || !skin->skinTemplate || !swapper.modelParent) return;
    Transform& parent = *swapper.modelParent;
    EntityComponent& model = skin->skinTemplate.Instantiate(&parent);
    PlayerSkinComponent* skinComponent = nullptr;
    if (!model.TryGetComponentRaw(skinComponent)) {
        model.Object().Destroy();
        return;
    }
    swapper.currentSkinID = skin->id;
    Transform& transform = model.GetTransform();
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalRotation(NO_ROTATION);
    transform.SetLocalScale(1);
    swapper.currentSkinComponent = skinComponent;
    swapper.currentSkinEC = &model;
    Rewire(swapper, *skinComponent);
    DestroyOldModels(parent, model.Object());
}

/// Every model but the new one goes, also one put on earlier in the same frame that is still waiting to go.
void PlayerSkinSwapperSystem::DestroyOldModels(Transform& modelParent, const SceneObject& worn) {
    for (int i = 0; i < modelParent.ChildCount(); ++i) {
        SceneObject& model = modelParent.Child(i).Object();
        if (&model != &worn) model.Destroy();
    }
}

void PlayerSkinSwapperSystem::Rewire(PlayerSkinSwapperComponent& swapper, PlayerSkinComponent& skin) {
    Entity& player = *swapper.owner;
    if (SwingComponent* swing = player.GetComponent<SwingComponent>()) {
        swing->ropeStartFollowTarget = skin.ropeStartTarget;
        swing->sideRopeModel = skin.sideRopeModel;
    }
    if (PlayerAnimationComponent* animation = player.GetComponent<PlayerAnimationComponent>()) {
        animation->animator = skin.animator;
        animation->animationEvent = skin.animationEvent;
        animation->rigBuilder = skin.rigBuilder;
        animation->elbowR_AimConstraint = skin.elbowR_AimConstraint;
        animation->spine_AimConstraint = skin.spine_AimConstraint;
        animation->spine_TargetPos = skin.spine_TargetPos;
        gameEvent->OnResetupPlayerAnimation(*animation);
    }
    if (CloseAttackComponent* melee = player.GetComponent<CloseAttackComponent>()) {
        melee->animationEvent = skin.animationEvent;
        gameEvent->OnResetupCloseAttack(*melee);
    }
    RewireWeapon(swapper, skin);
    ResDropDisplayerComponent* stack = player.GetComponent<ResDropDisplayerComponent>();
    if (stack && skin.benderPos) gameEvent->OnSetResDropDisplayerBenderPos(*stack, skin.benderPos);
}

/// With no weapon under the skin's anchor the weapon settings stay as they are.
void PlayerSkinSwapperSystem::RewireWeapon(PlayerSkinSwapperComponent& swapper, PlayerSkinComponent& skin) {
    WeaponSwapperComponent* weapons = swapper.owner->GetComponent<WeaponSwapperComponent>();
    if (!weapons) return;
    weapons->weaponPos = skin.weaponPos;
    if (!skin.weaponPos || skin.weaponPos->ChildCount() == 0) return;
    EntityComponent* weapon = skin.weaponPos->Child(0).Object().GetBehaviour<EntityComponent>();
    if (!weapon) return;
    weapons->currentWeaponEC = weapon;
    gameEvent->OnApplyWeaponSwapper(*weapons);
}

void PlayerSkinSwapperSystem::ApplyPlacedWeapon(PlayerSkinSwapperComponent& swapper) {
    if (WeaponSwapperComponent* weapons = swapper.owner->GetComponent<WeaponSwapperComponent>())
        gameEvent->OnApplyWeaponSwapper(*weapons);
}

}  // namespace Kelvane
