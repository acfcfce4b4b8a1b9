/*
 * Turns a distance along a chain of nodes into a position and a rotation. `FindSegment` picks the
 * node whose segment holds the distance, and `GetPoint` blends from that node to the next. `Awake`
 * starts the mesh generator, which calls `GetPoint` for each cross-section, so the nodes and
 * distances must be filled in by then.
 */
#include "framework/toolbox/spline_mesh.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"

namespace Zentho {

void SplineNode::Describe(Fields& fields) {
    fields.Required("nodeTransform", nodeTransform);
    fields.Required("controlPoint", controlPoint);
    fields("distanceToNextNode", distanceToNextNode);
}

void SplineMeshComponent::Describe(Fields& fields) {
    fields.Required("meshRenderer", meshRenderer);
    fields("nodes", nodes);
    fields("splineWidth", splineWidth);
    fields("splineHeight", splineHeight);
    fields("splineDensity", splineDensity);
    fields("isLoop", isLoop);
    fields("totalDistance", totalDistance);
    fields("shape", shape);
    fields("nodeSize", nodeSize);
}

void SplineMeshComponent::Awake() {
    meshFilter = std::make_shared<Mesh>();
    SplineMeshGenerator::GenerateMeshData(*this, *meshFilter);
    if (meshRenderer) meshRenderer->mesh = meshFilter.get();
}

std::pair<size_t, float> SplineMeshComponent::FindSegment(float distance) const {
    // Needs at least one node, since the subtraction would wrap around on an empty list;
    // `GetPoint` returns early for that case.
    const size_t last = nodes.size() - 1;
    if (!isLoop && distance >= totalDistance) return {last, 0.0f};
    float remainder = distance;
    // `fmod` keeps the sign of its first argument, so the total is added and the remainder taken
    // again: on a loop of 10, -3 becomes 7 and 23 becomes 3.
    if (isLoop && totalDistance > 0)
        remainder = std::fmod(std::fmod(distance, totalDistance) + totalDistance, totalDistance);
    size_t node = 0;
    // One round at most: designer distances that fall short of the total must not spin a loop forever.
    for (size_t passed = 0; passed < last && remainder > nodes[node].distanceToNextNode; ++passed) {
        // With segments of 4, 5 and 3, a distance of 6 passes the first node and ends 2 into the
        // second segment.
        remainder -= nodes[node].distanceToNextNode;
        node = isLoop ? (node + 1) % nodes.size() : node + 1;
    }
    return {node, std::max(remainder, 0.0f)};
}

NodePoint SplineMeshComponent::GetPoint(float distance, const Vec3& offset) const {
    if (nodes.empty()) return {offset, NO_ROTATION};
    const auto [index, remainder] = FindSegment(distance);
    const SplineNode& node = nodes[index];
    // The last node of an open spline is its own successor, which keeps the index in range.
    const SplineNode& next = nodes[isLoop ? (index + 1) % nodes.size() : std::min(index + 1, nodes.size() - 1)];
    // A segment of length 0 stays at its start rather than dividing by its length.
    const float length = node.distanceToNextNode;
    const float t = length > 0 ? std::clamp(remainder / length, 0.0f, 1.0f) : 0.0f;
    const auto at = [&offset](const Ref<Transform>& transform) {
        return (transform ? transform->Position() : Vec3(0)) + offset;
    };
    const Vec3 start = at(node.nodeTransform);
    // With the start as its control point the segment is a straight line, but covered by the
    // square of `t`: at 0.5 it is a quarter of the way along.
    const Vec3 control = node.controlPoint ? at(node.controlPoint) : start;
    const Vec3 end = at(next.nodeTransform);
    const Vec3 position = (1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end;
    const Quat from = node.nodeTransform ? node.nodeTransform->Rotation() : NO_ROTATION;
    Quat to = next.nodeTransform ? next.nodeTransform->Rotation() : NO_ROTATION;
    // A quaternion and its negative are the same rotation; flipping one makes the blend take the
    // shorter way round and keeps it from passing through zero, which cannot be normalized.
    if (glm::dot(from, to) < 0) to = -to;
    return {position, glm::normalize(glm::lerp(from, to, t))};
}

}  // namespace Zentho
