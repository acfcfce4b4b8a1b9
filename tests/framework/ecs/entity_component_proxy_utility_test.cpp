/*
 * Checks the lookups that lead from an object or a behaviour to an EntityComponent: on the object
 * itself, through a proxy, on the parent or on direct children. Asked through a behaviour, they
 * succeed only once ToEntity has converted the entity; asked through an object, they do not need
 * that. A lookup that finds nothing sets its result to null, so callers must not expect an earlier
 * value to survive.
 */
#include "framework/ecs/entity_component_proxy_utility.h"

#include "framework/framework_test.h"

namespace Testing {
namespace {

using namespace EntityComponentProxyUtility;

/// A body with an entity, a child collider that names it through a proxy, a bare child, and a loose proxy.
class EntityLookups : public FrameworkTest {
protected:
    // The body is not converted here, so each test decides when ToEntity runs and can check the
    // state before it.
    void SetUp() override {
        FrameworkTest::SetUp();
        Spawn(R"(
- name: Body
  behaviours: [EntityComponent: [TestComponent: {value: 7}]]
  children:
    - {name: Collider, behaviours: [EntityComponentProxy: {entityComponent: ..}]}
    - {name: Bare, children: [{name: Deep}]}
- name: Holder
  children: [{name: Loose, behaviours: [EntityComponentProxy]}])");
        body = Find("Body").GetBehaviour<EntityComponent>();
        proxy = Find("Body/Collider").GetBehaviour<EntityComponentProxy>();
    }

    EntityComponent* body = nullptr;
    EntityComponentProxy* proxy = nullptr;
};

TEST_F(EntityLookups, ABehaviourFindsOnlyAConvertedEntityAndAnObjectFindsAny) {
    // The result starts out filled, so the null after the failed call proves that the lookup
    // cleared it.
    EntityComponent* found = body;
    EXPECT_FALSE(TryGetEntityComponent(*proxy, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(TryGetEntityComponent(proxy->Object(), found));
    EXPECT_EQ(found, body);

    body->ToEntity();
    // Emptied again, so that the next result can only come from the lookup through the behaviour.
    found = nullptr;
    EXPECT_TRUE(TryGetEntityComponent(*proxy, found));
    EXPECT_EQ(found, body);
    EXPECT_EQ(ResolveComponent<TestComponent>(*proxy)->value, 7);
    // The entity is found but has no such component, which gives null and not an error.
    EXPECT_EQ(ResolveComponent<OtherComponent>(*proxy), nullptr);
}

TEST_F(EntityLookups, AProxyThatNamesNothingCountsAsNotFound) {
    const EntityComponentProxy& loose = *Find("Holder/Loose").GetBehaviour<EntityComponentProxy>();
    EntityComponent* found = body;
    EXPECT_FALSE(TryGetEntityComponent(loose.Object(), found));
    // This form reports whether there is a proxy, not whether it names an entity, so it can return
    // true with a null result. A caller has to check both.
    EXPECT_TRUE(TryGetEntityComponentProxy(loose, found));
    EXPECT_EQ(found, nullptr);
    // The body has an entity but no proxy, so the proxy form fails on it.
    EXPECT_FALSE(TryGetEntityComponentProxy(Find("Body"), found));
    EXPECT_EQ(ResolveComponent<TestComponent>(loose), nullptr);
}

// The expected answers for a search that starts at the object with this path.
struct FamilyCase {
    const char* path;
    bool inParentToo;
    bool inFamily;
};

class FamilyLookups : public EntityLookups, public testing::WithParamInterface<FamilyCase> {};

// Bare finds the body as its parent. Deep is two levels below the body, which is too far, and
// Holder's only child has a proxy that names nothing.
TEST_P(FamilyLookups, SearchTheParentThenTheDirectChildren) {
    body->ToEntity();
    const SceneObject& from = Find(GetParam().path);
    EntityComponent* found = body;
    EXPECT_EQ(TryGetEntityComponentInParentToo(from, found), GetParam().inParentToo);
    EXPECT_EQ(found, GetParam().inParentToo ? body : nullptr);
    // The result still holds the answer of the first lookup, so this one has to overwrite it, with
    // null if it fails.
    EXPECT_EQ(TryGetEntityComponentInFamily(from, found), GetParam().inFamily);
    EXPECT_EQ(found, GetParam().inFamily ? body : nullptr);
}

INSTANTIATE_TEST_SUITE_P(EntityLookups, FamilyLookups,
                         testing::Values(FamilyCase{"Body", true, true}, FamilyCase{"Body/Bare", true, true},
                                         FamilyCase{"Body/Bare/Deep", false, false},
                                         FamilyCase{"Holder", false, false}));

TEST_F(EntityLookups, TheFamilyFormsOfABehaviourAlsoWantAConvertedEntity) {
    EntityComponent* found = nullptr;
    // The proxy names the body, which is also its parent, and still the search fails until the
    // body is converted.
    EXPECT_FALSE(TryGetEntityComponentInFamily(*proxy, found));
    body->ToEntity();
    EXPECT_TRUE(TryGetEntityComponentInParentToo(*proxy, found));
    EXPECT_TRUE(TryGetEntityComponentInFamily(*proxy, found));
}

}  // namespace
}  // namespace Testing
