#include "platform/render/scene_renderer.h"

#include <algorithm>

#include "platform/render/mesh_buffers.h"
#include "platform/render/texture_cache.h"
#include "platform/runtime/camera.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/live_components.h"
#include "platform/runtime/render.h"
#include "platform/runtime/world.h"

namespace platform {
namespace {

const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uWorld;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;  // scale xy, offset zw
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
void main() {
  vec4 world = uWorld * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  gl_Position = uViewProjection * world;
}
)";

// Lambert with a soft highlight; the normal is turned toward the viewer so that a
// mesh reads as a solid whichever way its triangles wind.
const char* const kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec3 uToLight;
uniform vec3 uEye;
uniform vec3 uViewForward;
uniform int uOrthographic;
uniform float uLit;
out vec4 fragColor;
void main() {
  vec4 base = uColor * texture(uTexture, vUv);
  vec3 toEye = uOrthographic == 1 ? -uViewForward : normalize(uEye - vWorld);
  vec3 n = normalize(vNormal);
  if (dot(n, toEye) < 0.0) n = -n;
  float diffuse = max(dot(n, uToLight), 0.0);
  float highlight = pow(max(dot(n, normalize(uToLight + toEye)), 0.0), 24.0) * 0.25;
  vec3 lit = base.rgb * (0.4 + 0.6 * diffuse) + vec3(highlight);
  fragColor = vec4(mix(base.rgb, lit, uLit), base.a);
}
)";

// Light from above, a little from the front and the side.
const Vector3 kToLight = Vector3{0.35f, 1.0f, -0.45f}.Normalized();

bool NameHas(const std::string& name, std::initializer_list<const char*> words) {
  return std::any_of(words.begin(), words.end(),
                     [&](const char* w) { return name.find(w) != std::string::npos; });
}

std::vector<MeshRenderer*> VisibleRenderers(World& world) {
  std::vector<MeshRenderer*> out;
  for (GameObject* object : world.Objects()) {
    if (!object->activeInHierarchy()) continue;
    for (MeshRenderer* r : object->GetComponents<MeshRenderer>()) {
      if (r->visible() && r->sharedMaterial()) out.push_back(r);
    }
  }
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
    : meshes_(meshes), textures_(textures), program_(kVertexShader, kFragmentShader, "scene") {}

void SceneRenderer::Draw(World& world, int width, int height) {
  draw_calls_ = 0;
  if (!program_.valid() || width <= 0 || height <= 0) return;
  std::vector<Camera*> cameras;
  for (Camera* c : LiveComponents<Camera>()) {
    if (c->isActiveAndEnabled()) cameras.push_back(c);
  }
  if (cameras.empty()) return;
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  std::vector<MeshRenderer*> renderers = VisibleRenderers(world);
  program_.Use();
  glUniform3f(program_.Uniform("uToLight"), kToLight.x, kToLight.y, kToLight.z);
  glUniform1i(program_.Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  for (const Camera* camera : cameras) {
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawCamera(*camera, renderers, aspect);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

void SceneRenderer::DrawCamera(const Camera& camera, const std::vector<MeshRenderer*>& renderers, float aspect) {
  const Transform& eye = camera.transform();
  const Matrix4 view_projection = Matrix4::Projection(camera, aspect) * Matrix4::View(eye);
  const Vector3 forward = eye.forward();
  const Vector3 position = eye.position();
  glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, view_projection.m.data());
  glUniform3f(program_.Uniform("uEye"), position.x, position.y, position.z);
  glUniform3f(program_.Uniform("uViewForward"), forward.x, forward.y, forward.z);
  glUniform1i(program_.Uniform("uOrthographic"), camera.orthographic() ? 1 : 0);

  std::vector<Item> opaque, transparent;
  for (MeshRenderer* r : renderers) {
    Item item{r, Matrix4::World(r->transform()), 0.0f};
    Vector3 origin{item.world.at(0, 3), item.world.at(1, 3), item.world.at(2, 3)};
    item.depth = Vector3::Dot(origin - position, forward);
    (IsTransparent(*r->sharedMaterial()) ? transparent : opaque).push_back(item);
  }
  std::stable_sort(transparent.begin(), transparent.end(),
                   [](const Item& a, const Item& b) { return a.depth > b.depth; });

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  for (const Item& item : opaque) DrawItem(item);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const Item& item : transparent) DrawItem(item);
}

void SceneRenderer::DrawItem(const Item& item) {
  MeshFilter* filter = item.renderer->gameObject().GetComponent<MeshFilter>();
  if (!filter) return;
  const GpuMesh* gpu = meshes_.Get(filter->mesh);
  if (!gpu) return;
  const Material& material = *item.renderer->sharedMaterial();
  const std::array<float, 9> normal = NormalMatrix(item.world);
  glUniformMatrix4fv(program_.Uniform("uWorld"), 1, GL_FALSE, item.world.m.data());
  glUniformMatrix3fv(program_.Uniform("uNormalMatrix"), 1, GL_FALSE, normal.data());
  glUniform4f(program_.Uniform("uColor"), material.color.r, material.color.g, material.color.b, material.color.a);
  glUniform4f(program_.Uniform("uUvTransform"), material.mainTextureScale.x, material.mainTextureScale.y,
              material.mainTextureOffset.x, material.mainTextureOffset.y);
  glUniform1f(program_.Uniform("uLit"), IsUnlit(material) ? 0.0f : 1.0f);
  glBindTexture(GL_TEXTURE_2D, textures_.Get(material.mainTexture).id());
  glBindVertexArray(gpu->vao);
  glDrawElements(GL_TRIANGLES, gpu->index_count, GL_UNSIGNED_INT, nullptr);
  ++draw_calls_;
}

}  // namespace platform
