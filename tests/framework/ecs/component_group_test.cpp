/*
 * Announces entities made from YAML and checks how they are sorted into component groups, given
 * slots, walked and searched. A group's chunk keeps its members in slots and the freed slots in
 * bannedIndex, while each entity remembers its own slot in groupIds. Bus events add and remove
 * members, and destroying the scene object removes them too. Convert yields an entity that has not
 * joined yet, which lets a test announce it in the middle of a walk.
 */
#include "framework/framework_test.h"

namespace Testing {
namespace {

class ComponentGroups : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Build<>();
    }

    ComponentChunk& Chunk() { return Entities().componentChunks[ECSDefinition::GetComponentGroupIDSlot<TestGroup>()]; }
    // The chunk's groupSlotID picks the entry for this group in the entity's list; the entry is
    // the slot within the chunk.
    int SlotOf(const Entity& entity) { return entity.groupIds[Chunk().groupSlotID]; }

    /// The values of the members, in slot order.
    std::vector<int> Members() {
        std::vector<int> values;
        // The walk goes by slot and not by time of joining, so this order shows which slots were
        // reused.
        Entities().Foreach<TestGroup>([&](TestGroup& member) { values.push_back(member.data1->value); });
        return values;
    }
};

// One entity is announced per case, so each expected count is 1 if it joins the group and 0 if
// not.
struct MembershipCase {
    const char* components;
    int inTestGroup;
    int inOtherFirstGroup;
    int inDerivedGroup;
};

class Membership : public ComponentGroups, public testing::WithParamInterface<MembershipCase> {};

// TestGroup starts with TestComponent and OtherFirstGroup with OtherComponent. An entity with only
// one of them still joins the group that starts with it, and one with both joins both groups.
TEST_P(Membership, IsDecidedByTheFirstComponentTypeOfTheGroupAlone) {
    Announce(GetParam().components);
    EXPECT_EQ(Entities().GetEntityNumbers<TestGroup>(), GetParam().inTestGroup);
    EXPECT_EQ(Entities().GetEntityNumbers<OtherFirstGroup>(), GetParam().inOtherFirstGroup);
    EXPECT_EQ(Entities().GetEntityNumbers<DerivedGroup>(), GetParam().inDerivedGroup);
}

INSTANTIATE_TEST_SUITE_P(ComponentGroups, Membership,
                         testing::Values(MembershipCase{"[TestComponent]", 1, 0, 0},
                                         MembershipCase{"[OtherComponent]", 0, 1, 0},
                                         MembershipCase{"[TestComponent, OtherComponent]", 1, 1, 0},
                                         MembershipCase{"[DerivedComponent]", 0, 0, 1}));

TEST_F(ComponentGroups, FurtherComponentsAreHandedOutWhereTheMemberHasThem) {
    Announce("[OtherComponent: {value: 1}]");
    Announce("[OtherComponent: {value: 2}, TestComponent: {value: 20}]");
    std::vector<int> handedOut;
    Entities().Foreach<OtherFirstGroup>([&](OtherFirstGroup& member) {
        // data2 is null for a member without the second component. The negated value marks that
        // case, so the first entity gives -1 and the second gives its TestComponent's 20.
        handedOut.push_back(member.data2 ? member.data2->value : -member.data1->value);
    });
    EXPECT_EQ(handedOut, (std::vector<int>{-1, 20}));
}

TEST_F(ComponentGroups, FreedSlotsAreReusedLastFreedFirst) {
    Entity& first = Announce("[TestComponent: {value: 1}]");
    Entity& second = Announce("[TestComponent: {value: 2}]");
    Announce("[TestComponent: {value: 3}]");
    // Slot 0 is freed first and slot 1 second, and they are handed out in reverse: the fourth
    // entity gets 1, the fifth gets 0. Slots 0 to 2 then hold 5, 4 and 3.
    Bus().OnRemovedEntity(first);
    Bus().OnRemovedEntity(second);
    const Entity& fourth = Announce("[TestComponent: {value: 4}]");
    const Entity& fifth = Announce("[TestComponent: {value: 5}]");

    EXPECT_EQ(SlotOf(fourth), 1);
    EXPECT_EQ(SlotOf(fifth), 0);
    EXPECT_EQ(Members(), (std::vector<int>{5, 4, 3}));
}

TEST_F(ComponentGroups, AnnouncingOrRemovingTwiceCountsOnce) {
    Entity& entity = Announce("[TestComponent]");
    // Announce has already made the entity a member, so this second event must not take another
    // slot.
    Bus().OnSpawnedEntity(entity);
    EXPECT_EQ(Chunk().groups.size(), 1u);
    EXPECT_EQ(Entities().GetEntityNumbers<TestGroup>(), 1);

    Bus().OnRemovedEntity(entity);
    // If the slot were listed as free twice, two later entities would be given the same one.
    Bus().OnRemovedEntity(entity);
    EXPECT_EQ(Chunk().bannedIndex.size(), 1u);
    EXPECT_EQ(Entities().GetEntityNumbers<TestGroup>(), 0);
    EXPECT_EQ(Entities().GetFirst<TestGroup>(), nullptr);
}

