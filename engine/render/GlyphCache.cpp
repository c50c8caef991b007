/*
 * Turns UTF-8 text into positioned quads over one shared glyph atlas. Layout walks the text line
 * by line and asks Get for each glyph; on a miss, FaceFor picks a face from the regular or bold
 * chain, and Render rasterizes it, trims it to its ink and stores that in the atlas. Regions
 * already handed out refer to the atlas as it stands, so when it has no room Render only sets
 * resetPending, and the next BeginFrame does the clearing. SetLanguage replaces the chains and
 * drops what was derived from them.
 */
#include "engine/render/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {

// The font is opened on first use by Sized and closed by Impl's destructor or SetLanguage; Face
// itself does not close it. A size of 0 means not opened yet.
struct Face {
  FontFace file;
  TTF_Font* font = nullptr;
  int size = 0;
  bool failed = false;
};

struct Glyph {
  bool drawn = false;  // has ink in the atlas
  AtlasRegion region;
  float x = 0, y = 0;  // the ink's top-left from the pen on the baseline, y down
  float width = 0, height = 0;
  float advance = 0;
  bool colored = false;
};

struct LineMetrics {
  float ascent = 0;
  float lineSkip = 0;
};

// Bit 0 is the weight, bits 1 to 23 the size and the character starts at bit 24, so the parts
// cannot overlap: 'A' (65) at size 32 in bold gives (65 << 24) | 64 | 1.
std::uint64_t Key(char32_t c, int size, bool bold) {
  return (static_cast<std::uint64_t>(c) << 24) | (static_cast<std::uint64_t>(size & 0x7FFFFF) << 1) | (bold ? 1u : 0u);
}

}  // namespace

struct GlyphCache::Impl {
  std::vector<Face> chains[2];
  TextureAtlas atlas;
  std::unordered_map<std::uint64_t, Glyph> glyphs;
  std::string language = "zh";
  std::unordered_map<std::uint64_t, int> faceOf;  // (character, bold) -> face, -1 for none
  std::unordered_map<std::uint64_t, LineMetrics> lines;
  std::set<char32_t> reportedMissing;
  std::size_t missing = 0, rendered = 0, nextName = 0;
  bool resetPending = false;
  bool ttf = false;

  explicit Impl(int atlasSize) : atlas(atlasSize, atlasSize) {}

  ~Impl() {
    // Fonts must be closed before TTF_Quit shuts the library down.
    for (auto& chain : chains)
      for (auto& f : chain)
        if (f.font) TTF_CloseFont(f.font);
    if (ttf) TTF_Quit();
  }

  TTF_Font* Sized(Face& f, int size) {
    if (f.failed) return nullptr;
    if (!f.font) {
      f.font = TTF_OpenFontIndex(f.file.path.c_str(), size, f.file.index);
      if (!f.font) {
        Log::Warning("cannot open the font ", f.file.path, " (", TTF_GetError(), ")");
        // Remembered so that a broken file is warned about once and not tried again for each
        // glyph.
        f.failed = true;
        return nullptr;
      }
      f.size = size;
    } else if (f.size != size) {
      TTF_SetFontSize(f.font, size);
      f.size = size;
    }
    return f.font;
  }

