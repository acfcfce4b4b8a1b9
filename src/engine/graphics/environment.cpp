/*
 * Tracks enabled environments through `LatestEnabled`, so that disabling the current one hands
 * over to the one enabled before it, and describes the fields that data may set.
 */
#include "engine/graphics/environment.h"

#include "engine/content/fields.h"
#include "engine/graphics/latest_enabled.h"
#include "engine/graphics/material.h"

namespace Engine {

Environment* Environment::Current() {
    return LatestEnabled<Environment>::Get();
}

void Environment::Describe(Fields& fields) {
    fields("ambientColor", ambientColor);
    fields("fogColor", fogColor);
    fields("fogStart", fogStart);
    fields("fogEnd", fogEnd);
    fields("sky", sky);
    fields("skyTint", skyTint);
    fields("skyRotation", skyRotation);
    // Equal distances fail too, as the fog needs a range to thicken over.
    fields.Check(fogEnd > fogStart, "fogEnd", "must be beyond 'fogStart'");
}

void Environment::OnEnable() {
    LatestEnabled<Environment>::Join(this);
}

void Environment::OnDisable() {
    LatestEnabled<Environment>::Leave(this);
}

}  // namespace Engine
