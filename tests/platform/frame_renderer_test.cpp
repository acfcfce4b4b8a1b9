// Small scenes drawn into a hidden window and read back as pixels.
#include "drawing_test.h"
#include "engine/graphics/post_processing.h"
#include "engine/graphics/quality.h"
#include "engine/scene/transform.h"

namespace Testing {
namespace {

using Frame = DrawingTest;

TEST_F(Frame, TheShadowUnderAnObjectIsDarkerAndCoolerThanTheLitGroundBesideIt) {
    // The block hangs in the air, so its shadow lies apart from it and the ground in shadow can be
    // read at x 1.8.
    Place(cube, lit, {0, 1.5f, 0});
    DrawFrame();
    // The sun comes from the left and from above: the cube's shadow falls one to two units to its right.
    const Pixel shadowed = At({1.8f, 0, 0});
    // Same x and height as the shadowed point, three units further along z, which leaves the
    // shadow as the difference to be measured.
    const Pixel sunlit = At({1.8f, 0, 3});
    EXPECT_LT(shadowed.Brightness(), sunlit.Brightness() * 0.8f);
    // The ratio of blue to red is compared because a shadow lowers both channels. Blue on its own
    // would drop too and say nothing about the hue.
    EXPECT_GT(shadowed.b / shadowed.r, sunlit.b / sunlit.r) << "shadows are lit by the cool ambient light";

    // With the shadow's strength at 0 the two points have to match, which shows that the gap
    // measured above came from the shadow and not from the place on the ground.
    sun->shadowStrength = 0;
    DrawFrame();
    EXPECT_NEAR(At({1.8f, 0, 0}).Brightness(), At({1.8f, 0, 3}).Brightness(), 0.05f);
}

TEST_F(Frame, ARenderersTintShowsOnItAloneAndKeepsBothInOneDrawCall) {
    MeshRenderer& left = Place(cube, lit, {-1.5f, 0.5f, 0});
    Place(cube, lit, {1.5f, 0.5f, 0});
    DrawFrame();
    // Taken as a baseline, so the test holds whatever the number of calls is. It asks only that a
    // tint adds none.
    const int untintedCalls = renderer->LastFrame().drawCalls;

    left.properties.tint = {1, 0.1f, 0.1f, 1};
    DrawFrame();
    const Pixel tinted = At({-1.5f, 1, 0});
    const Pixel plain = At({1.5f, 1, 0});
    // The tint keeps red at 1 and cuts green to a tenth, so twice is an easy margin. The neighbour
    // need only stay near neutral, and 1.3 leaves room for coloured light.
    EXPECT_GT(tinted.r, tinted.g * 2);
    EXPECT_LT(plain.r, plain.g * 1.3f);
    EXPECT_EQ(renderer->LastFrame().drawCalls, untintedCalls);
}

TEST_F(Frame, WhatLiesOutsideTheViewIsNotDrawn) {
    Place(cube, lit, {0, 0.5f, -30});
    DrawFrame();
    // Exactly 1 also says that the ground, which is in the scene too, was not culled.
    EXPECT_EQ(renderer->LastFrame().culled, 1);
}

// Lambdas that capture nothing convert to the plain function pointer, so the table needs no other
// type. The name appears only in failure messages.
struct EffectCase {
    const char* name;
    void (*activate)(PostProcessEffects&);
};

TEST_F(Frame, EachFinishingEffectChangesThePictureAndSwitchesOff) {
    Material glowing;
    glowing.emission = {1, 0.9f, 0.6f, 1};
    Place(cube, glowing, {-1, 0.5f, 0});
    Place(cube, lit, {1, 0.5f, 1});
    PostProcessVolume& volume = World::Get().CreateObject("Volume").AddBehaviour<PostProcessVolume>();
    DrawFrame();
    // A copy, because DrawFrame puts each new frame into the same pixels.
    const std::vector<std::uint8_t> plain = pixels;

    const EffectCase cases[] = {
        {"ambient occlusion", [](auto& e) { e.ambientOcclusion.emplace().intensity = 1; }},
        {"bloom", [](auto& e) { e.bloom.emplace().intensity = 1; }},
        {"depth of field",
         [](auto& e) {
             e.depthOfField.emplace() = {true, 3, 4, 1};
         }},
        {"colour filter",
         [](auto& e) {
             e.colorGrading.emplace().colorFilter = {1, 0.8f, 0.6f, 1};
         }},
    };
    for (const EffectCase& effect : cases) {
        volume.profile = {};
        effect.activate(volume.profile);
        DrawFrame();
        // On the scale of 0..1, 0.004 is about one step of 255 averaged over the frame (0.004 x
        // 255 = 1.02). The limit for a switched-off effect, 0.0005, is about an eighth of a step.
        EXPECT_GT(Difference(plain, pixels), 0.004) << effect.name;

        // Set up afresh and then made inactive: the settings are still present in the profile, so
        // this tests the isActive flag and not an empty profile.
        volume.profile = {};
        effect.activate(volume.profile);
        // A case is known here only by its function, so the list offers the flag of whichever
        // effect it created and null for the others.
        for (bool* isActive : {volume.profile.ambientOcclusion ? &volume.profile.ambientOcclusion->isActive : nullptr,
                               volume.profile.bloom ? &volume.profile.bloom->isActive : nullptr,
                               volume.profile.depthOfField ? &volume.profile.depthOfField->isActive : nullptr,
                               volume.profile.colorGrading ? &volume.profile.colorGrading->isActive : nullptr}) {
            if (isActive) *isActive = false;
        }
        DrawFrame();
        EXPECT_LT(Difference(plain, pixels), 0.0005) << effect.name << " switched off";
    }
}

TEST_F(Frame, AnyWindowSizeAtAnyQualityDrawsWithoutFault) {
    Place(cube, lit, {0, 0.5f, 0});
    World::Get().CreateObject("Volume").AddBehaviour<PostProcessVolume>().profile = {
        AmbientOcclusionSettings{}, BloomSettings{}, DepthOfFieldSettings{}, ColorGradingSettings{}};
    for (const auto& [width, height] : {std::pair(1, 1), std::pair(2, 300), std::pair(300, 3)}) {
        OpenWindow(width, height);
        for (int level = 0; level < Quality::LEVEL_COUNT; ++level) {
            Quality::Get().SetLevel(level);
            DrawFrame();
            // Measured against the size the window reports, not the one asked for, at four bytes a
            // pixel.
            EXPECT_EQ(pixels.size(), static_cast<size_t>(window->Width() * window->Height() * 4));
        }
    }
}

}  // namespace
}  // namespace Testing
