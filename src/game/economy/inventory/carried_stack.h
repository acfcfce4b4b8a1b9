// The resources that the player carries visibly on the back: one model per unit of the kinds shown, in the slots of
// a grid that can bend along a curve and grows when it is full.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"

namespace Kelvane {

/// Owns a grid of child slots: rows up the back, columns behind each other. A slot is empty when it has no child.
class Bender : public Behaviour {
public:
    /// The distance between slots: `y` along a row (up), `z` between columns (backward).
    struct Space {
        Space() = default;
        Space(float zOffset, float yOffset) : z(zOffset), y(yOffset) {}

        void Describe(Fields& fields);

        float z = 0;
        float y = 0;
    };

    /// How the sign of a bend offset is taken.
    enum class NumberType : std::int32_t {
        PlusMinus = 0,  ///< As it is.
        Plus = 1,       ///< Its absolute value.
        Minus = 2,      ///< Its negative absolute value.
    };

    void Describe(Fields& fields) override;
    void Start() override;

    float BendForce() const { return bendForce; }
    int MaxCount() const { return maxCount; }
    const std::vector<Ref<Transform>>& Slots() const { return slots; }

    void SetBendForce(float force);
    /// Creates slots up to the count, each at the given local scale.
    void SetMaxCount(int count, Vec3 localScale = Vec3(1));
    /// Last first.
    void DeleteSlots();
    /// Into the first empty slot; false when none is empty.
    bool TryInsertToSlot(Transform& target, bool reset);
    /// As `TryInsertToSlot`, growing by one slot when the grid is full.
    void ForceInsertToSlot(Transform& target, bool reset);
    /// Keeps the target's world pose unless reset, which zeroes its local pose.
    static void InsertToSlot(Transform& target, bool reset, Transform& slot);
    /// Moves the models down into the lowest slots, in their order, leaving no gap.
    void CompactSlots();
    /// Places and tilts every slot for the present bend.
    void UpdateBendPos();

    bool createSlotsAtStart = true;  ///< `maxCount` slots when the behaviour starts.
    Space spacing{-0.25f, 0.25f};
    /// Slots a row, the height of a column; must be positive.
    int maxRowCount = 20;
    /// The bend weight over a slot's height in its row, normalised by `maxRowCount`.
    Curve bendCurve;
    /// The offset a unit of bend.
    Space bendPos{1, -0.2f};
    NumberType bendPosZType = NumberType::PlusMinus;
    NumberType bendPosYType = NumberType::PlusMinus;
    float bendRotZ = 30;  ///< Degrees of tilt a unit of bend.
    float bendForce = 0;  ///< The present bend strength.
    int maxCount = 10;    ///< Slots wanted.
    /// In creation order; the grid only grows.
    std::vector<Ref<Transform>> slots;

private:
    void CreateEnoughSlots(int count, Vec3 localScale);

    /// No slot below it is empty, so filling the grid one by one stays linear. Every insert and compaction keeps
    /// it true; a model that leaves its slot is always followed by a compaction.
    size_t firstVacantHint = 0;
};

/// Adds two timed tweens of the bend force, toward A and toward B.
class BenderAB final : public Bender {
public:
    void Describe(Fields& fields) override;

    /// Tweens the bend force from where it is along the curve toward A; nothing while a tween to A is recorded.
    void SetBendForceToA();
    void SetBendForceToB();
    void StopBendForceToA();
    void StopBendForceToB();

    float bendToADuration = 0.3f;  ///< Seconds.
    /// The bend force over the normalised time of the tween to A.
    Curve bendToAElastic;
    float bendToBDuration = 0.6f;  ///< Seconds.
    Curve bendToBElastic;

    /// Recorded while running; cleared only when the tween is stopped.
    RoutineHandle corBendToB;
    RoutineHandle corBendToA;
};

class ResDropDisplayerComponent final : public IComponent {
public:
    /// Models shown at most: units beyond them are counted, not shown, and are the first to be spent.
    static constexpr int MAX_MODEL_COUNT = 2000;

    struct TargetResItem {
        TargetResItem() = default;
        TargetResItem(ResItem* kind, Template<EntityComponent> model) : resItem(kind), modelTemplate(model) {}

        void Describe(Fields& fields);

        ResItem* resItem = nullptr;
        /// One carried unit.
        Template<EntityComponent> modelTemplate;
    };

    struct ModelDisplay {
        ModelDisplay(Kelvane::ResItem* kind, Entity* model) : ResItem(kind), EntityModel(model) {}

        Kelvane::ResItem* ResItem = nullptr;
        /// The pooled model's entity.
        Ref<Entity> EntityModel;
    };

    void Describe(Fields& fields) override;
    void ResetRuntimeData();

    /// The kinds shown, each with its model.
    std::vector<TargetResItem> targetResItems;
    Ref<BenderAB> bender;
    /// The anchor the grid follows; none holds it at its rest position.
    Ref<Transform> benderTargetPos;

    /// The grid's local position when the component was reset: its rest position.
    Vec3 benderDefaultPos{0};
    /// Oldest first.
    std::vector<ModelDisplay> currentModels;
    /// Units held beyond `MAX_MODEL_COUNT`, a kind.
    std::vector<std::pair<ResItem*, int>> unshownCounts;
};

class ResDropDisplayerComponentGroup final
    : public ComponentGroup<ResDropDisplayerComponentGroup, ResDropDisplayerComponent> {};

/// Adds a model to the player's stack for every unit gained of a kind shown, removes the newest of the kind for every
/// unit lost, and moves the stack with the anchor of the present skin.
class ResDropDisplayerSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void AddResDrops(ResDropDisplayerComponent& displayer, ResItem* kind, int count);
    void RemoveResDrops(ResDropDisplayerComponent& displayer, ResItem* kind, int count);
    static void SetBenderPos(ResDropDisplayerComponent& displayer, Transform* anchor);
    static void FollowTarget(ResDropDisplayerComponent& displayer);
};

}  // namespace Kelvane
