#include "app/flags_atlas.h"

#include "platform/ui/ui_atlas.h"

const std::vector<std::string>& FlagSprites() {
  static const std::vector<std::string> kSprites = {"_u", "us", "gb", "de", "fr", "es", "it", "ru", "ua", "pl",
                                                    "cn", "jp", "br", "pt", "nl", "se", "no", "fi", "tr", "in",
                                                    "ca", "au", "ar", "mx", "kr", "cz", "hu", "ro", "gr", "il"};
  return kSprites;
}

void RegisterFlagsAtlas() { platform::UIAtlas::Register(kFlagsAtlas, FlagSprites()); }
