/*
 * Follows the effects left by a death from spawn to removal and through reuse from the pool. Each
 * test spawns a small template, runs the clock to just before and just after a moment of interest,
 * and checks the pieces on both sides of it. Run times add up within a test, so changing one of
 * them shifts every later check. Each effect is then spawned again, because a pooled instance
 * keeps its objects and has to put its own pose, scale or physics state back.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/effects/ragdoll_fader.h"
#include "game/combat/effects/self_exploder.h"
#include "game/combat/effects/split_animation.h"
#include "game/island_test.h"

namespace Kelvane {
namespace {

class DeathEffects : public Testing::IslandTest {
protected:
    void SetUp() override {
        IslandTest::SetUp();
        // Piece starts kinematic, so finding it non-kinematic after a spawn proves that the effect
        // released it.
        Write("templates/split.yaml", R"(
behaviours: [EntityComponent: [SplitAnimationComponent: {parts: [Piece]}]]
children:
  - name: Piece
    position: [0, 1, 0]
    behaviours: [Rigidbody: {isKinematic: true}, BoxCollider: {size: [0.5, 0.5, 0.5]}]
)");
        Write("templates/empty_split.yaml", "behaviours: [EntityComponent: [SplitAnimationComponent: {}]]");
        // The piece sits off centre, which gives the blast a direction, and its scale of 2 makes
        // shrinking measurable against something other than 1.
        Write("templates/exploder.yaml", R"(
behaviours: [EntityComponent: [SelfExploderComponent: {partTranforms: [Piece]}]]
children:
  - name: Piece
    position: [0, 0.5, 0.2]
    scale: 2
    behaviours: [Rigidbody: {}, SphereCollider: {radius: 0.2}]
)");
        // No forceTarget is set, so this ragdoll gets no push and shows the sinking alone.
        Write("templates/ragdoll.yaml", R"(
behaviours: [EntityComponent: [RagdollFaderComponent: {parts: [Body]}]]
children:
  - {name: Body, behaviours: [Rigidbody: {}, BoxCollider: {size: [0.5, 1, 0.5]}]}
)");
        // Body stands at x = 1 from the root, so a push away from the root points along +x, and a
        // forceRandomer of 0 keeps that direction predictable.
        Write("templates/pushed_ragdoll.yaml", R"(
behaviours: [EntityComponent: [RagdollFaderComponent: {parts: [Body], forceTarget: Body, forceRandomer: 0}]]
children:
  - {name: Body, position: [1, 0.5, 0], behaviours: [Rigidbody: {}, BoxCollider: {size: [0.5, 1, 0.5]}]}
)");
        Write("templates/plain.yaml", "behaviours: [EntityComponent: []]");
    }

    static Template<EntityComponent> TemplateOf(const std::string& name) {
        return Template<EntityComponent>(&Content::Get().Load<TemplateAsset>(name));
    }

    // Takes an instance from the pool, places it and then announces it. The announcement comes
    // last so that its listeners find the entity where it will stand.
    Entity& Spawn(const std::string& name, Vec3 at = Vec3(0, 0, 10)) {
        Entity* entity = Bus().OnSpawnEntityFromPool(TemplateOf(name));
        entity->transform->SetPosition(at);
        Bus().OnSpawnedEntity(*entity);
        return *entity;
    }
};

TEST_F(DeathEffects, ASplitEffectFallsApartFreezesShrinksAndComesBackWholeFromThePool) {
    StartGame();
    Entity& empty = Spawn("empty_split");
    // Together with the run below this brackets the end of the effect: still active at 3.15 s,
    // gone at 3.25 s.
    RunFor(3.15);
    EXPECT_TRUE(empty.sceneObject->IsActiveSelf());
    RunFor(0.1);
    EXPECT_FALSE(empty.sceneObject->IsActiveSelf()) << "3.2 s, with no pieces at all";

    Entity& effect = Spawn("split");
    Transform& piece = effect.transform->Child(0);
    auto& body = *piece.Object().GetBehaviour<Rigidbody>();
    EXPECT_FALSE(body.IsKinematic()) << "the pieces fall";
    // The piece began at a local height of 1, so anything under 0.9 shows a real fall.
    RunFor(1);
    EXPECT_LT(piece.LocalPosition().y, 0.9f);
    // This makes 3.05 s since the spawn: the pieces are already frozen, with colliders off, but
    // the effect has not yet been removed. The next 0.2 s pass the 3.2 s mark.
    RunFor(2.05);
    EXPECT_TRUE(body.IsKinematic()) << "frozen where it lies";
    EXPECT_FALSE(piece.Object().GetBehaviour<BoxCollider>()->IsEnabled());
    RunFor(0.2);
    EXPECT_FALSE(effect.sceneObject->IsActiveSelf());

    Entity& again = Spawn("split");
    // Getting the same instance back is what makes the piece reference taken earlier still the
    // right one to check.
    ASSERT_EQ(&again, &effect);
    EXPECT_THAT(piece.LocalPosition(), Testing::IsNear(Vec3(0, 1, 0), 1e-5f));
    EXPECT_THAT(piece.LocalScale(), Testing::IsNear(Vec3(1), 1e-5f));
}

TEST_F(DeathEffects, ASelfExploderBlowsItsPiecesApartAndShrinksThemAway) {
    StartGame();
    int spawned = 0;
    Bus().OnSpawnedEntity.Add([&](Entity&) { ++spawned; });
    // The plain template has an entity but no SelfExploderComponent, so the request must be
    // dropped before any spawn is announced.
    Bus().OnSpawnSelfExploder(TemplateOf("plain"), Vec3(0));
    EXPECT_EQ(spawned, 0) << "not an exploder";

    // The pool hands out the instance that was given back.
    auto& component = *Spawn("exploder").GetComponent<SelfExploderComponent>();
    // Returning the entity first means that the request below reuses it, so the component
    // reference stays valid for the rest of the test. The assertion that it is active again
    // confirms this.
    Bus().OnRemovedEntity(*component.owner);
    const Template<EntityComponent> exploder = TemplateOf("exploder");
    Bus().OnSpawnSelfExploder(exploder, Vec3(0, 0, 10));
    ASSERT_TRUE(component.owner->sceneObject->IsActiveSelf());
    Transform& piece = *component.parts.at(0).Transform;
    EXPECT_THAT(piece.LocalScale(), Testing::IsNear(Vec3(2), 1e-5f)) << "whole right after the spawn";
    RunFor(1.5);
    // Scale has gone from 2 to 1 after 1.5 s, which fits an even shrink over 3 s. The entity is
    // gone by 3.1 s.
    EXPECT_THAT(piece.LocalScale(), Testing::IsNear(Vec3(1), 0.05f));
    // The piece started at z = 0.2.
    EXPECT_GT(piece.LocalPosition().z, 0.5f) << "blown away from the centre";
    RunFor(1.6);
    EXPECT_FALSE(component.owner->sceneObject->IsActiveSelf());

    Bus().OnSpawnSelfExploder(exploder, Vec3(0, 0, 10));
    EXPECT_THAT(piece.LocalPosition(), Testing::IsNear(Vec3(0, 0.5f, 0.2f), 1e-5f)) << "reused from where it began";
}

TEST_F(DeathEffects, ARagdollWithoutAPushStillSinksAfterItsDelayAndIsRemovedASecondLater) {
    StartGame();
    Entity& ragdoll = Spawn("ragdoll");
    auto& body = *ragdoll.transform->Child(0).Object().GetBehaviour<BoxCollider>();
    // The checks fall at 2.95, 3.05, 3.95 and 4.1 s after the spawn, on either side of sinking at
    // 3 s and removal at 4 s.
    RunFor(2.95);
    EXPECT_FALSE(body.IsTrigger());
    RunFor(0.1);
    EXPECT_TRUE(body.IsTrigger()) << "it drops through the ground";
    RunFor(0.9);
    EXPECT_TRUE(ragdoll.sceneObject->IsActiveSelf());
    RunFor(0.15);
    EXPECT_FALSE(ragdoll.sceneObject->IsActiveSelf());
    // The collider reference belongs to the first instance, so the next check also depends on the
    // pool handing that one out again.
    Spawn("ragdoll");
    EXPECT_FALSE(body.IsTrigger()) << "solid again when reused";
}

TEST_F(DeathEffects, ARagdollIsPushedAwayFromItsRootForAMomentAndIsReusedFromItsFirstPose) {
    StartGame();
    Entity& ragdoll = Spawn("pushed_ragdoll");
    Transform& body = ragdoll.transform->Child(0);
    auto& rigidbody = *body.Object().GetBehaviour<Rigidbody>();
    // Long enough for the 0.175 s push to be over, so this velocity is about the highest the push
    // gives.
    RunFor(0.2);
    const Vec3 pushed = rigidbody.Velocity();
    EXPECT_GT(pushed.x, 1) << "away from the root";
    EXPECT_NEAR(pushed.z, 0, 0.1f);
    RunFor(0.2);
    // Had the force still been acting, the speed along x would have kept growing. The margin of
    // 0.01 allows for rounding.
    EXPECT_LE(rigidbody.Velocity().x, pushed.x + 0.01f) << "the push lasts 0.175 s";
    // Brings the total to 4.3 s, past the removal at about 4 s.
    RunFor(3.9);
    ASSERT_FALSE(ragdoll.sceneObject->IsActiveSelf());

    Entity& again = Spawn("pushed_ragdoll");
    ASSERT_EQ(&again, &ragdoll);
    EXPECT_THAT(body.LocalPosition(), Testing::IsNear(Vec3(1, 0.5f, 0), 1e-5f)) << "where it first stood";
    // Leftover speed would make a reused ragdoll slide off before its own push.
    EXPECT_THAT(rigidbody.Velocity(), Testing::IsNear(Vec3(0), 1e-5f));
}

}  // namespace
}  // namespace Kelvane
