// Small effects made of many short-lived particles: a burst of chips, dust at a footstep, sparks. Simulated with the
// animators, also without a window; drawn as quads that face the camera, or as copies of a small mesh.
//
//     ParticleSystem:
//       loop: false
//       rate: 0
//       bursts: [[0, 14]]
//       lifetime: [0.6, 1]
//       speed: [3, 5]
//       size: [0.1, 0.2]
//       color: [[0, bark], [1, wood]]
//       gravity: 1
//       shape: {cone: 30}
//       mesh: effects/chip
#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/graphics/renderer.h"

namespace Engine {

/// From `min` to `max`, both included; one number stands for both.
struct FloatRange {
    float min = 0;
    float max = 0;
};

class ParticleSystem : public Renderer {
public:
    enum class Shape { Cone, Sphere };
    enum class Space { World, Local };

    struct Burst {
        /// Seconds into each cycle.
        float time = 0;
        int count = 1;
    };

    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        Quat rotation = NO_ROTATION;
        Vec3 spin{0};
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Color color = WHITE;
    };

    ParticleSystem();
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Collect(DrawQueue& queue) override;

    /// Seconds of one cycle of emission.
    float duration = 1;
    bool loop = true;
    bool playOnAwake = true;
    /// Particles a second.
    float rate = 10;
    std::vector<Burst> bursts;
    FloatRange lifetime{1, 1};
    FloatRange speed{1, 1};
    FloatRange size{0.2f, 0.2f};
    /// Each particle takes a colour from a random point of it.
    Gradient color;
    /// Times the world's fall of 9.81 units a second squared.
    float gravity = 0;
    /// Over the particle's life, 0 to 1.
    Gradient colorOverLife;
    Curve sizeOverLife = Curve::Constant(1);
    Shape shape = Shape::Cone;
    /// Half the opening of the cone, in degrees, about the object's +y; or, for a sphere, unused.
    float angle = 25;
    /// Where particles start: the cone's base or the sphere.
    float radius = 0;
    Space space = Space::World;
    int maxParticles = 200;
    /// Drawn in place of a quad, scaled by the particle's size.
    Mesh* mesh = nullptr;
    /// Degrees a second about a random axis, for tumbling meshes.
    FloatRange spin{0, 0};

    /// Starts a cycle of emission from its beginning.
    void Play();
    /// Emits no more; the particles that are out live on.
    void Stop();
    void Clear() { particles.clear(); }
    /// Emits at once, whether playing or not.
    void Emit(int count);
    bool IsEmitting() const { return isEmitting; }
    /// Emitting, or particles still out.
    bool IsAlive() const { return isEmitting || !particles.empty(); }
    const std::vector<Particle>& Particles() const { return particles; }

    /// Steps by one frame of scaled time. The runtime calls it for every running system.
    void Simulate(float deltaTime);

private:
    void EmitDue(float deltaTime);
    Particle Spawn();
    void BuildMesh();

    RandomStream random;
    std::vector<Particle> particles;
    bool isEmitting = false;
    float cycleTime = 0;
    float owedParticles = 0;
    Mesh drawn;
};

/// Steps every running particle system.
void SimulateParticles(float deltaTime);

}  // namespace Engine
