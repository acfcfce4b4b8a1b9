/*
 * Keeps effects made of short-lived particles: reads their settings, emits them by rate and by
 * timed bursts, and moves them each frame. SimulateParticles walks a process-wide list that
 * systems join in OnEnable and leave in OnDisable, and calls Simulate on each. Simulate first lets
 * EmitDue work out what is owed for the frame, which goes through Emit to Spawn, and then ages,
 * moves and removes particles. Play and Stop only set the emission state; particles already out
 * are not touched by either.
 */
#include "engine/graphics/particle_system.h"

#include "engine/content/fields.h"
#include "engine/core/process_wide.h"
#include "engine/core/walk_list.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float FALL = 9.81f;

struct ParticleList {
    WalkList<ParticleSystem> systems;
};

float Draw(RandomStream& random, const FloatRange& range) {
    return random.Range(range.min, range.max);
}

/// A direction within `angle` degrees of +y, spread evenly over the cap of the sphere.
Vec3 InCone(RandomStream& random, float angle) {
    // The area of a band on a sphere depends only on its height, so an evenly drawn cosine spreads
    // directions evenly, where an evenly drawn angle would crowd them round the axis. At 60
    // degrees the cosine runs from 1 down to 0.5; at 180 it reaches -1 and covers the whole
    // sphere.
    const float cosine = 1 + (std::cos(std::min(angle, 180.0f) * DEG_TO_RAD) - 1) * random.Value();
    // Rounding can carry the square of the cosine just past 1, and the root of a negative number
    // would be NaN.
    const float sine = std::sqrt(std::max(0.0f, 1 - cosine * cosine));
    const float around = random.Range(0.0f, 2 * PI);
    return {sine * std::cos(around), cosine, sine * std::sin(around)};
}

}  // namespace

/// A number, or `[min, max]`.
void Read(const DataNode& node, FloatRange& range, const ReadContext& context) {
    if (node.IsList() && node.items.size() == 2) {
        Read(node.items[0], range.min, context);
        Read(node.items[1], range.max, context);
    } else {
        // A list of any length but two also comes here and is left to the reader for a single
        // number.
        Read(node, range.min, context);
        range.max = range.min;
    }
}

/// `[time, count]`
void Read(const DataNode& node, ParticleSystem::Burst& burst, const ReadContext& context) {
    if (!node.IsList() || node.items.size() != 2) {
        context.Error(node, "expected a burst as [time, count]");
        return;
    }
    Read(node.items[0], burst.time, context);
    Read(node.items[1], burst.count, context);
}

ParticleSystem::ParticleSystem() {
    // Renderer starts with shadows on; this turns them off before any fields are read, so content
    // can still ask for them.
    castsShadows = false;
}

void ParticleSystem::Describe(Fields& fields) {
    // The tint is left out because "color" names the gradient here.
    Renderer::DescribeUntinted(fields);
    fields("color", color);
    fields("duration", duration);
    fields("loop", loop);
    fields("playOnAwake", playOnAwake);
    fields("rate", rate);
    fields("bursts", bursts);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("gravity", gravity);
    fields("colorOverLife", colorOverLife);
    fields("sizeOverLife", sizeOverLife);
    fields.Enum("shape", shape, {{"Cone", Shape::Cone}, {"Sphere", Shape::Sphere}});
    fields("angle", angle);
    fields("radius", radius);
    fields.Enum("space", space, {{"World", Space::World}, {"Local", Space::Local}});
    fields("maxParticles", maxParticles);
    fields("mesh", mesh);
    fields("spin", spin);
    // EmitDue depends on this: with a duration of 0 a looping system would take steps of 0 and
    // never use up the frame.
    fields.Check(duration > 0, "duration", "must be above 0");
    fields.Check(lifetime.min > 0 && lifetime.max >= lifetime.min, "lifetime", "must be above 0, the least first");
}

void ParticleSystem::Awake() {
    // Effects draw from a stream of their own, so that they never shift the draws of the game's rules.
    random = Random::Fork();
    if (playOnAwake) Play();
}

// Joins two lists: the renderers', to be drawn, and the particle systems', to be stepped. While
// disabled it is in neither, so its particles keep their age and place until it is enabled again.
void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    ProcessWide<ParticleList>().systems.Add(this);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    ProcessWide<ParticleList>().systems.Remove(this);
}