TEST_F(ComponentGroups, AWalkWithDeltaTimeVisitsMembersThatJoinDuringItAndOneWithoutDoesNot) {
    Announce("[TestComponent: {value: 1}]");
    Entity& late = Convert("[TestComponent: {value: 2}]");
    std::vector<int> plain;
    // A walk without a delta time fixes its end when it starts. The late entity joins while the
    // first member is visited and is left out.
    Entities().Foreach<TestGroup>([&](TestGroup& member) {
        plain.push_back(member.data1->value);
        Bus().OnSpawnedEntity(late);
    });
    EXPECT_EQ(plain, (std::vector<int>{1}));

    // The late entity is a member by now, so the timed walk starts with 1 and 2 and reaches 3
    // because it joined on the way.
    Entity& later = Convert("[TestComponent: {value: 3}]");
    std::vector<int> timed;
    Entities().Foreach<TestGroup>(
        [&](TestGroup& member, float deltaTime) {
            timed.push_back(member.data1->value);
            EXPECT_EQ(deltaTime, 0.5f);
            // This runs for each visited member, but only the first call adds one; if repeats
            // added members too, the walk would keep growing.
            Bus().OnSpawnedEntity(later);
        },
        0.5f);
    EXPECT_EQ(timed, (std::vector<int>{1, 2, 3}));
}

TEST_F(ComponentGroups, AWalkSkipsASlotFreedBeforeItIsReached) {
    Announce("[TestComponent: {value: 1}]");
    Entity& second = Announce("[TestComponent: {value: 2}]");
    std::vector<int> visited;
    Entities().Foreach<TestGroup>([&](TestGroup& member) {
        visited.push_back(member.data1->value);
        // The second member leaves while the first is being visited, so its slot is already empty
        // when the walk gets there.
        Bus().OnRemovedEntity(second);
    });
    EXPECT_EQ(visited, (std::vector<int>{1}));
}

TEST_F(ComponentGroups, AConditionalWalkStopsAtTheFirstFalse) {
    for (int value : {1, 2, 3}) Announce(fmt::format("[TestComponent: {{value: {}}}]", value));
    std::vector<int> visited;
    Entities().ForeachIf<TestGroup>([&](TestGroup& member) {
        visited.push_back(member.data1->value);
        // The member that returns false has itself been visited: 2 is in the list and 3 is not.
        return member.data1->value != 2;
    });
    EXPECT_EQ(visited, (std::vector<int>{1, 2}));
}

TEST_F(ComponentGroups, DistanceQueriesBreakTiesBySlotAndIncludeTheDistanceItself) {
    EXPECT_EQ(Entities().GetClosestEntityToPoint<TestGroup>(Vec3(0)), nullptr);
    // This entity lies exactly on the searched point and would win each search around the origin
    // if its freed slot still counted.
    Entity& gone = Announce("[TestComponent]", Vec3(0));
    Entity& east = Announce("[TestComponent]", Vec3(2, 0, 0));
    Entity& west = Announce("[TestComponent]", Vec3(-2, 0, 0));
    Entity& far = Announce("[TestComponent]", Vec3(0, 0, 5));
    Bus().OnRemovedEntity(gone);

    // East and west are both 2 away; east has the lower slot and wins. A radius of 2 includes them
    // both, 1.99 neither.
    EXPECT_EQ(Entities().GetClosestEntityToPoint<TestGroup>(Vec3(0)), &east);
    EXPECT_EQ(Entities().GetFirst<TestGroup>(), &east);
    EXPECT_EQ(Entities().GetEntitiesCloseToPoint<TestGroup>(Vec3(0), 2), (std::vector<Entity*>{&east, &west}));
    EXPECT_EQ(Entities().GetEntitiesCloseToPoint<TestGroup>(Vec3(0), 1.99f), std::vector<Entity*>{});
    // Far is 1 away from this point, east and west about 4.47.
    EXPECT_EQ(Entities().GetClosestEntityToPoint<TestGroup>(Vec3(0, 0, 4)), &far);
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

TEST_F(ComponentGroups, AnEntityWhoseObjectIsDestroyedLeavesItsGroupsWithoutBeingRemoved) {
    Announce("[TestComponent: {value: 1}]");
    Entity& doomed = Announce("[TestComponent: {value: 2}]");
    // No removal event is sent. Destroying the object and taking a step have to be enough to take
    // the entity out of the group.
    doomed.sceneObject->Destroy();
    Step();
    EXPECT_EQ(Members(), (std::vector<int>{1}));
    Announce("[TestComponent: {value: 3}]");
    EXPECT_EQ(Members(), (std::vector<int>{1, 3})) << "the freed slot is reused";
}

}  // namespace
}  // namespace Testing
