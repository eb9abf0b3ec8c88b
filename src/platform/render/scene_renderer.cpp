#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/frame_hash.h"
#include "platform/render/mesh_buffers.h"
#include "platform/render/texture_cache.h"
#include "platform/runtime/camera.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/live_components.h"
#include "platform/runtime/render.h"
#include "platform/runtime/world.h"

namespace platform {
namespace {

// Lit per vertex, so that a fragment costs one multiply and, for textured
// materials only, one texture read: the software renderer the game also runs on
// spends its time on fragments. The normal is turned toward the viewer, so a mesh
// reads as a solid whichever way its triangles wind.
// Both shaders follow a version line of their own (kTexturedPrefix or kPlainPrefix).
const char* const kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uWorld;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;  // scale xy, offset zw
uniform vec3 uToLight;
uniform vec3 uEye;
uniform vec3 uViewForward;
uniform int uOrthographic;
uniform float uLit;
out vec2 vUv;
out float vLight;
out float vHighlight;
void main() {
  vec4 world = uWorld * vec4(aPosition, 1.0);
  vec3 toEye = uOrthographic == 1 ? -uViewForward : normalize(uEye - world.xyz);
  vec3 n = normalize(uNormalMatrix * aNormal);
  if (dot(n, toEye) < 0.0) n = -n;
  float diffuse = max(dot(n, uToLight), 0.0);
  float highlight = pow(max(dot(n, normalize(uToLight + toEye)), 0.0), 24.0) * 0.25;
  vLight = mix(1.0, 0.4 + 0.6 * diffuse, uLit);
  vHighlight = highlight * uLit;
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  gl_Position = uViewProjection * world;
}
)";

// Two builds of one fragment shader: a texture is read only by the build that
// textured materials use, since the software renderer pays for a texture read
// behind a branch even where the branch is not taken.
const char* const kFragmentShader = R"(
in vec2 vUv;
in float vLight;
in float vHighlight;
uniform vec4 uColor;
#ifdef TEXTURED
uniform sampler2D uTexture;
#endif
out vec4 fragColor;
void main() {
#ifdef TEXTURED
  vec4 base = uColor * texture(uTexture, vUv);
#else
  vec4 base = uColor;
#endif
  fragColor = vec4(base.rgb * vLight + vec3(vHighlight), base.a);
}
)";

const std::string kPlainPrefix = "#version 330 core\n";
const std::string kTexturedPrefix = "#version 330 core\n#define TEXTURED\n";

// Light from above, a little from the front and the side.
const Vector3 kToLight = Vector3{0.35f, 1.0f, -0.45f}.Normalized();

bool NameHas(const std::string& name, std::initializer_list<const char*> words) {
  return std::any_of(words.begin(), words.end(),
                     [&](const char* w) { return name.find(w) != std::string::npos; });
}

// The pixels a box in a mesh's own frame may cover through clip = view-projection
// times world: its eight corners projected, widened by two pixels for rounding.
// The whole viewport when a corner lies at or behind the eye, where the
// projection bounds nothing.
PixelRect ScreenBounds(const Matrix4& clip, Vector3 lo, Vector3 hi, const PixelRect& viewport) {
  constexpr float kFar = 1e6f;  // keeps the conversion to whole pixels defined
  float min_x = kFar, min_y = kFar, max_x = -kFar, max_y = -kFar;
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
    float v[4];
    for (int row = 0; row < 4; ++row) {
      v[row] = clip.at(row, 0) * p.x + clip.at(row, 1) * p.y + clip.at(row, 2) * p.z + clip.at(row, 3);
    }
    if (v[3] <= 1e-4f) return viewport;
    const float x = (v[0] / v[3] * 0.5f + 0.5f) * static_cast<float>(viewport.width());
    const float y = (v[1] / v[3] * 0.5f + 0.5f) * static_cast<float>(viewport.height());
    min_x = std::min(min_x, x), max_x = std::max(max_x, x);
    min_y = std::min(min_y, y), max_y = std::max(max_y, y);
  }
  auto pixel = [&](float f) { return static_cast<int>(std::clamp(f, -kFar, kFar)); };
  return PixelRect{pixel(std::floor(min_x)) - 2, pixel(std::floor(min_y)) - 2, pixel(std::ceil(max_x)) + 2,
                   pixel(std::ceil(max_y)) + 2}
      .Intersected(viewport);
}

