/*
 * Tracks enabled lights through `LatestEnabled`, so that the newest acts as the sun and an earlier
 * one takes over when it leaves, and derives the light's direction from its transform.
 */
#include "engine/graphics/light.h"

#include "engine/content/fields.h"
#include "engine/graphics/latest_enabled.h"
#include "engine/scene/transform.h"

namespace Engine {

Light* Light::Sun() {
    return LatestEnabled<Light>::Get();
}

void Light::Describe(Fields& fields) {
    fields("color", color);
    fields("intensity", intensity);
    fields("shadowStrength", shadowStrength);
    fields("shadowSoftness", shadowSoftness);
    fields.Check(shadowStrength >= 0 && shadowStrength <= 1, "shadowStrength", "must be between 0 and 1");
    fields.Check(shadowSoftness >= 0, "shadowSoftness", "must not be negative");
}

void Light::OnEnable() {
    LatestEnabled<Light>::Join(this);
}

void Light::OnDisable() {
    LatestEnabled<Light>::Leave(this);
}

Vec3 Light::Direction() const {
    const Vec3 forward = Normalized(GetTransform().Forward());
    // A forward axis without length gives light from straight above, which keeps the result at
    // unit length.
    return LengthSquared(forward) > 0 ? forward : -UP;
}

}  // namespace Engine
