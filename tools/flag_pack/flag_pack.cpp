// Packs the flag pictures of the iso-flags package into the one image the flags
// atlas draws from: each picture cropped to its visible part, scaled down by
// area averaging to the size the widgets show, and placed in its cell of the
// atlas layout with a border that repeats its edge.
//   flag_pack --out FILE.png
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/flags_atlas.h"

namespace {

// Colour premultiplied by alpha, so transparent pixels add no colour when averaged.
struct Pixel {
  float r = 0, g = 0, b = 0, a = 0;
};

struct Picture {
  int width = 0, height = 0;
  std::vector<Pixel> pixels;
  Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

constexpr float kVisibleAlpha = 8.0f / 255.0f;

bool Load(const std::string& file, Picture& out) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return false;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return false;
  out.width = rgba->w;
  out.height = rgba->h;
  out.pixels.assign(static_cast<size_t>(out.width) * out.height, {});
  for (int y = 0; y < out.height; ++y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < out.width; ++x) {
      const Uint8* p = row + x * 4;
      const float a = p[3] / 255.0f;
      out.at(x, y) = {p[0] / 255.0f * a, p[1] / 255.0f * a, p[2] / 255.0f * a, a};
    }
  }
  SDL_FreeSurface(rgba);
  return true;
}

// The smallest part that holds every visible pixel (the package's pictures lie on
// a larger transparent canvas).
Picture Cropped(const Picture& in) {
  int x0 = in.width, y0 = in.height, x1 = -1, y1 = -1;
  for (int y = 0; y < in.height; ++y) {
    for (int x = 0; x < in.width; ++x) {
      if (in.at(x, y).a <= kVisibleAlpha) continue;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return in;
  Picture out{x1 - x0 + 1, y1 - y0 + 1, {}};
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) out.at(x, y) = in.at(x0 + x, y0 + y);
  }
  return out;
}

// One axis of area averaging: each output sample is the mean of the input over
// its footprint, partly covered input samples counting by their covered share.
template <typename Get, typename Put>
void AverageLine(int in_count, int out_count, Get get, Put put) {
  const double scale = static_cast<double>(in_count) / out_count;
  for (int o = 0; o < out_count; ++o) {
    const double begin = o * scale, end = (o + 1) * scale;
    Pixel sum;
    double total = 0;
    for (int i = static_cast<int>(begin); i < in_count && i < end; ++i) {
      const double weight = std::min<double>(i + 1, end) - std::max<double>(i, begin);
      const Pixel& p = get(i);
      sum.r += static_cast<float>(p.r * weight), sum.g += static_cast<float>(p.g * weight);
      sum.b += static_cast<float>(p.b * weight), sum.a += static_cast<float>(p.a * weight);
      total += weight;
    }
    const float k = total > 0 ? static_cast<float>(1.0 / total) : 0.0f;
    put(o, Pixel{sum.r * k, sum.g * k, sum.b * k, sum.a * k});
  }
}

Picture Scaled(const Picture& in, int width, int height) {
  Picture wide{width, in.height, std::vector<Pixel>(static_cast<size_t>(width) * in.height)};
  for (int y = 0; y < in.height; ++y) {
    AverageLine(in.width, width, [&](int x) -> const Pixel& { return in.at(x, y); },
                [&](int x, Pixel p) { wide.at(x, y) = p; });
  }
  Picture out{width, height, std::vector<Pixel>(static_cast<size_t>(width) * height)};
  for (int x = 0; x < width; ++x) {
    AverageLine(in.height, height, [&](int y) -> const Pixel& { return wide.at(x, y); },
                [&](int y, Pixel p) { out.at(x, y) = p; });
  }
  return out;
}

Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The picture and its repeated edge into the atlas image, back to plain alpha.
void Place(const Picture& picture, FlagCell at, SDL_Surface* atlas) {
  constexpr int b = FlagAtlasLayout::kBorder;
  for (int y = -b; y < picture.height + b; ++y) {
    auto* row = static_cast<Uint8*>(atlas->pixels) + (at.y + y) * atlas->pitch;
    for (int x = -b; x < picture.width + b; ++x) {
      const Pixel& p = picture.at(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
      Uint8* out = row + (at.x + x) * 4;
      const float k = p.a > 0 ? 1.0f / p.a : 0.0f;
      out[0] = Byte(p.r * k), out[1] = Byte(p.g * k), out[2] = Byte(p.b * k), out[3] = Byte(p.a);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::strcmp(argv[1], "--out") != 0) {
    std::fprintf(stderr, "usage: flag_pack --out FILE.png\n");
    return 2;
  }
  const FlagAtlasLayout layout = FlagsLayout();
  SDL_Surface* atlas = SDL_CreateRGBSurfaceWithFormat(0, layout.width(), layout.height(), 32, SDL_PIXELFORMAT_RGBA32);
  if (!atlas) return 1;
  SDL_FillRect(atlas, nullptr, 0);
  const std::vector<std::string>& sprites = FlagSprites();
  int missing = 0;
  for (size_t i = 0; i < sprites.size(); ++i) {
    Picture picture;
    const std::string file = FlagPictureFile(sprites[i]);
    if (!Load(file, picture)) {
      std::fprintf(stderr, "flag_pack: cannot read %s: %s\n", file.c_str(), IMG_GetError());
      ++missing;
      continue;
    }
    Picture small = Scaled(Cropped(picture), FlagAtlasLayout::kPictureWidth, FlagAtlasLayout::kPictureHeight);
    Place(small, layout.Picture(static_cast<int>(i)), atlas);
  }
  const std::filesystem::path out(argv[2]);
  std::filesystem::create_directories(out.parent_path());
  const bool saved = IMG_SavePNG(atlas, out.string().c_str()) == 0;
  SDL_FreeSurface(atlas);
  if (!saved) {
    std::fprintf(stderr, "flag_pack: cannot write %s\n", out.string().c_str());
    return 1;
  }
  // A picture that could not be read leaves its cell empty; the rest still show.
  if (missing > 0) std::fprintf(stderr, "flag_pack: %d pictures left out\n", missing);
  return 0;
}
