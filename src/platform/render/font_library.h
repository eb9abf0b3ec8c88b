#pragma once
// The fonts text is drawn with: DejaVu Sans for Latin, Cyrillic and the chess
// glyphs, a CJK font for Chinese, and the Material Icons font for the
// interface's icons (its glyphs lie in the private-use area, which the other two
// leave empty), found through fontconfig. Each code point is drawn with the
// first font that has it, so every language of the string table and every icon
// shows. Fonts are opened once per pixel size.
#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class FontLibrary {
 public:
  // Finds the font files; a family fontconfig does not know is left out (logged).
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  bool empty() const { return files_.empty(); }
  // The font of the fallback chain that has the code point (the first one when
  // none has it), at a pixel size; null when no font file is known.
  TTF_Font* FontFor(char32_t code_point, int pixel_size);
  // The first font of the chain at a pixel size.
  TTF_Font* Primary(int pixel_size);

 private:
  TTF_Font* Open(size_t index, int pixel_size);

  std::vector<std::string> files_;
  std::map<std::pair<size_t, int>, TTF_Font*> open_;
};

// The file fontconfig picks for a family name, or "" when it has no such family.
std::string FindFontFile(const std::string& family);

}  // namespace platform