std::vector<Renderer*> VisibleRenderers(World& world) {
  std::vector<Renderer*> out = world.FindObjectsOfType<Renderer>();
  std::erase_if(out, [](const Renderer* r) { return !r->visible() || !r->sharedMaterial(); });
  return out;
}

}  // namespace

bool IsTransparent(const Material& material) {
  return material.color.a < 0.999f || NameHas(material.shader, {"Transparent", "Fade", "Particle"});
}

bool IsUnlit(const Material& material) {
  return NameHas(material.shader, {"Unlit", "Sprite", "UI", "Particle"});
}

SceneRenderer::SceneRenderer(MeshBuffers& meshes, TextureCache& textures)
    : meshes_(meshes),
      textures_(textures),
      plain_((kPlainPrefix + kVertexShader).c_str(), (kPlainPrefix + kFragmentShader).c_str(), "scene"),
      textured_((kTexturedPrefix + kVertexShader).c_str(), (kTexturedPrefix + kFragmentShader).c_str(),
                "textured scene") {}

uint64_t SceneRenderer::Prepare(World& world, int width, int height) {
  views_.clear();
  damage_ = {};
  if (!plain_.valid() || !textured_.valid() || width <= 0 || height <= 0) return 0;
  std::vector<Camera*> cameras;
  for (Camera* c : LiveComponents<Camera>()) {
    if (c->isActiveAndEnabled()) cameras.push_back(c);
  }
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  FrameHash views_hash;
  views_hash.Add(width).Add(height);
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  for (const Camera* camera : cameras) {
    const Transform& eye = camera->transform();
    View& view = views_.emplace_back();
    view.view_projection = Matrix4::Projection(*camera, aspect) * Matrix4::View(eye);
    view.position = eye.position();
    view.forward = eye.forward();
    view.orthographic = camera->orthographic();
    views_hash.Add(view.view_projection.m);
  }
  // The meshes, world matrices and screen areas are the same for every camera;
  // gathered once.
  const PixelRect viewport{0, 0, width, height};
  std::vector<Item> items;
  std::vector<SceneDamage::Part> parts;
  for (Renderer* r : VisibleRenderers(world)) {
    MeshFilter* filter = r->gameObject().GetComponent<MeshFilter>();
    const GpuMesh* mesh = filter ? meshes_.Get(filter->mesh) : nullptr;
    if (!mesh) continue;
    Item& item = items.emplace_back(Item{r, mesh, Matrix4::World(r->transform()), 0.0f, {}});
    for (const View& view : views_) {
      item.screen = item.screen.United(
          ScreenBounds(view.view_projection * item.world, mesh->bounds_min, mesh->bounds_max, viewport));
    }
    FrameHash shown;
    shown.Add(mesh->fingerprint).Add(item.world.m);
    for (const auto& material : r->sharedMaterials()) {
      if (material) shown.Add(*material);
    }
    parts.push_back({r, shown.value(), item.screen});
  }
  for (View& view : views_) {
    for (Item item : items) {
      Vector3 origin{item.world.at(0, 3), item.world.at(1, 3), item.world.at(2, 3)};
      item.depth = Vector3::Dot(origin - view.position, view.forward);
      (IsTransparent(*item.renderer->sharedMaterial()) ? view.transparent : view.opaque).push_back(item);
    }
    std::stable_sort(view.opaque.begin(), view.opaque.end(),
                     [](const Item& a, const Item& b) { return a.depth < b.depth; });
    std::stable_sort(view.transparent.begin(), view.transparent.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });
  }
  damage_ = damage_tracker_.Compare(views_hash.value(), viewport, parts);
  FrameHash hash;
  hash.Add(views_hash.value());
  for (const SceneDamage::Part& part : parts) hash.Add(part.signature);
  return hash.value();
}