  int FaceFor(char32_t c, bool bold) {
    const std::uint64_t key = (static_cast<std::uint64_t>(c) << 1) | (bold ? 1u : 0u);
    if (auto it = faceOf.find(key); it != faceOf.end()) return it->second;
    auto& chain = chains[bold ? 1 : 0];
    int found = -1;
    for (std::size_t i = 0; i < chain.size() && found < 0; ++i) {
      Face& f = chain[i];
      // Only coverage matters here, so an open face keeps the size it has; 16 just serves to open
      // one that has none yet.
      TTF_Font* font = Sized(f, f.size > 0 ? f.size : 16);
      if (font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c))) found = static_cast<int>(i);
    }
    // A miss is stored as -1 too, which spares a second walk of the whole chain.
    faceOf.emplace(key, found);
    return found;
  }

  LineMetrics Metrics(int size, bool bold) {
    const std::uint64_t key = Key(0, size, bold);
    if (auto it = lines.find(key); it != lines.end()) return it->second;
    // Stands in when no face of the chain opens: size 50 gives an ascent of 40 and a line skip of
    // 60.
    LineMetrics m{static_cast<float>(size) * 0.8f, static_cast<float>(size) * 1.2f};
    // The first face that opens sets the metrics for the whole line, even for characters taken
    // from later faces, so mixed scripts share one baseline and spacing.
    for (Face& f : chains[bold ? 1 : 0])
      if (TTF_Font* font = Sized(f, size)) {
        m = {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(TTF_FontLineSkip(font))};
        break;
      }
    lines.emplace(key, m);
    return m;
  }

  const Glyph* Get(char32_t c, int size, bool bold) {
    const std::uint64_t key = Key(c, size, bold);
    if (auto it = glyphs.find(key); it != glyphs.end()) return &it->second;
    const int faceIndex = FaceFor(c, bold);
    if (faceIndex < 0) {
      // Counted when the blank glyph is cached, so one character adds to the count for each size
      // and weight and again after the cache is cleared; the warning below comes once per
      // character.
      ++missing;
      if (reportedMissing.insert(c).second) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        Log::Warning("no font has the character ", code);
      }
      return &glyphs.emplace(key, Glyph{}).first->second;
    }
    Face& face = chains[bold ? 1 : 0][static_cast<std::size_t>(faceIndex)];
    auto glyph = Render(face, c, size);
    // Nothing is cached in this case, so a later call tries the character again. Callers must
    // accept null.
    if (!glyph) return nullptr;  // the atlas is full: drawn again after it starts over
    // References into an unordered_map survive later insertions, so made stays valid while
    // RenderFigures adds more glyphs.
    const Glyph* made = &glyphs.emplace(key, *glyph).first->second;
    if (IsFigure(c)) RenderFigures(size, bold);
    return made;
  }

  // Counters, prices and timers change their figures all the time, often while scaling
  // through sizes: a size's figures are drawn together, the first time one of them is
  // needed, so a changing number costs no new glyph (nor an allocation) later.
  static bool IsFigure(char32_t c) { return kFigures.find(static_cast<char>(c)) != std::string_view::npos && c < 128; }
  void RenderFigures(int size, bool bold) {
    for (const char f : kFigures) {
      const auto c = static_cast<char32_t>(f);
      const std::uint64_t key = Key(c, size, bold);
      // Covers the figure Get has just added as well, which would otherwise take a second place in
      // the atlas.
      if (glyphs.count(key) != 0) continue;
      const int faceIndex = FaceFor(c, bold);
      if (faceIndex < 0) continue;
      auto glyph = Render(chains[bold ? 1 : 0][static_cast<std::size_t>(faceIndex)], c, size);
      if (!glyph) return;  // the atlas is full
      glyphs.emplace(key, *glyph);
    }
  }
  static constexpr std::string_view kFigures = "0123456789.,:+-%";

  // An empty optional means only that the atlas had no room. A glyph without ink, or one whose
  // font fails, comes back with drawn false and is cached like the rest.
  std::optional<Glyph> Render(Face& face, char32_t c, int size) {
    TTF_Font* font = Sized(face, size);
    if (!font) return Glyph{};
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance);
    const float ascent = static_cast<float>(TTF_FontAscent(font));
    // Bitmap faces (emoji) come at their one size; scale them to the text.
    const float fontHeight = static_cast<float>(TTF_FontHeight(font));
    // At size 40 an emoji face 136 pixels high gets 40 * 1.15 / 136, about 0.338; the other faces
    // were already opened at the wanted size and keep 1.
    const float scale = face.file.emoji && fontHeight > 0 ? static_cast<float>(size) * 1.15f / fontHeight : 1.0f;
    Glyph g;
    g.advance = static_cast<float>(advance) * scale;
    g.colored = face.file.emoji;
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
    if (!surface) return g;  // a space, or nothing to draw
    // RGBA32 puts the bytes in the order R, G, B, A on every platform, so alpha is byte 3 of a
    // pixel and a row can be read as Rgba below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return g;
    // The bounds start inside out; x1 is still -1 after the scan if no pixel has any alpha.
    int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
    for (int y = 0; y < rgba->h; ++y) {
      const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
      for (int x = 0; x < rgba->w; ++x)
        if (row[x * 4 + 3] != 0) {
          x0 = std::min(x0, x);
          x1 = std::max(x1, x);
          y0 = std::min(y0, y);
          y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) {
      SDL_FreeSurface(rgba);
      return g;
    }
    Image ink(x1 - x0 + 1, y1 - y0 + 1);
    for (int y = y0; y <= y1; ++y) {
      // Rows are stepped by pitch in bytes, since a surface may pad them beyond width * 4.
      const auto* row = static_cast<const Rgba*>(static_cast<const void*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch));
      std::copy(row + x0, row + x1 + 1, ink.row(y - y0));
    }
    SDL_FreeSurface(rgba);
    // With the scale of 0.338 above, ink 128 pixels wide becomes 43. The lower limit of 1 keeps
    // tiny ink from rounding away to nothing.
    if (scale < 0.95f) {
      ink = ink.Shrunk(std::max(1, static_cast<int>(std::lround(static_cast<float>(ink.width()) * scale))),
                   std::max(1, static_cast<int>(std::lround(static_cast<float>(ink.height()) * scale))));
    }
    // The counter is not restarted when the atlas is cleared, so no name is used twice.
    const auto region = atlas.Add("g" + std::to_string(nextName++), ink);
    if (!region) {
      resetPending = true;
      return std::nullopt;
    }
    ++rendered;
    g.drawn = true;
    g.region = *region;
    // A negative minx means the surface begins left of the pen, so it is added to the trimmed
    // columns; a positive one is already part of x0.
    g.x = (static_cast<float>(std::min(0, minx)) + static_cast<float>(x0)) * scale;
    // Surface rows count down from the ascent line: ink starting at row 8 under an ascent of 30
    // lies at -22, above the baseline.
    g.y = (static_cast<float>(y0) - ascent) * scale;
    g.width = static_cast<float>(ink.width());
    g.height = static_cast<float>(ink.height());
    return g;
  }
};

