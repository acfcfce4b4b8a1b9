/*
 * Builds a small tree of objects and checks in which order the component helpers search it, what
 * they leave in their out parameter on failure and when children really disappear. The two empty
 * behaviours are mere markers to be found. The sibling gets no mark, so a lookup from there has to
 * go elsewhere in the tree.
 */
#include "utility/scene/component_utility.h"

#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Morvik::SceneUti;
using testing::ElementsAre;

struct Mark : Behaviour {};
struct Other : Behaviour {};

/// Root > Middle > (Leaf > Deep, Sibling): marks on the root, the middle, the leaf and the deep object.
class Family : public EngineTest {
protected:
    // The marks are stored from the top down: 0 is the root's, 1 the middle's, 2 the leaf's and 3
    // the deep object's. The tests rely on these positions. The fixture just borrows its pointers
    // and deletes nothing.
    void SetUp() override {
        Boot();
        World& world = World::Get();
        root = &world.CreateObject("Root");
        middle = &world.CreateObject("Middle", &root->transform);
        leaf = &world.CreateObject("Leaf", &middle->transform);
        deep = &world.CreateObject("Deep", &leaf->transform);
        sibling = &world.CreateObject("Sibling", &middle->transform);
        for (SceneObject* object : {root, middle, leaf, deep}) marks.push_back(&object->AddBehaviour<Mark>());
    }

    SceneObject* root = nullptr;
    SceneObject* middle = nullptr;
    SceneObject* leaf = nullptr;
    SceneObject* deep = nullptr;
    SceneObject* sibling = nullptr;
    std::vector<Mark*> marks;
};

TEST_F(Family, TheFamilyLookupPrefersTheObjectThenItsParentsThenItsChildren) {
    Mark* found = nullptr;
    EXPECT_TRUE(ComponentUtility::TryGetComponentInFamily(*sibling, found));
    EXPECT_EQ(found, marks[1]) << "the parent's, although a child further down has one too";
    EXPECT_EQ(ComponentUtility::GetComponentInFamily<Mark>(*leaf), marks[2]);

    Other& other = sibling->AddBehaviour<Other>();
    EXPECT_EQ(ComponentUtility::GetComponentInFamily<Other>(*root), &other) << "found below when none is above";
    Other* none = &other;
    // The sibling's component isn't found from here: the search goes up through the parents but
    // not down into their other children.
    EXPECT_FALSE(ComponentUtility::TryGetComponentInFamily(*deep, none));
    EXPECT_EQ(none, nullptr);
}

// From the leaf, its own mark comes first, then the middle's and the root's, nearest first, and
// the deep object's last.
TEST_F(Family, EveryMemberOfTheFamilyIsListedOnceOwnFirstThenUpThenDown) {
    EXPECT_THAT(ComponentUtility::GetComponentsInFamily<Mark>(*leaf),
                ElementsAre(marks[2], marks[1], marks[0], marks[3]));
    Mark* below = nullptr;
    EXPECT_TRUE(ComponentUtility::TryGetComponentInChildren(*marks[1], below));
    EXPECT_EQ(below, marks[1]) << "the object itself counts";
}

TEST_F(Family, DescendantsAreSearchedAChildGenerationFirst) {
    // A second object of the same name, at the same depth but under the later child, makes the
    // result depend on the search order.
    World::Get().CreateObject("Deep", &sibling->transform);
    Transform* found = nullptr;
    ASSERT_TRUE(ComponentUtility::TryFindDescendant(root->transform, "Deep", found));
    EXPECT_EQ(&found->Object(), deep) << "below the first child before below the second";
    EXPECT_EQ(ComponentUtility::FindDescendant(middle->transform, "Sibling"), &sibling->transform);
    EXPECT_FALSE(ComponentUtility::TryFindDescendant(root->transform, "Root", found)) << "the root is no descendant";

    leaf->SetActive(false);
    EXPECT_EQ(ComponentUtility::Find("Deep"), deep) << "inactive objects are found";
    EXPECT_EQ(ComponentUtility::Find("Nowhere"), nullptr);
}

TEST_F(Family, ChildrenAreCountedByTheirOwnFlagAndDestroyedAtTheEndOfTheFrame) {
    // The middle object being inactive doesn't lower the count of its children, because their own
    // flags are still on.
    middle->SetActive(false);
    EXPECT_EQ(ComponentUtility::GetActiveChildrenCount(middle->transform), 2);
    sibling->SetActive(false);
    EXPECT_EQ(ComponentUtility::GetActiveChildrenCount(middle->transform), 1);

    // The children stay listed until the frame ends, so code running in the same frame still sees
    // them. After the step, the pointers to the leaf, the deep object and the sibling must not be
    // used.
    ComponentUtility::DestroyChildren(middle->transform);
    EXPECT_EQ(middle->Children().size(), 2u);
    Step();
    EXPECT_TRUE(middle->Children().empty());

    World::Get().CreateObject("A", &root->transform);
    // No step follows here: this variant has to empty the list at once.
    ComponentUtility::DestroyImmediateChildren(root->transform);
    EXPECT_TRUE(root->Children().empty());
}

TEST_F(Family, AnUnsetTemplateInstantiatesNothing) {
    // Starting from a real object shows that the failed call sets the pointer to null.
    SceneObject* instance = root;
    EXPECT_FALSE(ComponentUtility::TryInstantiate(*marks[0], Template<SceneObject>{}, instance));
    EXPECT_EQ(instance, nullptr);
}

}  // namespace
}  // namespace Testing
