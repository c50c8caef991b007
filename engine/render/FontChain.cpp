/*
 * Builds an ordered list of font files for a language and weight, and filters such a list down to
 * the files present. Default only composes paths and never looks at the disk; Existing does that
 * and keeps the order.
 */
#include "engine/render/FontChain.h"

#include <filesystem>

namespace engine {
namespace {
constexpr const char* kNoto = "/usr/share/fonts/truetype/noto/";
constexpr const char* kCjkRegular = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kCjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
// Faces of the CJK collection: JP, KR, SC, TC, HK.
constexpr int kJapanese = 0, kKorean = 1, kSimplified = 2, kTraditional = 3;
}  // namespace

std::vector<FontFace> FontChain::Default(std::string_view language, bool bold) {
  const std::string weight = bold ? "Bold" : "Regular";
  std::vector<FontFace> chain = {
      {std::string(kNoto) + "NotoSans-" + weight + ".ttf", 0, false},
      {std::string(kNoto) + "NotoSansThai-" + weight + ".ttf", 0, false},
  };
  std::vector<int> cjk = {kSimplified, kTraditional, kJapanese, kKorean};
  // Any other language name, "en" included, puts the Simplified Chinese face first.
  const int first = language == "zht" ? kTraditional : language == "jp" ? kJapanese : language == "kr" ? kKorean : kSimplified;
  // Moves the chosen face to the front and leaves the rest in order: for "jp", 2, 3, 0, 1 becomes
  // 0, 2, 3, 1.
  std::erase(cjk, first);
  cjk.insert(cjk.begin(), first);
  // The four entries share one collection file and differ only in face index.
  for (int face : cjk) chain.push_back({bold ? kCjkBold : kCjkRegular, face, false});
  chain.push_back({std::string(kNoto) + "NotoColorEmoji.ttf", 0, true});
  chain.push_back({std::string("/usr/share/fonts/truetype/dejavu/DejaVuSans") + (bold ? "-Bold" : "") + ".ttf", 0, false});
  return chain;
}

std::vector<FontFace> FontChain::Existing(const std::vector<FontFace>& faces) {
  std::vector<FontFace> found;
  // With an error code passed in, a path that cannot be checked counts as absent instead of
  // throwing.
  std::error_code ignored;
  for (const auto& f : faces)
    if (std::filesystem::is_regular_file(f.path, ignored)) found.push_back(f);
  return found;
}

}  // namespace engine
