// What the trees, rocks and camps of the shipped maps throw out when struck lands where the hero can walk to it: no
// drop flies past the wall round the edge of its map, into the sea or over a cliff.
#include <numbers>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/ecs/entity.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/world/maps.h"
#include "shipped/shipped_game.h"
#include "support/paths.h"

namespace Testing {
namespace {

using namespace Kelvane;

/// A straw dummy takes blows and drops nothing.
bool ThrowsAnything(const ResObjComponent& resObj) {
    return (resObj.maxDropCount > 0 && !resObj.resDropTemplates.empty()) || !resObj.finalResDropTemplates.empty();
}

/// The object's name under the group it stands in, such as "Trees/pine".
std::string Named(const SceneObject& object) {
    return object.Parent() ? object.Parent()->name + "/" + object.name : object.name;
}

class MapEdges : public ShippedGame {
protected:
    void BringIn(const std::string& map, std::string_view scene) {
        Bus().OnLoadMapAdditive(&Content::Get().Load<Map>("maps/" + map));
        ASSERT_TRUE(RunUntil([scene] { return World::Get().FindScene(scene) != nullptr; }, 2)) << map;
        Step(3);
    }

    struct Edges {
        int looked = 0;
        /// Each resource object that can throw a drop past the edge, with the first direction in which it can.
        std::vector<std::string> past;
    };

    /// Looks at every resource object under the map's root, against the walls round its edge.
    Edges DropsPastTheEdge(std::string_view root) const {
        SceneObject& map = Find(root);
        SceneObject& walls = *map.Find("Walls");
        LayerMask edge;
        for (const auto& wall : walls.Children()) edge.bits |= 1u << wall->layer;

        Edges found;
        for (Zentho::EntityComponent* entity : World::Get().FindBehaviours<Zentho::EntityComponent>()) {
            const auto* resObj = entity->owner ? entity->owner->GetComponent<ResObjComponent>() : nullptr;
            if (!resObj || !ThrowsAnything(*resObj) || !entity->Object().IsAtOrBelow(map)) continue;
            ++found.looked;
            const Vec3 at = entity->GetTransform().Position();
            if (const auto past = FirstDirectionPast(walls, edge, at, resObj->dropRadiusMax, resObj->dropAngleMin,
                                                     resObj->dropAngleMax)) {
                found.past.push_back(fmt::format("{} at ({:.1f}, {:.1f}), past the edge at {:.0f} degrees",
                                                 Named(entity->Object()), at.x, at.z, *past));
            }
        }
        return found;
    }

    /// Sweeps the object's drop arc at its farthest throw, a degree at a time, and gives the first direction in which a
    /// wall of the edge stands within that throw; one that stands in such a wall throws everything past it. Walls
    /// inside the map (a ridge, a fence) are passed through: what lands beyond them can still be walked to.
    static std::optional<float> FirstDirectionPast(const SceneObject& walls, LayerMask edge, const Vec3& at,
                                                   float radius, float fromDegrees, float toDegrees) {
        constexpr float LOW_OVER_GROUND = 0.5f, PAST_A_HIT = 0.01f;
        const Vec3 from(at.x, LOW_OVER_GROUND, at.z);
        for (const Collider* wall : Physics::OverlapSphere(from, PAST_A_HIT, edge)) {
            if (wall->Object().IsAtOrBelow(walls)) return fromDegrees;
        }
        for (float degrees = fromDegrees; degrees <= toDegrees + 0.001f; degrees += 1) {
            const float angle = degrees * std::numbers::pi_v<float> / 180;
            const Vec3 direction(std::cos(angle), 0, std::sin(angle));
            Vec3 origin = from;
            float left = radius;
            while (const auto hit = Physics::Raycast(origin, direction, left, edge)) {
                if (hit->collider->Object().IsAtOrBelow(walls)) return degrees;
                origin = hit->point + direction * PAST_A_HIT;
                left -= hit->distance + PAST_A_HIT;
            }
        }
        return std::nullopt;
    }
};

TEST_F(MapEdges, NoTreeRockOrCampThrowsItsDropsPastTheWallAtItsMapsEdge) {
    const auto expectNone = [this](std::string_view map) {
        const Edges edges = DropsPastTheEdge(map);
        EXPECT_GT(edges.looked, 5) << map << " has its trees and rocks";
        std::string list;
        for (const auto& one : edges.past) list += "\n  " + one;
        EXPECT_TRUE(edges.past.empty()) << map << ":" << list;
    };
    StartGame();
    BringIn("quarry", "quarry");
    BringIn("ridge", "ridge");
    for (const char* map : {"Landing", "Quarry", "Ridge"}) expectNone(map);

    UseSave(TestSaves() / "snowy_shore.json");
    StartGame("shore");
    expectNone("Shore");
}

}  // namespace
}  // namespace Testing
