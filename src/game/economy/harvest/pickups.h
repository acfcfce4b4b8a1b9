// Pickups: small pooled entities carrying units of one resource kind. A pickup flies to where it lands, idles there
// bobbing and spinning, blinks toward the end, and is collected by the player's trigger or hides itself.
#pragma once

#include <string>

#include "engine/core/state_holder.h"
#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"
#include "framework/save/game_data.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Kelvane {

/// One running state of a pickup's animation (drop, idle, collect or hide).
class ResDropAnimationState {
public:
    /// Puts the pickup at the start point.
    ResDropAnimationState(ResDropComponent& pickup, Vec3 startPos, Vec3 endPos);
    virtual ~ResDropAnimationState() = default;

    virtual float Duration() const = 0;
    /// Where the state heads; a state may follow a moving target instead of the stored point.
    virtual Vec3 GetEndPos() const { return EndPos; }
    virtual void SetEndPos(Vec3 endPos) { EndPos = endPos; }
    virtual void OnUpdate(float deltaTime) = 0;
    /// `Time` over `Duration`; 1 for a state that lasts no time, so that it ends where it would have ended.
    float NormalisedTime() const;

    ResDropComponent& Component;
    Vec3 StartPos;
    Vec3 EndPos;
    float Time = 0;  ///< Seconds since the state began.
};

class ResDropComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData();
    /// Writes `meshColorPropertyName` of the renderer, if there is one.
    void SetMeshColor(const Color& color);
    /// The colour between the pickup's own, at 0, and `collectColor`, at 1; the weight is clamped to that range.
    void TintToCollectColor(float weight);

    /// The collected flag is saved: for placed pickups with a unique `id`.
    bool isSaveable = false;
    std::string id;
    /// A placed pickup that is collectable and idling from the start.
    bool isInitiallyCanBeCollected = false;
    ResItem* item = nullptr;
    int itemCount = 1;
    /// The visible child that bobs and spins.
    Ref<Transform> model;
    /// Its material colour blinks and tints.
    Ref<MeshRenderer> meshRenderer;
    /// Enabled only while the pickup may be collected.
    Ref<Collider> collider;
    /// Progress of the drop flight over normalised time, up and across.
    Curve dropAnimationCurveY;
    Curve dropAnimationCurveXZ;
    float dropAnimationDuration = 1;  ///< Seconds.
    /// Shown on the ground under a landed pickup; none shows nothing.
    Template<EntityComponent> vfxTemplate;
    float idlePosYOffset = 1;  ///< World units between the given end point and where the pickup lands.
    /// The local height of `model` over the bob period.
    Curve idlePosYCurve;
    float idleRotateSpeed = 33;       ///< Degrees a second.
    float idlePosYCurveDuration = 3;  ///< Seconds of one bob.
    bool isAutoHideAfterIdle = true;
    float idleToHideDuration = 30;  ///< Seconds of idling before hiding, or before the blink restarts.
    /// The blink weight, 0 to 1, over the idle time normalised by `idleToHideDuration`.
    Curve idleToHideBlinkingColorCurve;
    /// Progress of the collect flight over normalised time.
    Curve collectAnimationCurvePos;
    /// Extra height during the collect flight, world units.
    Curve collectAnimationCurvePosExtraY;
    std::string meshColorPropertyName = "_EmissionColor";
    /// The tint of the blink and of the collect flight.
    Color collectColor = WHITE;
    /// The tint weight, 0 to 1, during the collect flight.
    Curve collectAnimationCurveColor;
    float collectAnimationDuration = 0.33f;  ///< Seconds.
    /// The uniform scale over the hide animation.
    Curve hideAnimationCurve;
    float hideAnimationDuration = 0.25f;  ///< Seconds.

    /// Whether `initialMeshColor` has been read.
    bool isInitialized = false;
    bool canBeCollected = false;
    /// Saved.
    bool isCollected = false;
    StateHolder<ResDropAnimationState> currentAnimationState;
    /// The ground effect.
    Ref<Entity> currentVFX;
    /// The renderer's value of `meshColorPropertyName` at the first reset, to which blinks return.
    Color initialMeshColor = BLACK;
    Callbacks<> OnCollected;
};

class ResDropComponentGroup final : public ComponentGroup<ResDropComponentGroup, ResDropComponent> {};

class ResDropAnimationState_Drop;
class ResDropAnimationState_Idle;
class ResDropAnimationState_Collect;
class ResDropAnimationState_Hide;

/// Runs the pickups' animations, spawns pickups on request, hands them to a collector and keeps the collected flag
/// of placed pickups across sessions.
class ResDropSystem final : public AGameSystem, public IUpdateSystem {
public:
    using AnimationState = ResDropAnimationState;
    using AnimationState_Drop = ResDropAnimationState_Drop;
    using AnimationState_Idle = ResDropAnimationState_Idle;
    using AnimationState_Collect = ResDropAnimationState_Collect;
    using AnimationState_Hide = ResDropAnimationState_Hide;

    void SetupEvents() override;
    void Load(GameData& gameData) override;
    void Save(GameData& gameData) override;
    void OnUpdate(float deltaTime) override;

private:
    void Setup(ResDropComponent& pickup);
    void LoadToComponent(ResDropComponent& pickup);
    void SaveFromComponent(ResDropComponent& pickup);
    ResDropComponent* DropRes(const Template<EntityComponent>& dropTemplate, Vec3 start, Vec3 end);
    void CollectRes(ResDropComponent& pickup, Transform* target, float delay);
    void SetTrueResDropCanBeCollected(ResDropComponent& pickup);

    void StartDrop(ResDropComponent& pickup, Vec3 start, Vec3 end);
    void StartIdle(ResDropComponent& pickup, Vec3 at);
    void Hide(ResDropComponent& pickup);
    /// Back to the pool.
    void Remove(ResDropComponent& pickup);
    void SpawnVFX(ResDropComponent& pickup, Vec3 position);
    void RemoveVFX(ResDropComponent& pickup);

    /// The current map group's saved pickups, kept from `Load`: an empty list until then.
    std::shared_ptr<GameData::MapGroupData> saveGroup = std::make_shared<GameData::MapGroupData>();
};

}  // namespace Kelvane
