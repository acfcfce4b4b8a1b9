// The programs that draw meshes: lit ground and things, unlit, water, particles, the interface and shadow depth.
#include "platform/shaders.h"

namespace Platform {
namespace {

// `#version` has to be the very first thing in a shader, so this piece starts right after the
// opening bracket and leads every source built below. Fragment shaders in ES have no default
// precision for floats, nor has either stage one for shadow samplers; without these lines they
// would not compile.
const char* const HEADER = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
)";

const char* const MESH_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in float aBone;
layout(location = 5) in vec4 iModel0;
layout(location = 6) in vec4 iModel1;
layout(location = 7) in vec4 iModel2;
layout(location = 8) in vec4 iModel3;
layout(location = 9) in vec4 iTint;
layout(location = 10) in vec4 iEmission;
layout(location = 11) in vec4 iExtra;

uniform mat4 uViewProjection;
uniform mat4 uBones[32];
uniform int uUsesBones;
uniform float uTime;

out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec4 vTint;
out vec3 vEmission;

void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 local = vec4(aPosition, 1.0);
    vec3 normal = aNormal;
    if (uUsesBones != 0) {
        mat4 bone = uBones[int(aBone + 0.5)];
        local = bone * local;
        normal = mat3(bone) * normal;
    }
    // "_DT" drives a gentle sway that grows with height, so that instanced plants move out of step.
    if (iExtra.x != 0.0) local.x += sin(iExtra.x * 1.7 + model[3].x * 0.37 + model[3].z * 0.21) * 0.03 * max(local.y, 0.0);
    vec4 world = model * local;
#ifdef WATER
    world.y += sin(world.x * 0.55 + uTime * 1.3) * 0.05 + cos(world.z * 0.7 + uTime * 1.1) * 0.04;
#endif
    vWorld = world.xyz;
    vNormal = mat3(model) * normal;
    vColor = aColor;
    vUv = aUv;
    vTint = iTint;
    vEmission = iEmission.rgb;
    gl_Position = uViewProjection * world;
}
)";

const char* const SURFACE = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec4 vTint;
in vec3 vEmission;
out vec4 fragColor;

uniform vec4 uMaterialColor;
uniform vec3 uMaterialEmission;
uniform sampler2D uTexture;
uniform int uTextureKind;
uniform float uAlphaCutoff;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform float uTime;

vec4 Albedo() {
    vec4 color = vColor * uMaterialColor * vTint;
    if (uTextureKind == 1) color *= texture(uTexture, vUv);
    if (uTextureKind == 2) color.a *= texture(uTexture, vUv).r;
    if (color.a < uAlphaCutoff) discard;
    return color;
}

vec3 Fogged(vec3 color) {
    float fog = clamp((distance(vWorld, uCameraPosition) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    return mix(color, uFogColor, fog * fog * (3.0 - 2.0 * fog));
}

vec3 FacingNormal() {
    vec3 normal = normalize(vNormal);
    return gl_FrontFacing ? normal : -normal;
}

// Light that wraps past the terminator keeps the low-poly shapes soft and readable.
float Diffuse(vec3 normal) {
    return clamp(dot(normal, -uSunDirection) * 0.8 + 0.2, 0.0, 1.0);
}

vec3 Ambient(vec3 normal) {
    return uAmbient * (0.8 + 0.2 * normal.y);
}
)";

const char* const SHADOW_LOOKUP = R"(
uniform sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;
uniform float uShadowStrength;
uniform float uShadowSpread;
uniform int uShadowTaps;

const vec2 TAPS[9] = vec2[](vec2(-0.4, -1.2), vec2(1.2, -0.4), vec2(0.4, 1.2), vec2(-1.2, 0.4), vec2(0.0, 0.0),
                            vec2(-1.5, -1.5), vec2(1.5, -1.5), vec2(1.5, 1.5), vec2(-1.5, 1.5));

float Shadow(vec3 normal) {
    if (uShadowTaps == 0) return 1.0;
    vec4 projected = uShadowMatrix * vec4(vWorld + normal * 0.04, 1.0);
    vec3 at = projected.xyz / projected.w;
    if (at.x <= 0.0 || at.x >= 1.0 || at.y <= 0.0 || at.y >= 1.0 || at.z >= 1.0) return 1.0;
    if (uShadowTaps == 1) return texture(uShadowMap, at - vec3(0.0, 0.0, 0.0015));
    float sum = 0.0;
    for (int i = 0; i < 9; ++i) {
        if (i >= uShadowTaps) break;
        sum += texture(uShadowMap, vec3(at.xy + TAPS[i] * uShadowSpread, at.z - 0.0015));
    }
    return sum / float(uShadowTaps);
}
)";

// Shadow dims only the sun's share and leaves the ambient light: with `Diffuse` 1, full shadow and
// a strength of 0.6, the sun counts 0.4. Emission is added after the light but before the fog, so
// glowing things still fade with distance.
const char* const LIT = R"(
void main() {
    vec4 albedo = Albedo();
    vec3 normal = FacingNormal();
    float sun = Diffuse(normal) * mix(1.0, Shadow(normal), uShadowStrength);
    vec3 color = albedo.rgb * (Ambient(normal) + uSunColor * sun) + uMaterialEmission + vEmission;
    fragColor = vec4(Fogged(color), albedo.a);
}
)";

// Ignores sun and ambient light but still fades into the fog, so it blends in with lit things far
// away.
const char* const UNLIT = R"(
void main() {
    vec4 albedo = Albedo();
    fragColor = vec4(Fogged(albedo.rgb + uMaterialEmission + vEmission), albedo.a);
}
)";

