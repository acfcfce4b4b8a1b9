/*
 * Checks lookup by id in a list of shared records, and the variant that appends a record when the
 * id is missing.
 */
#include "framework/records.h"

#include <string>

#include <gtest/gtest.h>

namespace Zentho {
namespace {

struct Record {
    std::string id;
    int count = 0;
};

TEST(Records, AreFoundByIdFirstMatchFirstAndAppendedOnlyWhenMissing) {
    // The null entry must be skipped, and of the two "gate" records the earlier one, with count 1,
    // wins.
    std::vector<std::shared_ptr<Record>> records{std::make_shared<Record>(Record{"gate", 1}), nullptr,
                                                 std::make_shared<Record>(Record{"gate", 2})};
    EXPECT_EQ(FindRecord(records, "gate")->count, 1);
    EXPECT_EQ(FindRecord(records, "bridge"), nullptr);

    const std::shared_ptr<Record> kept = records[0];
    EXPECT_EQ(FindOrAppendRecord(records, "gate"), kept);
    const std::shared_ptr<Record> added = FindOrAppendRecord(records, "bridge");
    EXPECT_EQ(added->id, "bridge");
    // Three entries, the null included, plus the new "bridge".
    EXPECT_EQ(records.size(), 4u);
    EXPECT_EQ(FindOrAppendRecord(records, "bridge"), added);
}

}  // namespace
}  // namespace Zentho
