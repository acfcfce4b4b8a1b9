// The headless game: walking a component group, what idle resource objects cost a frame, what standing still
// allocates, and what reloading leaves behind.
#include "engine/scene/world.h"

#include <cmath>

#include <fmt/core.h>

#include "bench/bench.h"
#include "bench/shipped_world.h"
#include "engine/content/data_node.h"
#include "engine/content/object_builder.h"
#include "framework/ecs/entity_manager.h"
#include "framework/game_event.h"
#include "framework/master_system.h"
#include "game/combat/health/health.h"
#include "game/flow/game_manager.h"

namespace Bench {
namespace {

using namespace Engine;

/// Adds objects written as in a scene file, and announces their entities as a spawner would.
void Place(ShippedWorld& world, const std::string& yaml) {
    SceneObject::List objects = BuildObjects(ParseYaml(yaml, "bench"));
    Zentho::GameEvent& bus = *world.Manager().masterSystem->gameEvent;
    for (auto& object : objects) {
        SceneObject& placed = World::Get().Adopt(std::move(object), nullptr);
        if (auto* entity = placed.GetBehaviour<Zentho::EntityComponent>()) bus.OnSpawnedEntity(entity->ToEntity());
    }
    world.Frame();
}

/// Resource objects laid out in a square far from the hero, where nothing disturbs them.
std::string IdleTrees(int count) {
    std::string yaml;
    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    for (int i = 0; i < count; ++i) {
        yaml += fmt::format("- {{name: Idle{}, template: nature/blossom, position: [{}, 0, {}]}}\n", i,
                            400 + (i % side) * 4, 400 + (i / side) * 4);
    }
    return yaml;
}

double GroupRatio(const Setup& setup) {
    ShippedWorld world(setup);
    std::string yaml;
    for (int i = 0; i < 10000; ++i) {
        yaml += fmt::format(
            "- {{name: Member{}, behaviours: [EntityComponent: "
            "[HealthComponent: {{baseMaxHealth: {}}}]]}}\n",
            i, 1 + i % 7);
    }
    Place(world, yaml);
    Zentho::EntityManager& entities = *world.Manager().masterSystem->entityManager;
    std::vector<Kelvane::HealthComponent*> plain;
    entities.Foreach<Kelvane::HealthComponentGroup>(
        [&](Kelvane::HealthComponentGroup& member) { plain.push_back(member.data1); });
    if (plain.size() < 10000) throw std::runtime_error("the members were not announced");

    volatile long sink = 0;
    double walked = 1e9, looped = 1e9;
    for (int attempt = 0; attempt < 15; ++attempt) {
        auto start = std::chrono::steady_clock::now();
        for (int pass = 0; pass < 20; ++pass) {
            long sum = 0;
            entities.Foreach<Kelvane::HealthComponentGroup>(
                [&](Kelvane::HealthComponentGroup& member) { sum += member.data1->currentHealth; });
            sink = sink + sum;
        }
        walked = std::min(walked, Seconds(start));
        start = std::chrono::steady_clock::now();
        for (int pass = 0; pass < 20; ++pass) {
            long sum = 0;
            for (const Kelvane::HealthComponent* health : plain) sum += health->currentHealth;
            sink = sink + sum;
        }
        looped = std::min(looped, Seconds(start));
    }
    return walked / looped;
}

/// CPU seconds of a frame, on average, with that many idle resource objects about.
double FrameCost(const Setup& setup, int idle) {
    ShippedWorld world(setup);
    Place(world, IdleTrees(idle));
    for (int frame = 0; frame < 120; ++frame) world.Frame();
    const double start = CpuSeconds();
    constexpr int FRAMES = 300;
    for (int frame = 0; frame < FRAMES; ++frame) world.Frame();
    return (CpuSeconds() - start) / FRAMES;
}

/// How many times faster than real time the game runs headless, in the CPU time that it takes, which the other work
/// of a busy machine disturbs less than the time on the clock with a fight of 50 enemies round the hero, who
/// cannot be hurt, 200 pickups lying about and 500 resource objects.
double BusyRealtime(const Setup& setup) {
    ShippedWorld world(setup);
    std::string yaml;
    for (int i = 0; i < 50; ++i) {
        const float angle = static_cast<float>(i) * 0.7f, distance = 4.0f + static_cast<float>(i % 5);
        yaml +=
            fmt::format("- {{name: Enemy{}, template: enemies/{}, position: [{}, 0, {}]}}\n", i,
                        i % 3 == 0 ? "brute" : "goblin", distance * std::cos(angle), 8 + distance * std::sin(angle));
    }
    for (int i = 0; i < 200; ++i) {
        yaml += fmt::format("- {{name: Pickup{}, template: pickups/wood, position: [{}, 0, {}]}}\n", i,
                            -6 + (i % 20) * 0.6f, 24 + (i / 20) * 0.6f);
    }
    Place(world, yaml + IdleTrees(500));
    Kelvane::GameManager& manager = world.Manager();
    const auto heroes = World::Get().FindBehaviours<Zentho::EntityComponent>();
    for (Zentho::EntityComponent* entity : heroes) {
        auto* health = entity->owner ? entity->owner->GetComponent<Kelvane::HealthComponent>() : nullptr;
        if (health && entity->Object().name == "Hero")
            manager.masterSystem->gameEvent->OnSetHealthCannotBeDamaged(*health);
    }
    for (int frame = 0; frame < 60; ++frame) world.Frame();
    constexpr int FRAMES = 600;
    const double start = CpuSeconds();
    for (int frame = 0; frame < FRAMES; ++frame) world.Frame();
    return FRAMES * ShippedWorld::FRAME_SECONDS / (CpuSeconds() - start);
}

/// Allocations in 600 frames of standing on the first map, leaving out the frames that save.
std::pair<std::uint64_t, int> IdleAllocations(const Setup& setup) {
    ShippedWorld world(setup);
    for (int frame = 0; frame < 300; ++frame) world.Frame();
    std::uint64_t allocations = 0;
    int saves = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const float before = world.Manager().autoSaveCooldown;
        const std::uint64_t start = Allocations();
        CountAllocations(true);
        world.Frame();
        CountAllocations(false);
        if (world.Manager().autoSaveCooldown > before) {
            ++saves;
            continue;
        }
        allocations += Allocations() - start;
    }
    return {allocations, saves};
}

/// Resident growth over 100 reloads after the first 10, in megabytes.
double ReloadGrowth(const Setup& setup) {
    ShippedWorld world(setup);
    double after10 = 0;
    for (int reload = 0; reload < 110; ++reload) {
        if (reload == 10) after10 = ResidentMb();
        world.Reload();
    }
    return ResidentMb() - after10;
}

}  // namespace

void MeasureWorld(const Setup& setup, const Report& report) {
    if (setup.Wants("group_ratio")) report({"group_ratio", GroupRatio(setup), 1.5, true, "10,000 members"});
    if (setup.Wants("world_scaling")) {
        const double few = FrameCost(setup, 500), many = FrameCost(setup, 5000);
        report({"world_scaling", many / few, 3, true, fmt::format("{:.3f} ms and {:.3f} ms", few * 1e3, many * 1e3)});
    }
    if (setup.Wants("idle_allocations")) {
        const auto [allocations, saves] = IdleAllocations(setup);
        report({"idle_allocations", static_cast<double>(allocations), 0, true,
                fmt::format("on the main thread; {} saving frame(s) left out", saves)});
    }
    if (setup.Wants("reload_growth_mb")) report({"reload_growth_mb", ReloadGrowth(setup), 1, true, ""});
    if (setup.Wants("busy_realtime")) {
        report({"busy_realtime", BusyRealtime(setup), 16, false, "50 enemies at the hero, 200 pickups, 500 trees"});
    }
}

}  // namespace Bench
