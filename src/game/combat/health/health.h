// The health of everything that can be hurt: the player, enemies, camps, resource objects and treasuries. Only the
// health system changes it, on requests over the bus; others read it and hook its callbacks.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"
#include "framework/save/game_data.h"
#include "game/combat/health/damage_types.h"

namespace Engine {
class Animator;
class Collider;
class Mesh;
class MeshRenderer;
class Renderer;
class Rigidbody;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Kelvane {

class HealthComponent final : public IComponent {
public:
    /// Seconds during which damage that respects immunity is ignored after the last applied damage.
    static constexpr float IMMUNITY_COOLDOWN_DURATION = 0.5f;
    /// The colour of the pop-up that tells a camp was destroyed.
    static constexpr Color COLOR_GREEN{0.5f, 1, 0.5f, 1};
    /// The animator state that a hit plays.
    static constexpr std::string_view Animation_Damaged = "damaged";

    /// One renderer tinted by the hit and revival colours, with what it showed at first.
    struct MeshRuntime {
        /// Takes the renderer's present colour of that property and its present mesh.
        MeshRuntime(Engine::Renderer& renderer, const std::string& colorPropertyName);

        /// A renderer that shows no mesh of its own ignores it.
        void SetMesh(Engine::Mesh* mesh);
        /// The first colour and mesh back.
        void Reset(const std::string& colorPropertyName);

        Ref<Engine::Renderer> Renderer;
        Color InitialColor = WHITE;
        bool IsSkinnedMesh = false;
        Ref<Engine::SkinnedMeshRenderer> SkinnedMesh;
        /// A plain mesh renderer carries its own mesh.
        Ref<Engine::MeshRenderer> MeshFilter;
        Engine::Mesh* InitialMesh = nullptr;
    };

    /// A mesh to show while the health ratio is below a threshold.
    struct MeshHealthBelow {
        void Describe(Fields& fields);

        float healthBelow = 1;
        Engine::Mesh* mesh = nullptr;
    };

    /// One renderer whose mesh follows the health ratio.
    struct MeshHealthRatio {
        void Describe(Fields& fields);

        /// Finds out which kind of renderer it is; nothing without a renderer, or for another kind.
        void Init();
        /// Only when the mesh differs from the one shown.
        void SetMesh(Engine::Mesh* mesh);

        Ref<Engine::Renderer> renderer;
        /// Listed from high thresholds to low.
        std::vector<MeshHealthBelow> meshesByHealth;

        Ref<Engine::SkinnedMeshRenderer> SkinnedMesh;
        Ref<Engine::MeshRenderer> MeshFilter;
        bool IsSkinnedMesh = false;
    };

    void Describe(Fields& fields) override;
    /// As after a spawn: alive, full without the upgrade bonus, immune for a moment, and with no handlers.
    void ResetRuntimeData();

    int CurrentMaxHealth() const;
    bool IsTemporarilyImmune() const;
    /// `currentHealth` over `CurrentMaxHealth()`; 0 while the maximum is 0 or less.
    float HealthRatio() const;

    /// Saved under `id`, which is unique within a map group.
    bool isSaveable = false;
    std::string id;
    /// Its death is reported to the analytics service with `id`.
    bool useAnalyticsCustomEvent = false;
    bool canInitiallyBeDamaged = true;
    /// Otherwise the dead entity stays as a shell that can be resurrected.
    bool removeEntityWhenDied = true;
    int baseMaxHealth = 100;
    bool canBeKnockbacked = true;
    /// The bonus-damage categories it belongs to.
    std::vector<HVType*> hvTypes;
    /// Pushed by knockback.
    Ref<Engine::Rigidbody> rigidbody;
    /// Hidden while dead; scaled by the hit and revival animations.
    Ref<Transform> model;
    /// A wreck shown while dead.
    Ref<SceneObject> modelAfterDied;
    std::vector<Ref<Engine::Renderer>> meshes;
    std::vector<MeshHealthRatio> meshByHealth;
    /// Disabled while dead.
    std::vector<Ref<Engine::Collider>> colliders;
    bool isInitiallyShowHealthBar = false;
    /// None: the default bar.
    Template<EntityComponent> healthBarTemplate;
    /// Without it the health never shows a bar.
    Ref<Transform> healthBarPos;
    SceneEvent sceneEvent_OnDied;
    Ref<Engine::Animator> animator;
    /// The material colour that the tints write.
    std::string colorPropertyName = "_Color";
    Color damagedColor{1, 0, 0, 1};
    /// Seconds of the hit tint and scale pulse.
    float damagedColorTransitionDuration = 0.25f;
    /// Uniform model scale over the pulse, at 0 to 1.
    Curve damagedScaleCurve;
    Template<EntityComponent> damagedVFXTemplate;
    /// None: the owner's position.
    Ref<Transform> damagedVFXPos;
    Template<EntityComponent> healVFXTemplate;
    Template<EntityComponent> splitAnimationTemplate;
    Template<EntityComponent> dieVFXTemplate;
    Ref<Transform> dieVFXPosition;
    Engine::AudioClip* diedSFX = nullptr;
    Color colorResurrected = WHITE;
    /// Seconds that the revived model stays invisible before it grows.
    float ressurectedAnimationCooldownDuration = 0.75f;
    /// Seconds of the revival growth.
    float ressurectedAnimationDuration = 2;
    /// Model scale on y, and on x and z, over the growth, at 0 to 1.
    Curve ressurectedScaleCurveY;
    Curve ressurectedScaleCurveXZ;
    Template<EntityComponent> ressurectedVFXTemplate;
    Ref<Transform> ressurectedVFXPos;

