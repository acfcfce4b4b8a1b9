// The finishing passes over a drawn frame: ambient occlusion, bloom, depth of field and a colour filter. A profile is
// designer data that volumes share; a volume works on its own copy, so play never alters the profile.
#pragma once

#include <optional>

#include "engine/content/asset.h"
#include "engine/core/color.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// Darkens creases and the ground at the foot of things.
struct AmbientOcclusionSettings {
    bool isActive = true;
    float intensity = 0.8f;
    /// In world units.
    float radius = 0.7f;
    void Describe(Fields& fields);
};

/// A glow around whatever is brighter than the threshold.
struct BloomSettings {
    bool isActive = true;
    float intensity = 0.5f;
    float threshold = 0.8f;
    void Describe(Fields& fields);
};

/// Blurs what lies far from the focus distance.
struct DepthOfFieldSettings {
    bool isActive = true;
    /// From the camera, in world units.
    float focusDistance = 20;
    /// How far before and behind the focus things are fully blurred.
    float focusRange = 25;
    /// 0..1: how much of the blurred picture shows where blur is greatest.
    float maxBlur = 1;
    void Describe(Fields& fields);
};

/// Multiplies the picture by a colour, and sets its saturation and contrast.
struct ColorGradingSettings {
    bool isActive = true;
    Color colorFilter = WHITE;
    float saturation = 1;
    float contrast = 1;
    void Describe(Fields& fields);
};

/// An effect that is not listed is not drawn, and the quality settings leave it alone.
struct PostProcessEffects {
    std::optional<AmbientOcclusionSettings> ambientOcclusion;
    std::optional<BloomSettings> bloom;
    std::optional<DepthOfFieldSettings> depthOfField;
    std::optional<ColorGradingSettings> colorGrading;
    void Describe(Fields& fields);
};

/// A data asset: `type: PostProcessProfile`.
class PostProcessProfile : public Asset {
public:
    void Describe(Fields& fields) override { effects.Describe(fields); }

    PostProcessEffects effects;
};

/// The effects the frame is drawn with: those of the last enabled volume.
class PostProcessVolume : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static PostProcessVolume* Current();

    /// Where given, its effects replace those written on the volume when the volume wakes.
    const PostProcessProfile* sharedProfile = nullptr;
    /// The effects as they are drawn; changing them changes the picture at once.
    PostProcessEffects profile;
};

}  // namespace Engine