GlyphCache::GlyphCache(std::vector<FontFace> regular, std::vector<FontFace> bold, int atlasSize)
    : _impl(std::make_unique<Impl>(atlasSize)) {
  if (TTF_Init() != 0) {
    Log::Error("the font library failed to start (", TTF_GetError(), "); no text is drawn");
    return;
  }
  // Lets the destructor call TTF_Quit only after a successful TTF_Init.
  _impl->ttf = true;
  if (regular.empty()) regular = FontChain::Default();
  if (bold.empty()) bold = FontChain::Default("zh", true);
  for (const auto& f : FontChain::Existing(regular)) _impl->chains[0].push_back({f});
  for (const auto& f : FontChain::Existing(bold)) _impl->chains[1].push_back({f});
  if (_impl->chains[0].empty())
    Log::Error("no font file found (install fonts-noto-core, fonts-noto-cjk, fonts-dejavu-core); no text is drawn");
  // Without a bold file the regular ones serve for bold, as separate Face entries with their own
  // open font and size.
  if (_impl->chains[1].empty())
    for (const Face& f : _impl->chains[0]) _impl->chains[1].push_back({f.file});
}

GlyphCache::~GlyphCache() = default;

// Tells that a font file was found, not that it opens; opening waits for Sized.
bool GlyphCache::ready() const { return _impl->ttf && !_impl->chains[0].empty(); }
const std::string& GlyphCache::language() const { return _impl->language; }

// Both chains are rebuilt from the defaults for the language, so faces given to the constructor
// are dropped. The name is stored even when the font library did not start.
void GlyphCache::SetLanguage(std::string_view language) {
  _impl->language = language;
  if (!_impl->ttf) return;
  for (int bold = 0; bold < 2; ++bold) {
    auto& chain = _impl->chains[bold];
    for (auto& f : chain)
      if (f.font) TTF_CloseFont(f.font);
    chain.clear();
    for (const auto& f : FontChain::Existing(FontChain::Default(language, bold == 1))) chain.push_back({f});
  }
  // faceOf holds indices into the old chains, and the glyphs and metrics came from their fonts, so
  // they all go together.
  _impl->faceOf.clear();
  _impl->glyphs.clear();
  _impl->lines.clear();
  _impl->atlas.Clear();
}

// faceOf and lines are kept, as neither refers to the atlas. Glyphs placed before this call hold
// regions of the old contents.
void GlyphCache::BeginFrame() {
  if (!_impl->resetPending) return;
  Log::Debug("the glyph atlas is full; it starts over");
  _impl->atlas.Clear();
  _impl->glyphs.clear();
  _impl->resetPending = false;
}

