// The resources that the player carries visibly on the back: one model per unit of the kinds shown, in the slots of
// a grid that can bend along a curve and grows when it is full.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"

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
};

/// Adds two timed tweens of the bend force, toward A and toward B.
class BenderAB final : public Bender {
public:
    void Describe(Fields& fields) override;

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
};

class ResDropDisplayerComponentGroup final
    : public ComponentGroup<ResDropDisplayerComponentGroup, ResDropDisplayerComponent> {};

}  // namespace Kelvane
