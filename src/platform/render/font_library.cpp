/*
 * Finds a file for each family of a fixed fallback list and hands out opened fonts from those
 * files. The constructor asks fontconfig once and keeps only the families found, in order. FontFor
 * then walks that list for a code point, opening fonts on demand through Open, which caches them
 * by file index and pixel size until the destructor closes them.
 */
#include "platform/render/font_library.h"

#include <fontconfig/fontconfig.h>

#include "platform/core/log.h"

namespace platform {
namespace {

// In fallback order: the first covers the Latin and Cyrillic strings and the
// chess glyphs, the second the Chinese ones, the last the icons.
const char* const kFamilies[] = {"DejaVu Sans", "WenQuanYi Micro Hei", "Material Icons"};

}  // namespace

std::string FindFontFile(const std::string& family) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  if (!pattern) return "";
  // FcFontMatch needs a pattern that has been through both substitutions, so these two calls come
  // first.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string file;
  FcChar8* matched_family = nullptr;
  FcChar8* path = nullptr;
  // fontconfig always answers with some font; only the asked family counts.
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &matched_family) == FcResultMatch &&
      FcStrCmpIgnoreCase(matched_family, reinterpret_cast<const FcChar8*>(family.c_str())) == 0 &&
      FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    // The path belongs to match, so it is copied before match is destroyed.
    file = reinterpret_cast<const char*>(path);
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return file;
}

FontLibrary::FontLibrary() {
  for (const char* family : kFamilies) {
    std::string file = FindFontFile(family);
    if (file.empty()) {
      Log::Warning(std::string("Font not found: ") + family);
    } else {
      // A family not found leaves no gap: if the first is missing, index 0, and so Primary, is the
      // second.
      files_.push_back(file);
    }
  }
}

FontLibrary::~FontLibrary() {
  for (auto& [key, font] : open_) TTF_CloseFont(font);
}

TTF_Font* FontLibrary::Open(size_t index, int pixel_size) {
  auto key = std::make_pair(index, pixel_size);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(files_[index].c_str(), pixel_size);
  if (!font) Log::Error("Font " + files_[index] + " does not open: " + TTF_GetError());
  // A failed open is stored as null too, so it is logged once per file and size and not tried
  // again.
  open_[key] = font;
  return font;
}

TTF_Font* FontLibrary::Primary(int pixel_size) {
  return files_.empty() ? nullptr : Open(0, pixel_size);
}

TTF_Font* FontLibrary::FontFor(char32_t code_point, int pixel_size) {
  for (size_t i = 0; i < files_.size(); ++i) {
    TTF_Font* font = Open(i, pixel_size);
    if (font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(code_point))) return font;
  }
  // No font has the code point, so the first one stands in; this is null when no file was found or
  // the first does not open.
  return Primary(pixel_size);
}

}  // namespace platform