namespace {

// The fonts put a tone mark at the height of an upper vowel, so after one it would hide in it.
bool IsThaiUpperVowel(char32_t c) { return c == U'\u0E31' || (c >= U'\u0E34' && c <= U'\u0E37') || c == U'\u0E47'; }
// The range ends one past the four tone marks, at U+0E4C (thanthakhat), which also sits above its
// letter.
bool IsThaiToneMark(char32_t c) { return c >= U'\u0E48' && c <= U'\u0E4C'; }

}  // namespace

void GlyphCache::Layout(std::string_view text, int pixelSize, bool bold, TextAlignment alignment,
                        std::vector<PlacedGlyph>& out) {
  if (!ready() || pixelSize <= 0) return;
  const LineMetrics metrics = _impl->Metrics(pixelSize, bold);
  // Straight from the UTF-8 bytes, line by line ('\n' is never inside a longer sequence):
  // a text drawn every frame builds no list of its own.
  int lines = 1;
  for (const char c : text) lines += c == '\n' ? 1 : 0;
  const float anchor = alignment == TextAlignment::Left ? 0.0f : alignment == TextAlignment::Center ? 0.5f : 1.0f;
  // The block is centred on y = 0: three lines with a skip of 20 start at -30.
  const float top = -metrics.lineSkip * static_cast<float>(lines) / 2;
  std::size_t begin = 0;
  for (int line = 0; line < lines; ++line) {
    // The last line has no newline, so find gives npos and the minimum turns it into the end of
    // the text.
    const std::size_t end = std::min(text.find('\n', begin), text.size());
    const std::string_view part = text.substr(begin, end - begin);
    begin = end + 1;
    // The line's width has to be known before the first glyph is placed, hence two passes over the
    // same characters.
    float width = 0;
    for (std::size_t pos = 0; pos < part.size();) {
      const char32_t c = Utf8::Next(part, pos);
      if (c == U'\r') continue;
      if (const Glyph* g = _impl->Get(c, pixelSize, bold)) width += g->advance;
    }
    const float baseline = top + metrics.lineSkip * static_cast<float>(line) + metrics.ascent;
    float pen = -anchor * width;
    const Glyph* above = nullptr;  // the Thai upper vowel just drawn, which a tone mark goes over
    for (std::size_t pos = 0; pos < part.size();) {
      const char32_t c = Utf8::Next(part, pos);
      if (c == U'\r') continue;
      const Glyph* g = _impl->Get(c, pixelSize, bold);
      if (!g) continue;
      float lift = 0;
      // Lifts the mark until its bottom clears the vowel's top by 6% of the size: at size 50, a
      // bottom at -30 over a top at -38 gives 8 + 3 = 11 pixels.
      if (above && IsThaiToneMark(c) && g->drawn)
        lift = std::max(0.0f, g->y + g->height - above->y + static_cast<float>(pixelSize) * 0.06f);
      above = IsThaiUpperVowel(c) && g->drawn ? g : nullptr;
      if (g->drawn) out.push_back({pen + g->x, baseline + g->y - lift, g->width, g->height, g->region, g->colored});
      pen += g->advance;
    }
  }
}

// Goes through Get, so measuring also renders glyphs into the atlas and can fill it. Empty text
// still has the height of one line.
Vec2 GlyphCache::Measure(std::string_view text, int pixelSize, bool bold) {
  if (!ready()) return {};
  std::vector<PlacedGlyph> ignored;
  float widest = 0, line = 0;
  int count = 1;
  for (char32_t c : Utf8::Decode(text)) {
    if (c == U'\n') {
      widest = std::max(widest, line);
      line = 0;
      ++count;
      continue;
    }
    if (const Glyph* g = _impl->Get(c, pixelSize, bold)) line += g->advance;
  }
  // The last line has no newline to close it, so it is compared here.
  widest = std::max(widest, line);
  return {widest, _impl->Metrics(pixelSize, bold).lineSkip * static_cast<float>(count)};
}

const Image& GlyphCache::image() const { return _impl->atlas.image(); }
std::uint64_t GlyphCache::version() const { return _impl->atlas.version(); }
bool GlyphCache::overflowed() const { return _impl->resetPending; }
std::size_t GlyphCache::missingCount() const { return _impl->missing; }
std::size_t GlyphCache::renderedCount() const { return _impl->rendered; }
std::u32string GlyphCache::missingCharacters() const {
  return std::u32string(_impl->reportedMissing.begin(), _impl->reportedMissing.end());
}

}  // namespace engine