    /// The renderer records were built.
    bool isInitialized = false;
    bool canBeDamaged = true;
    bool isDead = false;
    /// Set by upgrades and camps.
    int upgradedMaxHealth = 0;
    /// 0 to `CurrentMaxHealth()`, or above it when loaded so.
    int currentHealth = 0;
    bool canUseAnimator = true;
    /// Game time of the last applied damage, or of the end of an extra immunity.
    double lastDamagedTime = 0;
    /// One for each of `meshes`.
    std::vector<MeshRuntime> meshRuntime;
    Ref<HealthBarComponent> healthBar;
    /// The running hit or revival animation.
    std::shared_ptr<UpdateEvent> handleAnimationEvent;
    /// With the damage asked for, which may exceed what was lost.
    Callbacks<int> OnDamaged;
    Callbacks<> OnDied;
    Callbacks<> OnResurrected;
};

class HealthComponentGroup final : public ComponentGroup<HealthComponentGroup, HealthComponent> {};

/// The one system that changes healths: damage with and without the short immunity, death, knockback, healing, the
/// upgraded maximum, resurrection, and the reactions to a death that each spawned entity gets. Saveable healths keep
/// their value in the current map group's records.
class HealthSystem final : public AGameSystem {
public:
    void SetupEvents() override;
    void Load(GameData& gameData) override;
    void Save(GameData& gameData) override;

    /// The save's own list, so that a record appended in play is in the save at once.
    Records<GameData::HealthData>& SaveDatas() { return group->healths; }

private:
    void Spawned(HealthComponent& health);
    void Setup(HealthComponent& health);

    // Reactions wired at spawn, one for each kind of entity that a death concerns.
    void WireReactions(HealthComponent& health);
    void WirePlayer(HealthComponent& health);
    void WireResObj(HealthComponent& health, ResObjComponent& resObj);
    void WireEnemySpawner(HealthComponent& health, EnemySpawnerComponent& spawner);
    void WireLocation(HealthComponent& health, LocationComponent& location);
    void WireOverlaySender(HealthComponent& health, CameraVFXOverlaySenderComponent& sender);

    void CheckImmunityThenApplyDamage(HealthComponent& health, int damage);
    void ApplyDamage(HealthComponent& health, int damage);
    void ApplyDamageUntilDie(HealthComponent& health);
    void ApplyForce(HealthComponent& health, Vec3 force);
    void Heal(HealthComponent& health, int amount);
    void SetUpgradedHealth(HealthComponent& health, int value);
    void UpdateImmunityTime(HealthComponent& health, float extraSeconds);
    static void SetCanUseHealthAnimator(HealthComponent& health);
    static void SetCannotUseHealthAnimator(HealthComponent& health);
    static void SetTrueCanBeDamaged(HealthComponent& health);
    static void SetFalseCanBeDamaged(HealthComponent& health);
    void Die(HealthComponent& health);
    void Resurrect(HealthComponent& health);
    /// The dead shell: model hidden, wreck shown, colliders off.
    void ShowAsShell(HealthComponent& health);

    // Feedback.
    void UpdateMeshByHealth(HealthComponent& health);
    void PlayDamagedAnimation(HealthComponent& health);
    void PlayRessurectedAnimation(HealthComponent& health);
    /// Replaces the running hit or revival animation, without the finish step of the one replaced.
    void StartAnimation(HealthComponent& health, std::shared_ptr<UpdateEvent> animation);
    void SpawnDamagedVFX(HealthComponent& health);
    void SpawnHealVFX(HealthComponent& health);
    void SpawnSplitAnimation(HealthComponent& health);
    void SpawnDieVFX(HealthComponent& health);
    void SpawnRessurectedVFX(HealthComponent& health);
    void UpdateHealthBar(HealthComponent& health);
    void UpdateOrHideSilentlyHealthBar(HealthComponent& health);
    /// With the knock-out animation and effect.
    void RemoveHealthBar(HealthComponent& health);
    /// Hidden only.
    void RemoveHealthBarSilently(HealthComponent& health);

    void LoadToComponent(HealthComponent& health);
    void DieWhenLoaded(HealthComponent& health);
    void SaveFromComponent(HealthComponent& health);

    std::shared_ptr<GameData::MapGroupData> group = std::make_shared<GameData::MapGroupData>();
};

}  // namespace Kelvane
