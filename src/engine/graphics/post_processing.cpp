/*
 * Reads the settings of the finishing effects and decides which volume's effects are current.
 * Volumes join a shared list of enabled ones in OnEnable and leave it in OnDisable, and Current
 * asks that list. Awake copies a shared profile into the volume's own.
 */
#include "engine/graphics/post_processing.h"

#include "engine/content/fields.h"
#include "engine/graphics/latest_enabled.h"

namespace Engine {

void AmbientOcclusionSettings::Describe(Fields& fields) {
    fields("isActive", isActive);
    fields("intensity", intensity);
    fields("radius", radius);
    fields.Check(radius > 0, "radius", "must be above 0");
}

void BloomSettings::Describe(Fields& fields) {
    fields("isActive", isActive);
    fields("intensity", intensity);
    fields("threshold", threshold);
}

void DepthOfFieldSettings::Describe(Fields& fields) {
    fields("isActive", isActive);
    fields("focusDistance", focusDistance);
    fields("focusRange", focusRange);
    fields("maxBlur", maxBlur);
    fields.Check(focusRange > 0, "focusRange", "must be above 0");
}

void ColorGradingSettings::Describe(Fields& fields) {
    fields("isActive", isActive);
    fields("colorFilter", colorFilter);
    fields("saturation", saturation);
    fields("contrast", contrast);
}

void PostProcessEffects::Describe(Fields& fields) {
    fields("ambientOcclusion", ambientOcclusion);
    fields("bloom", bloom);
    fields("depthOfField", depthOfField);
    fields("colorGrading", colorGrading);
}

PostProcessVolume* PostProcessVolume::Current() {
    return LatestEnabled<PostProcessVolume>::Get();
}

void PostProcessVolume::Describe(Fields& fields) {
    fields("sharedProfile", sharedProfile);
    // The effects are read at the volume's own level, beside sharedProfile, not under a key of
    // their own.
    profile.Describe(fields);
}

void PostProcessVolume::Awake() {
    // Copies the whole set, empty entries included: if the volume lists bloom and the shared
    // profile does not, the volume ends up without bloom.
    if (sharedProfile) profile = sharedProfile->effects;
}

void PostProcessVolume::OnEnable() {
    LatestEnabled<PostProcessVolume>::Join(this);
}

void PostProcessVolume::OnDisable() {
    LatestEnabled<PostProcessVolume>::Leave(this);
}

}  // namespace Engine