// Emits nothing itself: a burst at time 0 comes with the next Simulate. The fraction owed from an
// earlier run is dropped.
void ParticleSystem::Play() {
    isEmitting = true;
    cycleTime = 0;
    owedParticles = 0;
}

void ParticleSystem::Stop() {
    isEmitting = false;
}

void ParticleSystem::Emit(int count) {
    // Whatever exceeds the cap is dropped, not put off: with 190 particles out and a cap of 200, a
    // burst of 14 adds 10.
    for (int i = 0; i < count && std::ssize(particles) < maxParticles; ++i) particles.push_back(Spawn());
}

void ParticleSystem::Simulate(float deltaTime) {
    // Comes before the loop, so new particles are aged and moved by this same frame.
    if (isEmitting) EmitDue(deltaTime);
    // In local space positions are relative to the object, so the world's down is turned into the
    // object's frame; otherwise gravity would tilt with the object.
    const Vec3 down = space == Space::World ? -UP : glm::inverse(GetTransform().Rotation()) * -UP;
    for (Particle& particle : particles) {
        particle.age += deltaTime;
        particle.velocity += down * (FALL * gravity * deltaTime);
        particle.position += particle.velocity * deltaTime;
        const float turn = glm::length(particle.spin) * deltaTime;
        // A spin of zero has no axis to turn about, hence the test.
        if (turn > 0) particle.rotation = AngleAxis(turn, Normalized(particle.spin)) * particle.rotation;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitDue(float deltaTime) {
    // A long frame may pass the end of a cycle: each cycle gets its own share, and its own bursts.
    for (float remaining = deltaTime; remaining > 0 && isEmitting;) {
        // Stops at the end of the cycle. With a duration of 1, a cycle time of 0.9 and a frame of
        // 0.3, the first pass takes 0.1 and, if looping, the second takes 0.2 from the start of
        // the next cycle.
        const float step = std::min(remaining, duration - cycleTime);
        const float from = cycleTime;
        cycleTime += step;
        remaining -= step;
        owedParticles += rate * step;
        // Only whole particles can be emitted, so the fraction is carried over. At a rate of 10, a
        // step of 0.25 owes 2.5: 2 go out now, and the next such step owes 3.
        const int due = static_cast<int>(owedParticles);
        owedParticles -= static_cast<float>(due);
        Emit(due);
        for (const Burst& burst : bursts) {
            // The start is included and the end is not, so a burst that falls on the border of two
            // steps fires once. A burst timed at the duration itself or later never fires.
            if (burst.time >= from && burst.time < cycleTime) Emit(burst.count);
        }
        if (cycleTime < duration) continue;
        cycleTime = 0;
        // Without looping this ends the loop as well, and the rest of the frame emits nothing.
        isEmitting = loop;
    }
}

ParticleSystem::Particle ParticleSystem::Spawn() {
    Particle particle;
    Vec3 direction = InCone(random, angle);
    Vec3 start = Vec3(random.InsideUnitCircle().x, 0, random.InsideUnitCircle().y) * radius;
    if (shape == Shape::Sphere) {
        direction = random.OnUnitSphere();
        // The start lies along the direction of travel, so particles of a sphere fly straight out
        // from its centre.
        start = direction * (radius * random.Value());
    }
    particle.velocity = direction * Draw(random, speed);
    particle.position = start;
    // World particles are placed by the object's pose at birth and no longer follow it; local ones
    // stay in the object's space. The velocity is rotated but not scaled, so speed does not depend
    // on the object's size.
    if (space == Space::World) {
        const Transform& transform = GetTransform();
        particle.position = transform.TransformPoint(start);
        particle.velocity = transform.Rotation() * particle.velocity;
    }
    particle.lifetime = Draw(random, lifetime);
    particle.size = Draw(random, size);
    particle.color = color.Evaluate(random.Value());
    particle.rotation = LookRotation(random.OnUnitSphere());
    particle.spin = random.OnUnitSphere() * Draw(random, spin);
    return particle;
}

void SimulateParticles(float deltaTime) {
    ProcessWide<ParticleList>().systems.ForEach([deltaTime](ParticleSystem& system) { system.Simulate(deltaTime); });
}

}  // namespace Engine
