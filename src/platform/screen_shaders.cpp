// The programs that cover the whole target: the sky and the finishing passes.
#include "platform/shaders.h"

namespace Platform {
namespace {

// The raw string starts with `#version` directly after the bracket, because GLSL ES 3.00 allows
// nothing before that directive, not even an empty line. It must also stay the first piece
// whenever sources are joined.
const char* const HEADER = R"(#version 300 es
precision highp float;
)";

// One triangle that covers the target; no vertex buffer needed.
const char* const FULL_SCREEN = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

// Shared by the fragment shaders here, which must not declare `vUv`, `fragColor` or `uNearFar`
// again. `LinearDepth` turns a stored depth of 0..1 back into a distance along the view axis, for
// a perspective projection with the near plane in `uNearFar.x` and the far plane in `uNearFar.y`.
// Depth 0 gives near and depth 1 gives far, but the scale between is far from even: with 0.1 and
// 100, a depth of 0.5 is only about 0.2 away.
const char* const COMMON = R"(
in vec2 vUv;
out vec4 fragColor;
uniform vec2 uNearFar;

float LinearDepth(float depth) {
    float z = depth * 2.0 - 1.0;
    return 2.0 * uNearFar.x * uNearFar.y / (uNearFar.y + uNearFar.x - z * (uNearFar.y - uNearFar.x));
}

float Luma(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}
)";

// The horizon takes the fog's colour; soft clouds drift with the rotation.
const char* const SKY = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform float uRotation;

float Hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

float Noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), f.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0)), f.x), f.y);
}

void main() {
    vec4 far = uInverseViewProjection * vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(vUv * 2.0 - 1.0, -1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - near.xyz / near.w);
    float angle = radians(uRotation);
    direction.xz = mat2(cos(angle), -sin(angle), sin(angle), cos(angle)) * direction.xz;
    float height = max(direction.y, 0.0);
    vec3 color = mix(uHorizon, uZenith, pow(height, 0.55));
    vec2 plane = direction.xz / max(direction.y + 0.15, 0.05) * 1.5;
    float clouds = Noise(plane) * 0.6 + Noise(plane * 2.3) * 0.4;
    color = mix(color, vec3(1.0), smoothstep(0.55, 0.8, clouds) * 0.55 * smoothstep(0.0, 0.25, height));
    fragColor = vec4(color, 1.0);
}
)";

// Creases and contact shadows from the depth alone, at reduced size.
const char* const AMBIENT_OCCLUSION = R"(
uniform sampler2D uDepth;
uniform vec2 uTanHalfFov;
uniform float uRadius;

vec3 ViewPosition(vec2 uv) {
    float z = LinearDepth(texture(uDepth, uv).r);
    return vec3((uv * 2.0 - 1.0) * uTanHalfFov * z, z);
}

void main() {
    vec3 center = ViewPosition(vUv);
    if (center.z > uNearFar.y * 0.95) {
        fragColor = vec4(1.0);
        return;
    }
    vec3 normal = normalize(cross(dFdx(center), dFdy(center)));
    if (dot(normal, center) > 0.0) normal = -normal;
    float spin = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715)))) * 6.2831853;
    vec2 reach = uRadius / (center.z * uTanHalfFov * 2.0);
    float occlusion = 0.0;
    for (int i = 0; i < 8; ++i) {
        float angle = spin + float(i) * 2.3999632;
        float scale = (float(i) + 0.5) / 8.0;
        vec3 toSample = ViewPosition(vUv + vec2(cos(angle), sin(angle)) * reach * scale) - center;
        float distanceSquared = dot(toSample, toSample);
        float falloff = 1.0 - smoothstep(0.0, uRadius * uRadius * 4.0, distanceSquared);
        occlusion += max(dot(toSample, normal) - 0.02 * center.z, 0.0) / (distanceSquared + 0.01) * falloff;
    }
    fragColor = vec4(vec3(clamp(1.0 - occlusion * uRadius * 0.35, 0.0, 1.0)), 1.0);
}
)";

// A quarter of the texels; a threshold of 0 or more keeps only what is brighter.
const char* const DOWNSAMPLE = R"(
uniform sampler2D uSource;
uniform vec2 uSourceTexel;
uniform float uThreshold;

void main() {
    vec3 sum = texture(uSource, vUv + uSourceTexel * vec2(-1.0, -1.0)).rgb + texture(uSource, vUv + uSourceTexel * vec2(1.0, -1.0)).rgb
             + texture(uSource, vUv + uSourceTexel * vec2(-1.0, 1.0)).rgb + texture(uSource, vUv + uSourceTexel * vec2(1.0, 1.0)).rgb;
    vec3 color = sum * 0.25;
    if (uThreshold >= 0.0) color *= smoothstep(uThreshold, uThreshold + 0.25, Luma(color));
    fragColor = vec4(color, 1.0);
}
)";

// Nine texels a side through five bilinear taps.
const char* const BLUR = R"(
uniform sampler2D uSource;
uniform vec2 uStep;

void main() {
    vec3 color = texture(uSource, vUv).rgb * 0.2270270;
    color += (texture(uSource, vUv + uStep * 1.3846154).rgb + texture(uSource, vUv - uStep * 1.3846154).rgb) * 0.3162162;
    color += (texture(uSource, vUv + uStep * 3.2307692).rgb + texture(uSource, vUv - uStep * 3.2307692).rgb) * 0.0702703;
    fragColor = vec4(color, 1.0);
}
)";

