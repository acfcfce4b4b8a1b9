// A stand-in view: while one is enabled, the main camera takes its pose and field of view, and when the last one is
// switched off the main camera goes back to where it was.
#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

class VirtualCamera : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The runtime's part, once a frame before anything is drawn or laid out: the last one enabled takes over.
    static void DriveMainCamera();

    /// Vertical, in degrees; 0 or less keeps the main camera's own.
    float fieldOfView = 0;
};

}  // namespace Engine
