// Per-renderer material properties: colours read back under the name they were set by.
#include "engine/graphics/material.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Engine;

TEST(MaterialProperties, AColourReadsBackUnderTheNameItWasSetBy) {
    MaterialProperties properties;
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 0.5f};
    properties.SetColor("_Color", red);
    properties.SetColor("_RimColor", blue);
    EXPECT_EQ(properties.tint, red);
    EXPECT_EQ(properties.GetColor("_Color"), red);
    EXPECT_EQ(properties.GetColor("_RimColor"), blue);
    EXPECT_EQ(properties.GetColor("_EmissionColor"), BLACK);
    EXPECT_EQ(properties.GetColor("_Unset"), WHITE);
}

}  // namespace
}  // namespace Testing