// The order matters. Edges are smoothed first, from the untouched scene; occlusion darkens that
// colour, then depth of field mixes in the blurred picture, and bloom is added afterwards so that
// neither dims it. Filter, saturation and contrast come last and act on the sum. `uFocus` holds
// distance, range and strength: with 10, 8 and 0.6, a depth of 14 gives 4 / 8 * 0.6 = 0.3 of the
// blurred picture. `uGrading` holds saturation, where 0 is grey, and contrast around 0.5: at 1.2,
// a value of 0.7 becomes 0.74.
const char* const COMPOSITE = R"(
uniform sampler2D uScene;
uniform sampler2D uDepth;
uniform sampler2D uOcclusion;
uniform sampler2D uBloom;
uniform sampler2D uBlurred;
uniform vec2 uTexel;
uniform int uSmoothsEdges;
uniform float uOcclusionIntensity;
uniform float uBloomIntensity;
uniform vec3 uFocus;
uniform vec4 uColorFilter;
uniform vec2 uGrading;

// Blends along an edge found from the luma around the texel.
vec3 SmoothEdges() {
    vec3 middle = texture(uScene, vUv).rgb;
    if (uSmoothsEdges == 0) return middle;
    float nw = Luma(texture(uScene, vUv + uTexel * vec2(-0.5, -0.5)).rgb);
    float ne = Luma(texture(uScene, vUv + uTexel * vec2(0.5, -0.5)).rgb);
    float sw = Luma(texture(uScene, vUv + uTexel * vec2(-0.5, 0.5)).rgb);
    float se = Luma(texture(uScene, vUv + uTexel * vec2(0.5, 0.5)).rgb);
    float m = Luma(middle);
    vec2 direction = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    direction = clamp(direction / (min(abs(direction.x), abs(direction.y)) + reduce), -4.0, 4.0) * uTexel;
    vec3 inner = 0.5 * (texture(uScene, vUv - direction / 6.0).rgb + texture(uScene, vUv + direction / 6.0).rgb);
    vec3 outer = inner * 0.5 + 0.25 * (texture(uScene, vUv - direction * 0.5).rgb + texture(uScene, vUv + direction * 0.5).rgb);
    float outerLuma = Luma(outer);
    bool overshoots = outerLuma < min(m, min(min(nw, ne), min(sw, se))) || outerLuma > max(m, max(max(nw, ne), max(sw, se)));
    return overshoots ? inner : outer;
}

void main() {
    vec3 color = SmoothEdges();
    if (uOcclusionIntensity > 0.0) color *= mix(1.0, texture(uOcclusion, vUv).r, uOcclusionIntensity);
    if (uFocus.z > 0.0) {
        float depth = LinearDepth(texture(uDepth, vUv).r);
        float blur = clamp(abs(depth - uFocus.x) / uFocus.y, 0.0, 1.0) * uFocus.z;
        color = mix(color, texture(uBlurred, vUv).rgb, blur);
    }
    if (uBloomIntensity > 0.0) color += texture(uBloom, vUv).rgb * uBloomIntensity;
    color *= uColorFilter.rgb;
    color = mix(vec3(Luma(color)), color, uGrading.x);
    color = (color - 0.5) * uGrading.y + 0.5;
    fragColor = vec4(clamp(color, 0.0, 1.0), 1.0);
}
)";

// `body` goes after `COMMON` because it uses the names declared there. The vertex half is the same
// for each program built here, so a new pass needs only a fragment `main` and its own uniforms.
ShaderSource FullScreen(const char* name, const char* body) {
    return {name, std::string(HEADER) + FULL_SCREEN, std::string(HEADER) + COMMON + body};
}

}  // namespace

ShaderSource SourceOf(Program program) {
    switch (program) {
        // The triangle lies at the far plane, depth 1, so a depth test of less-or-equal lets the
        // sky fill only the pixels that nothing nearer has covered.
        case Program::Sky: return FullScreen("sky", SKY);
        // Eight samples on a spiral, turned by a different angle at each pixel so that banding
        // becomes fine noise. Beyond 95% of the far distance the result is plain white, which
        // keeps the sky unshaded. The small bias grows with distance, as the error of the depth
        // does, so that flat surfaces do not darken themselves.
        case Program::AmbientOcclusion: return FullScreen("ambient occlusion", AMBIENT_OCCLUSION);
        // A negative `uThreshold` turns the brightness cut off and leaves a plain average. With
        // 0.8 the cut fades in softly: a luma of 0.8 gives black, and 1.05 or more passes whole.
        case Program::Downsample: return FullScreen("downsample", DOWNSAMPLE);
        // One call blurs along `uStep` only, so a full blur takes two, one for each axis. The
        // weights add up to 1 (0.227 + 2 * 0.316 + 2 * 0.070), which keeps the brightness, and the
        // offsets between texels rely on linear filtering of the source.
        case Program::Blur: return FullScreen("blur", BLUR);
        case Program::Composite: return FullScreen("composite", COMPOSITE);
        default: return MeshSourceOf(program);
    }
}

}  // namespace Platform