void SceneRenderer::Draw(const PixelRect& area) {
  draw_calls_ = 0;
  damage_tracker_.Drawn();
  if (views_.empty() || area.empty()) return;
  for (const GlProgram* program : {&plain_, &textured_}) {
    program->Use();
    glUniform3f(program->Uniform("uToLight"), kToLight.x, kToLight.y, kToLight.z);
  }
  glUniform1i(textured_.Uniform("uTexture"), 0);
  in_use_ = &textured_;
  glActiveTexture(GL_TEXTURE0);
  for (const View& view : views_) {
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawView(view, area);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

void SceneRenderer::DrawView(const View& view, const PixelRect& area) {
  for (const GlProgram* program : {&plain_, &textured_}) {
    program->Use();
    glUniformMatrix4fv(program->Uniform("uViewProjection"), 1, GL_FALSE, view.view_projection.m.data());
    glUniform3f(program->Uniform("uEye"), view.position.x, view.position.y, view.position.z);
    glUniform3f(program->Uniform("uViewForward"), view.forward.x, view.forward.y, view.forward.z);
    glUniform1i(program->Uniform("uOrthographic"), view.orthographic ? 1 : 0);
  }
  in_use_ = &textured_;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Solid meshes wind clockwise toward the viewer, so their far sides need not be
  // shaded; flat transparent markers are drawn from both sides.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  // What cannot reach the area drawn is left out: it would only be clipped.
  for (const Item& item : view.opaque) {
    if (item.screen.Intersects(area)) DrawItem(item);
  }
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const Item& item : view.transparent) {
    if (item.screen.Intersects(area)) DrawItem(item);
  }
}

void SceneRenderer::DrawItem(const Item& item) {
  const GpuMesh* gpu = item.mesh;
  const std::array<float, 9> normal = NormalMatrix(item.world);
  bool posed[2] = {false, false};  // the item's matrices given to the plain, the textured build
  glBindVertexArray(gpu->vao);
  // Sub-mesh i with material i; a sub-mesh with no material of its own is not drawn.
  const auto& materials = item.renderer->sharedMaterials();
  for (size_t i = 0; i < gpu->sub_meshes.size() && i < materials.size(); ++i) {
    if (!materials[i] || gpu->sub_meshes[i].count == 0) continue;
    const Material& material = *materials[i];
    const bool textured = !material.mainTexture.empty();
    const GlProgram& program = textured ? textured_ : plain_;
    if (in_use_ != &program) {
      program.Use();
      in_use_ = &program;
    }
    if (!posed[textured]) {
      glUniformMatrix4fv(program.Uniform("uWorld"), 1, GL_FALSE, item.world.m.data());
      glUniformMatrix3fv(program.Uniform("uNormalMatrix"), 1, GL_FALSE, normal.data());
      posed[textured] = true;
    }
    glUniform4f(program.Uniform("uColor"), material.color.r, material.color.g, material.color.b, material.color.a);
    glUniform4f(program.Uniform("uUvTransform"), material.mainTextureScale.x, material.mainTextureScale.y,
                material.mainTextureOffset.x, material.mainTextureOffset.y);
    glUniform1f(program.Uniform("uLit"), IsUnlit(material) ? 0.0f : 1.0f);
    if (textured) glBindTexture(GL_TEXTURE_2D, textures_.Get(material.mainTexture).id());
    glDrawElements(GL_TRIANGLES, gpu->sub_meshes[i].count, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(gpu->sub_meshes[i].first) * sizeof(GLuint)));
    ++draw_calls_;
  }
}

}  // namespace platform
