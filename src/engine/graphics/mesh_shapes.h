// The shapes that mesh recipes are made of, as flat faces about the shape's own centre. Each face lists its corners
// so that the right-hand rule, cross(b - a, c - a), points out of the shape; baking turns that into the winding that
// the renderer draws.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine::Shapes {

/// A convex polygon; a triangle after triangulation. Faces that shrink to nothing are left out when baked.
using Face = std::vector<Vec3>;
using Faces = std::vector<Face>;

/// `size` is the whole extent; `bevel` cuts every edge and corner, and is at most half the smallest side.
Faces BevelledBox(const Vec3& size, float bevel);
/// A tube from y = -size.y / 2 up; the top ring is `top` times the bottom one, so 0 makes a cone.
Faces Cylinder(const Vec3& size, float top, int segments);
/// Rings of latitude: `segments` round the equator and half as many from pole to pole.
Faces Sphere(const Vec3& size, int segments);
/// A profile of [radius, height] points turned about +y; an end that stays off the axis is closed with a lid, unless
/// the profile ends where it began, which turns a ring.
Faces Lathe(const std::vector<Vec2>& profile, int segments);
/// A polygon in the xy plane, made `depth` thick along z and centred on it; `bevel` cuts the rims of both faces.
Faces Extrusion(const std::vector<Vec2>& outline, float depth, float bevel);

/// Twice the signed area of a polygon in the plane: above 0 where it runs counter-clockwise.
float SignedArea(const std::vector<Vec2>& outline);

}  // namespace Engine::Shapes
