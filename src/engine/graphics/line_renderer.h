// Lines drawn through points each frame: a flat band for lines and trails, a hanging tube for a rope between two
// objects.
#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/graphics/renderer.h"

namespace Engine {

/// A band through points that the game sets, such as a coil wound round something held.
///
///     LineRenderer: {points: [[0, 0, 0], [0, 1, 0], [1, 1, 0]], width: 0.05, color: rope}
class LineRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Collect(DrawQueue& queue) override;

    std::vector<Vec3> points;
    float width = 0.1f;
    Color color = WHITE;
    /// Otherwise the points are in the object's space.
    bool worldSpace = false;

protected:
    bool NeedsMaterial() const override { return true; }

private:
    Mesh drawn;
};

/// A band left behind by a moving object, which shrinks away over `time` seconds once it stops.
///
///     TrailRenderer: {time: 0.2, width: [[0, 0.3], [1, 0]], color: [[0, white], [1, '#FFFFFF00']]}
class TrailRenderer : public Renderer {
public:
    TrailRenderer();
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Collect(DrawQueue& queue) override;

    /// Seconds a point lives.
    float time = 0.3f;
    /// Along the trail, from the object (0) to the oldest point (1).
    Curve width = Curve::Constant(0.2f);
    Gradient color;
    /// A point is left only this far from the last one.
    float minVertexDistance = 0.05f;
    bool emitting = true;

    /// Forgets the points left so far.
    void Clear() { points.clear(); }
    /// World points from the newest, with their ages.
    struct Point {
        Vec3 position;
        float age = 0;
    };
    const std::vector<Point>& Points() const { return points; }
    /// From the object along the points to the oldest.
    float Length() const;

    /// Ages and leaves points; the runtime calls it once a frame.
    void Advance(float deltaTime);

protected:
    bool NeedsMaterial() const override { return true; }

private:
    std::vector<Point> points;
    Mesh drawn;
};

/// A rope that hangs between two objects, as long as `length`: the nearer its ends, the deeper it sags.
///
///     RopeRenderer: {start: Hand, end: ../Tip, length: 4, width: 0.05, color: rope}
class RopeRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Collect(DrawQueue& queue) override;

    Ref<Transform> start;
    Ref<Transform> end;
    /// A rope that is no longer than the gap hangs straight, apart from `sag`.
    float length = 0;
    /// Further depth of the middle, in world units.
    float sag = 0;
    int segments = 12;
    float width = 0.05f;
    Color color = WHITE;

    /// The rope's points from start to end, in the world; none without both ends.
    std::vector<Vec3> Points() const;
    /// How far the middle hangs below the straight line.
    float Sag() const;

protected:
    bool NeedsMaterial() const override { return true; }

private:
    Mesh drawn;
};

/// Ages every running trail.
void AdvanceTrails(float deltaTime);

}  // namespace Engine