// Lit like `LIT` but without the shadow lookup, so the tap count set by the material has no effect
// here.
const char* const PARTICLE = R"(
void main() {
    vec4 albedo = Albedo();
    vec3 normal = FacingNormal();
    vec3 color = albedo.rgb * (Ambient(normal) + uSunColor * Diffuse(normal)) + uMaterialEmission + vEmission;
    fragColor = vec4(Fogged(color), albedo.a);
}
)";

// Neither light nor fog, so a colour reaches the target just as material, tint, vertex and texture
// make it.
const char* const INTERFACE = R"(
void main() {
    vec4 albedo = Albedo();
    fragColor = vec4(albedo.rgb + uMaterialEmission + vEmission, albedo.a);
}
)";

// Foam gathers where the water is shallow over whatever stands in it, read from a copy of the scene's depth. The
// water is turquoise over the shallows and deepens to blue away from the shore; a second line of foam washes in and
// out, broken up so that it reads as surf.
const char* const WATER = R"(
uniform sampler2D uSceneDepth;
uniform vec2 uTargetSize;
uniform vec2 uNearFar;

float LinearDepth(float depth) {
    float z = depth * 2.0 - 1.0;
    return 2.0 * uNearFar.x * uNearFar.y / (uNearFar.y + uNearFar.x - z * (uNearFar.y - uNearFar.x));
}

float Surf(float shallow, float ripple) {
    float edge = 1.0 - smoothstep(0.12, 0.45 + ripple * 0.12, shallow);
    float reach = 0.5 + 0.15 * sin(uTime * 0.9 + vWorld.x * 0.15);
    float wash = 1.0 - smoothstep(0.03, 0.12, abs(shallow - reach));
    float breakUp = smoothstep(-0.2, 0.5, sin(vWorld.x * 3.1 + vWorld.z * 1.3 + uTime * 0.7) + ripple * 0.6);
    return max(edge, wash * breakUp * 0.75);
}

void main() {
    vec4 albedo = Albedo();
    float below = LinearDepth(texture(uSceneDepth, gl_FragCoord.xy / uTargetSize).r);
    float shallow = max(below - LinearDepth(gl_FragCoord.z), 0.0);
    float ripple = sin(vWorld.x * 2.1 + uTime * 1.6) * sin(vWorld.z * 1.7 - uTime * 1.2);
    float swell = sin(vWorld.x * 0.23 + vWorld.z * 0.17 + uTime * 0.3) * sin(vWorld.z * 0.31 - uTime * 0.2);
    vec3 lagoon = albedo.rgb * vec3(1.0, 1.12, 1.0);
    vec3 deep = albedo.rgb * vec3(0.42, 0.66, 0.95) * (1.0 + swell * 0.06);
    vec3 color = mix(lagoon, deep, smoothstep(0.2, 3.5, shallow));
    vec3 normal = normalize(vec3(ripple * 0.1, 1.0, cos(vWorld.x * 1.3 + uTime) * 0.1));
    vec3 view = normalize(uCameraPosition - vWorld);
    float glint = pow(max(dot(reflect(uSunDirection, normal), view), 0.0), 80.0);
    color = color * (Ambient(normal) + uSunColor * Diffuse(normal)) + uSunColor * glint * 0.8;
    float foam = Surf(shallow, ripple);
    color = mix(color, vec3(0.96, 0.99, 1.0), foam * 0.9);
    float alpha = mix(0.5, albedo.a, smoothstep(0.0, 1.2, shallow));
    fragColor = vec4(Fogged(color + uMaterialEmission + vEmission), max(alpha, foam));
}
)";

// Depth comes from `gl_Position`, so the colour is a mere constant. With no `Albedo` call it needs
// no material uniforms, which lets `ItemDrawer` skip `ApplyMaterial` for a forced program.
const char* const DEPTH_ONLY = R"(
out vec4 fragColor;
void main() {
    fragColor = vec4(1.0);
}
)";

// The defines go between the header and the body: after `#version`, which must stay first, and
// before the `#ifdef` that tests them.
std::string Vertex(const char* defines = "") {
    return std::string(HEADER) + defines + MESH_VERTEX;
}

// The order matters, as GLSL needs names declared before use: the lookup reads `vWorld` from
// `SURFACE`, and the body calls functions of both.
std::string Surface(const char* body, bool isShadowed = false) {
    return std::string(HEADER) + SURFACE + (isShadowed ? SHADOW_LOOKUP : "") + body;
}

}  // namespace

ShaderSource MeshSourceOf(Program program) {
    switch (program) {
        case Program::Lit: return {"lit", Vertex(), Surface(LIT, true)};
        case Program::Unlit: return {"unlit", Vertex(), Surface(UNLIT)};
        // The define switches on the waves in the vertex stage. The fragment stage takes the
        // distance to the scene behind minus the distance to the water as its depth; `LinearDepth`
        // turns stored depths into such distances, so for a near and far of 0.3 and 200 a stored 0
        // gives 0.3 and a stored 1 gives 200.
        case Program::Water: return {"water", Vertex("#define WATER\n"), Surface(WATER)};
        case Program::Particle: return {"particle", Vertex(), Surface(PARTICLE)};
        case Program::Interface: return {"interface", Vertex(), Surface(INTERFACE)};
        // Takes every program without a case above, so a new mesh program that lacks one would
        // draw as shadow depth.
        default: return {"shadow depth", Vertex(), std::string(HEADER) + DEPTH_ONLY};
    }
}

}  // namespace Platform
