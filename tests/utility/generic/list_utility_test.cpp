/*
 * Pins down how the list and dictionary helpers behave at their edges: indexes outside the list,
 * empty lists, missing items and duplicates. Tables of cases feed one loop where a helper has many
 * such edges, and the failure text names the case. The random helpers share one generator, so the
 * seeded test sets the seed again before each run it compares. Lookups that fail also overwrite
 * their out parameter, which the tests prove by giving it another value first.
 */
#include "utility/generic/list_utility.h"

#include <map>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "utility/generic/dictionary_utility.h"

namespace Testing {
namespace {

using namespace Morvik::GenericUti;
using Engine::Ref;
using Engine::SceneObject;
using testing::ElementsAre;
using Words = std::vector<std::string>;

// The fallback is either a value or a second index into the same list. Index -1 with default index
// 2 gives "c"; index 5 with default index 3 misses twice, as the list ends at 2, and gives an
// empty string.
TEST(ListUtility, GetAtFallsBackOnTheDefaultOutsideTheList) {
    const Words list{"a", "b", "c"};
    const struct {
        int index;
        const char* orDefault;
        int defaultIndex;
        const char* orDefaultIndex;
    } cases[] = {{1, "b", 0, "b"}, {-1, "none", 2, "c"}, {3, "none", 0, "a"}, {5, "none", 3, ""}, {-1, "none", -1, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(ListUtility::GetAt(list, c.index, std::string("none")), c.orDefault) << c.index;
        EXPECT_EQ(ListUtility::GetAt(list, c.index, ListUtility::DefaultIndex{c.defaultIndex}), c.orDefaultIndex)
            << c.index << " or " << c.defaultIndex;
    }
    EXPECT_EQ(ListUtility::GetAt(Words{}, 0), "");
}

// The second argument is an offset back from the last element: with three elements, 2 reaches
// index 0, which holds 4, and 3 runs past the front and gives 0.
TEST(ListUtility, GetLastCountsFromTheEnd) {
    const std::vector<int> list{4, 5, 6};
    EXPECT_EQ(ListUtility::GetLast(list), 6);
    EXPECT_EQ(ListUtility::GetLast(list, 2), 4);
    EXPECT_EQ(ListUtility::GetLastStruct(list, 3), 0);
    EXPECT_EQ(ListUtility::GetLast(std::vector<int>{}), 0);
}

TEST(ListUtility, RandomPicksOfAnEmptyListAreDefaults) {
    EXPECT_EQ(ListUtility::GetRandom(std::vector<SceneObject*>{}), nullptr);
    EXPECT_EQ(ListUtility::GetRandomIndex(Words{}), 0);
    EXPECT_EQ(ListUtility::GetRandomStruct(std::vector<int>{}), 0);
}

// Three elements have six orders, so 6000 runs should give about 1000 of each. The spread of such
// a count is about 29, so a fair shuffle stays well within the tolerance of 150.
TEST(ListUtility, ShuffleMakesEveryOrderEquallyLikely) {
    std::map<std::vector<int>, int> orders;
    for (int run = 0; run < 6000; ++run) {
        std::vector<int> list{1, 2, 3};
        ListUtility::Shuffle(list);
        ++orders[list];
    }
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 150);
}

TEST(ListUtility, ShuffleRepeatsWithTheSeedAndDrawsNothingForAShortList) {
    const auto shuffled = [](std::uint64_t seed) {
        Engine::Random::Seed(seed);
        std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
        ListUtility::Shuffle(list);
        return list;
    };
    EXPECT_EQ(shuffled(5), shuffled(5));
    EXPECT_NE(shuffled(5), shuffled(6));

    // The first bits of a fork stand for the generator's state. Seeding with 3 again and shuffling
    // lists of one and no elements must leave that state as it was, so that short lists don't
    // shift later random results.
    Engine::Random::Seed(3);
    const std::uint64_t untouched = Engine::Random::Fork().NextBits();
    Engine::Random::Seed(3);
    std::vector<int> one{1}, none;
    ListUtility::Shuffle(one);
    ListUtility::Shuffle(none);
    EXPECT_EQ(Engine::Random::Fork().NextBits(), untouched);
}

TEST(ListUtility, RemoveNullsKeepsTheLiveElementsInOrder) {
    SceneObject a("a"), b("b");
    auto gone = std::make_unique<SceneObject>("gone");
    std::vector<Ref<SceneObject>> refs{&a, nullptr, &b, gone.get()};
    // Destroying the object while the list still refers to it makes a reference that was set and
    // has since gone dead; it must be dropped like the plain null.
    gone.reset();
    ListUtility::RemoveNulls(refs);
    EXPECT_THAT(refs, ElementsAre(&a, &b));

    std::vector<SceneObject*> pointers{nullptr, &b, nullptr};
    ListUtility::RemoveNulls(pointers);
    EXPECT_THAT(pointers, ElementsAre(&b));
}

// The index counts in the list after the item has been taken out. Moving "a" to 1 first leaves x,
// b and then gives x, a, b. Two elements remain, so 0 to 2 are valid; 3, -1 or an item that isn't
// in the list change nothing.
TEST(ListUtility, MoveTakesTheItemOutThenPutsItAtTheIndex) {
    const struct {
        const char* item;
        int toIndex;
        Words expected;
    } cases[] = {
        {"x", 0, {"x", "a", "b"}}, {"x", 2, {"a", "b", "x"}},  {"a", 1, {"x", "a", "b"}},
        {"x", 3, {"a", "x", "b"}}, {"x", -1, {"a", "x", "b"}}, {"y", 0, {"a", "x", "b"}},
    };
    for (const auto& c : cases) {
        Words list{"a", "x", "b"};
        ListUtility::Move(list, std::string(c.item), c.toIndex);
        EXPECT_EQ(list, c.expected) << c.item << " to " << c.toIndex;
    }
    Words list{"a", "x", "b"};
    ListUtility::MoveToLast(list, std::string("a"));
    EXPECT_THAT(list, ElementsAre("x", "b", "a"));
}

TEST(ListUtility, AddingAndRemovingByEquality) {
    Words list{"a"};
    // The second "b" is skipped because the first one has been added by then, so duplicates within
    // the added words are dropped too.
    ListUtility::AddIfHasnt(list, Words{"b", "a", "c", "b"});
    ListUtility::AddIfHasnt(list, std::string("c"));
    EXPECT_THAT(list, ElementsAre("a", "b", "c"));

    list.push_back("a");
    // Just the first match goes: a, b, c, a becomes b, c, a. Removing "z", which isn't there, does
    // nothing.
    ListUtility::RemoveIfHas(list, std::string("a"));
    ListUtility::RemoveIfHas(list, std::string("z"));
    EXPECT_THAT(list, ElementsAre("b", "c", "a"));

    Words empty;
    ListUtility::RemoveLast(empty);
    ListUtility::RemoveLast(list);
    EXPECT_THAT(list, ElementsAre("b", "c"));
    EXPECT_TRUE(ListUtility::IsEqual(list, Words{"b", "c"}));
    EXPECT_FALSE(ListUtility::IsEqual(list, Words{"b"}));
    EXPECT_TRUE(ListUtility::IsEmpty(empty));
}

TEST(ListUtility, FindingTellsWhetherSomethingWasFound) {
    SceneObject a("a"), b("b"), twin("b");
    const std::vector<SceneObject*> list{&a, &b};
    const auto named = [](const char* name) { return [name](SceneObject* object) { return object->name == name; }; };

    SceneObject* found = &a;
    EXPECT_TRUE(ListUtility::TryFind(list, named("b"), found));
    EXPECT_EQ(found, &b);
    // A failed search clears the result of the one before, so a caller can't mistake the old
    // object for a match.
    EXPECT_FALSE(ListUtility::TryFind(list, named("c"), found));
    EXPECT_EQ(found, nullptr);

    int index = 0;
    EXPECT_TRUE(ListUtility::TryFindIndex(list, named("b"), index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(ListUtility::TryFindIndex(list, named("c"), index));
    EXPECT_EQ(index, -1);

    EXPECT_TRUE(ListUtility::Has(list, &b));
    // Elements are compared by address here: the twin has the same name as b but is another
    // object.
    EXPECT_FALSE(ListUtility::Has(list, &twin));

    SceneObject* item = &a;
    EXPECT_TRUE(ListUtility::HasIndex(list, 1, item));
    EXPECT_EQ(item, &b);
    EXPECT_FALSE(ListUtility::HasIndex(list, 2, item));
    EXPECT_EQ(item, nullptr);
}

TEST(ListUtility, ListToStringWritesOneLineAnElement) {
    // The line break comes before each element, so a text that isn't empty starts with one and
    // doesn't end with one.
    EXPECT_EQ(ListUtility::ListToString(Words{}), "");
    EXPECT_EQ(ListUtility::ListToString(Words{"a", "b"}), "\n- a\n- b");
}

TEST(DictionaryUtility, AddingKeepsAValueThatIsThere) {
    std::map<std::string, int> prices{{"wood", 3}};
    EXPECT_FALSE(DictionaryUtility::AddIfHasnt(prices, "wood", 9));
    EXPECT_TRUE(DictionaryUtility::AddIfHasnt(prices, "stone", 5));
    EXPECT_EQ(DictionaryUtility::Get(prices, "wood", 0), 3);
    EXPECT_EQ(DictionaryUtility::Get(prices, "stone", 0), 5);
    EXPECT_EQ(DictionaryUtility::Get(prices, "gold", -1), -1);
}

}  // namespace
}  // namespace Testing
