// Invokers that move the camera: the big shake, and a pull of the camera away from the player.
#pragma once

#include "game/flow/invokers/invoker.h"

namespace Kelvane {

class GEInvoker_PlayCameraVFXShake final : public GEInvoker {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void InvokeGE();

    /// Shake whenever the object is enabled, too.
    bool invokeOnEnable = false;
};

class GEInvoker_PullCamera final : public GEInvoker {
public:
    void Describe(Fields& fields) override;
    void InvokeGE();

    /// World units.
    float pullDistance = 5;
};

}  // namespace Kelvane
