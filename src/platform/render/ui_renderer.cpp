#include "platform/render/ui_renderer.h"

namespace platform {

UiRenderer::UiRenderer(FontLibrary& fonts, TextureCache& textures) : fonts_(fonts), textures_(textures) {}

void UiRenderer::Draw(World&, int, int) {}

}  // namespace platform
