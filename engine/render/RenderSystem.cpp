/*
 * Turns the object tree into a flat, sorted list of draw items, then cuts them into quads and
 * triangles in screen pixels with y down. Scope state (projection, alpha, clip) travels by value
 * down the tree and is copied into each item, so the emitting half doesn't look at the tree's
 * scopes again. Items hold raw component pointers and indices into _projections, both meant for
 * the build that made them. The working lists are members shared by the recursive walk, so one
 * build has to end before another starts.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadClip.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TextureAtlas.h"

namespace engine {
namespace {

// A text wanted at 400 pixels is laid out at 160, and AddText then multiplies its glyph boxes by
// 400 / 160 = 2.5.
constexpr float kMaxGlyphPixels = 160;

// Huge texts are laid out at a size the glyph atlas holds and drawn enlarged.
int PixelSize(float wanted) { return static_cast<int>(std::lround(std::min(wanted, kMaxGlyphPixels))); }

// FNV-1a over the text, then the numbers that decide which glyphs a text needs.
std::uint64_t Fingerprint(std::string_view text, std::initializer_list<std::uint64_t> more) {
  std::uint64_t h = 14695981039346656037ull;
  // The text goes in byte by byte but each number as one whole 64-bit word, so a result compares
  // only with other results of this function.
  auto mix = [&h](std::uint64_t byte) {
    h ^= byte;
    h *= 1099511628211ull;
  };
  // Where char is signed, a UTF-8 byte above 127 would otherwise widen to a number with all its
  // high bits set.
  for (const char c : text) mix(static_cast<unsigned char>(c));
  for (const std::uint64_t n : more) mix(n);
  return h | 1;  // never 0, the note of a text made ready at no size
}

Rgba Tint(Color c) { return Rgba::From(c); }

// Tests the bounding box, so a rotated shape near a corner may be kept though it misses the
// screen. Touching counts as on screen: with a width of 540, a shape starting at x = 540 stays.
template <std::size_t N>
bool OffScreen(const DrawVertex (&q)[N], int width, int height) {
  float minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
  for (const auto& v : q) {
    minX = std::min(minX, v.x);
    maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y);
    maxY = std::max(maxY, v.y);
  }
  return maxX < 0 || maxY < 0 || minX > static_cast<float>(width) || minY > static_cast<float>(height);
}

}  // namespace

// The handler captures this, so the system has to keep its address; the deleted copy operations
// rule out moves as well.
RenderSystem::RenderSystem(World& world, Renderer& renderer) : _world(&world), _renderer(&renderer) {
  _phase = world.AddPhaseHandler(FramePhase::Render, [this] { RenderPhase(); });
}

RenderSystem::~RenderSystem() = default;

// When the backend declines, nothing is built: drawn turns false while the other counters and
// lastFrame() keep the values of the last build. CanDraw is asked once per phase, because
// SdlRenderer counts the calls it gets without focus.
void RenderSystem::RenderPhase() {
  _stats.drawn = false;
  if (!_renderer->CanDraw()) return;
  DrawNow();
}

void RenderSystem::DrawNow() {
  BuildFrame(_frame);
  // Letters that found the glyph atlas full of earlier frames' glyphs were left out: it
  // starts over and the frame is built again, so that no frame (a screenshot is one) lacks them.
  if (_text && _text->leftOut()) BuildFrame(_frame);
  // The frame is rebuilt at most once; what the second build gives is drawn as it is.
  _renderer->Draw(_frame);
  _stats.drawn = true;
}

// Context comes by value, so what this object's scopes change reaches its children but not its
// siblings. activeSelf is enough, since the walk never descends into an inactive parent.
void RenderSystem::Collect(const GameObject& object, Context context) {
  if (!object.activeSelf() || object.IsDestroying()) return;
  // One pass: drawings wait in _pending until the object's scopes are known.
  const std::size_t first = _pending.size();
  for (const auto& component : object.components()) {
    if (const auto* drawable = component->As<Drawable>()) {
      if (drawable->visible()) _pending.push_back(drawable);
    }
    // One component may be both a drawing and a scope, so both questions are put to it.
    auto* scope = component->As<IDrawScope>();
    // Leaves out the whole subtree, including drawings this object has already queued. They are
    // taken back off _pending here because BuildFrame does not clear that list.
    if (scope && !component->enabled() && scope->hidesWhenSwitchedOff()) {
      _pending.resize(first);
      return;
    }
    if (scope && component->isActiveAndEnabled()) {
      scope->EnterDrawScope(context.scope);
      // The flag is lowered once handled; otherwise the next scope below would register the same
      // projection again. An index is kept because a pointer would not survive the growth of
      // _projections.
      if (context.scope.projectionChanged) {
        context.scope.projectionChanged = false;
        context.projection = _projections.size();
        _projections.push_back(context.scope.projection);
      }
    }
  }
  const float alpha = context.scope.alpha;
  if (alpha > 0) {
    // Worked out after the component loop, when the projection that the clip is mapped through is
    // final.
    const Rect clip = context.scope.clipped ? ScreenClip(context) : Rect{};
    for (std::size_t i = first; i < _pending.size(); ++i) {
      const Drawable* d = _pending[i];
      if (d->onCanvasOnly() && !context.scope.overlay) continue;
      // _items.size() is the item's place in the walk, parents before children, and serves as the
      // last sort key.
      _items.push_back({context.scope.overlay, context.scope.rank, d->sortingLayerID(), d->sortingOrder(), _items.size(), d,
                        context.projection, alpha, context.scope.clipped, clip, context.scope.beyond});
    }
  }
  // Shortened before the recursion, so children queue from the same start and the list stays as
  // small as one object's drawings.
  _pending.resize(first);
  // Zero alpha ends the walk here: a scope further down cannot make its own subtree visible again.
  if (alpha <= 0) return;
  for (std::size_t i = 0; i < object.childCount(); ++i) Collect(*object.GetChild(i), context);
}

// Maps the scope's clip through the current projection and flips y, which swaps top and bottom: on
// a screen 960 high, y values 100 and 300 become 860 and 660.
Rect RenderSystem::ScreenClip(const Context& context) const {
  const OrthoProjection& projection = _projections[context.projection];
  const Rect& c = context.scope.clip;
  const Vec2 a = projection.WorldToScreen(c.min()), b = projection.WorldToScreen(c.max());
  const float height = static_cast<float>(Screen::height());
  return Rect::FromCorners({a.x, height - a.y}, {b.x, height - b.y});
}

// Drawings beyond the viewport are few (a side panel's), so they are not culled.
void RenderSystem::Emit(DrawFrame& frame, int texture, DrawVertex (&quad)[4], bool opaque, const Item& item) {
  // The cheap box test comes before clipping. QuadClip::Apply works on the caller's quad in place,
  // hence the non-const parameter.
  if (!item.beyond && OffScreen(quad, frame.width, frame.height)) return;
  if (item.clipped && !QuadClip::Apply(quad, item.clip)) return;
  frame.AddQuad(texture, quad, opaque, item.beyond);
}

void RenderSystem::EmitTriangle(DrawFrame& frame, int texture, const DrawVertex (&triangle)[3], const Item& item) {
  if (!item.beyond && OffScreen(triangle, frame.width, frame.height)) return;
  if (!item.clipped) {
    frame.AddTriangle(texture, triangle, item.beyond);
    return;
  }
  // Clipping may add corners, so the triangle is copied into a larger buffer and the result is
  // split into a fan: 5 corners give (0,1,2), (0,2,3) and (0,3,4), fewer than 3 give nothing.
  DrawVertex polygon[QuadClip::kMaxCorners] = {triangle[0], triangle[1], triangle[2]};
  const int count = QuadClip::ApplyToPolygon(polygon, 3, item.clip);
  for (int k = 1; k + 1 < count; ++k) frame.AddTriangle(texture, {polygon[0], polygon[k], polygon[k + 1]}, item.beyond);
}

void RenderSystem::BuildFrame(DrawFrame& frame) {
  // The source is asked as long as _art is null, so one that returned null is asked again at the
  // next build, and an atlas given through SetArt takes precedence.
  if (!_art && _artSource) _art = _artSource();
  frame.Clear();
  frame.width = Screen::width();
  frame.height = Screen::height();
  const Camera* camera = Camera::Main(*_world);
  frame.clear = Tint(camera ? camera->backgroundColor() : Color{0.12f, 0.1f, 0.1f, 1});
  frame.sideWall = camera ? Tint(camera->sideWall()) : Rgba{0, 0, 0, 0};
  frame.sideTrim = camera ? Tint(camera->sideTrim()) : Rgba{0, 0, 0, 0};
  // Both slots are made anew each time; without an atlas or a font system the slot in question
  // keeps its default entry.
  frame.textures.assign(2, {});
  if (_text) _text->BeginFrame();
  if (_art) frame.textures[DrawFrame::kArt] = {&_art->image(), _art->version()};
  if (_text) frame.textures[DrawFrame::kGlyphs] = {&_text->image(), _text->version()};
  // Index 0 is what a default Context points to, so objects under no canvas use the main camera's
  // projection. The assignment also drops the projections of the previous build.
  _projections.assign(1, Camera::MainProjection(*_world));

  _items.clear();
  // The active scene is walked first, so on equal keys the persistent scene's drawings come later
  // and lie on top.
  for (Scene* scene : {&_world->activeScene(), &_world->persistentScene()})
    for (std::size_t i = 0; i < scene->rootCount(); ++i) Collect(*scene->GetRoot(i), {});
  // The collection order breaks ties, so a plain sort keeps equals in place without the
  // buffer a stable sort would allocate every frame.
  std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
    // World items come before overlays, and later items paint over earlier ones. With equal
    // layers, order 2 is drawn before order 5. No two items share a sequence, so the order is
    // total.
    if (a.overlay != b.overlay) return !a.overlay;
    if (a.rank != b.rank) return a.rank < b.rank;
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });
  for (const Item& item : _items) {
    if (const auto* sprite = item.drawable->As<SpriteRenderer>()) {
      AddSprite(*sprite, item, frame);
    } else if (const auto* text = item.drawable->As<TextRenderer>()) {
      AddText(*text, item, frame);
    }
  }
  // The glyph atlas may have grown while the texts were laid out.
  if (_text) frame.textures[DrawFrame::kGlyphs] = {&_text->image(), _text->version()};
  // Counts the collected items, including those that were then culled, clipped away or had no
  // picture.
  _stats.drawables = _items.size();
  _stats.quads = frame.quadCount();
  _stats.triangles = frame.triangleCount();
  _stats.drawCalls = frame.batches.size();
}

void RenderSystem::AddSprite(const SpriteRenderer& sprite, const Item& item, DrawFrame& frame) {
  const OrthoProjection& projection = _projections[item.projection];
  if (!sprite.sprite().valid() || !_art) return;
  const AtlasRegion* region = _art->Find(sprite.sprite().name);
  if (!region) {
    // insert reports true for a new name only, so a missing picture is logged once per system and
    // not at each frame.
    if (_missing.insert(sprite.sprite().name).second)
      Log::Warning("no picture named \"", sprite.sprite().name, "\" (on \"", sprite.gameObject().name(), "\")");
    return;
  }
  const float height = static_cast<float>(frame.height);
  const Transform& t = sprite.transform();
  // Local point to world, then to screen with y up, then flipped to the frame's y down.
  auto screen = [&](float x, float y) {
    const Vec2 s = projection.WorldToScreen(t.TransformPoint({x, y, 0}).xy());
    return Vec2{s.x, height - s.y};
  };
  const float aw = static_cast<float>(_art->image().width()), ah = static_cast<float>(_art->image().height());
  // Texture coordinates are shares of the atlas: a region at x = 64, 32 wide, in an atlas of 256
  // runs from 0.25 to 0.375.
  float u0 = static_cast<float>(region->x) / aw, u1 = static_cast<float>(region->x + region->width) / aw;
  float v0 = static_cast<float>(region->y) / ah, v1 = static_cast<float>(region->y + region->height) / ah;
  // Flipping swaps texture coordinates and leaves the corners alone, so the picture mirrors within
  // its own box whatever the pivot.
  if (sprite.flipX()) std::swap(u0, u1);
  if (sprite.flipY()) std::swap(v0, v1);
  const Rgba tint = Tint(sprite.color().WithAlpha(sprite.color().a * item.alpha));
  // Any tint but full white makes the quad count as not opaque, even a coloured one with full
  // alpha.
  const bool opaque = region->opaque && tint == Rgba{255, 255, 255, 255};
  const Vec2 size = sprite.size(), pivot = sprite.pivot();
  // The transform's origin lies at the pivot: with size 2 and pivot 0.5 the box runs from -1 to 1.
  const float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
  // A radial fill takes precedence over slicing, as this branch returns before the grid is set up.
  if (const auto& radial = sprite.radialFill()) {
    // The swept fan of the whole picture, texture coordinates following its corners.
    const RadialFill::Fan fan = radial->Shape();
    // p has y up while v grows downwards in the atlas, so p.y = 0 takes v1, the region's lower
    // edge, and p.y = 1 takes v0.
    auto corner = [&](Vec2 p) {
      const Vec2 s = screen(left + p.x * size.x, bottom + p.y * size.y);
      return DrawVertex{s.x, s.y, u0 + (u1 - u0) * p.x, v1 + (v0 - v1) * p.y, tint};
    };
    const DrawVertex centre = corner(fan.points[0]);
    for (int k = 1; k + 1 < fan.count; ++k)
      EmitTriangle(frame, DrawFrame::kArt, {centre, corner(fan.points[k]), corner(fan.points[k + 1])}, item);
    return;
  }
  // Local x and y of the grid lines (bottom to top) and their texture coordinates.
  float xs[4] = {left, left, left + size.x, left + size.x}, ys[4] = {bottom, bottom, bottom + size.y, bottom + size.y};
  float us[4] = {u0, u0, u1, u1}, vs[4] = {v1, v1, v0, v0};
  int cells = 1;
  if (sprite.sliced()) {
    const float f = sprite.sliceTextureBorder();
    // Each border is held to half the size so that the grid lines don't cross: a border of 0.4 on
    // a width of 0.6 becomes 0.3, leaving the middle column empty.
    const float dx = std::min(sprite.sliceDrawnBorder(), std::abs(size.x) / 2);
    const float dy = std::min(sprite.sliceDrawnBorder(), std::abs(size.y) / 2);
    xs[1] = left + dx;
    xs[2] = left + size.x - dx;
    ys[1] = bottom + dy;
    ys[2] = bottom + size.y - dy;
    // The signed difference keeps this right after a flip: with f = 0.25, u from 0 to 1 gives 0.25
    // and 0.75, and u from 1 to 0 gives 0.75 and 0.25.
    us[1] = u0 + (u1 - u0) * f;
    us[2] = u1 - (u1 - u0) * f;
    vs[1] = v1 - (v1 - v0) * f;
    vs[2] = v0 + (v1 - v0) * f;
    cells = 3;
  }
  for (int j = 0; j < cells; ++j)
    for (int i = 0; i < cells; ++i) {
      // Without slicing the one cell runs from line 0 to line 3.
      const int x0 = cells == 1 ? 0 : i, x1 = cells == 1 ? 3 : i + 1;
      const int y0 = cells == 1 ? 0 : j, y1 = cells == 1 ? 3 : j + 1;
      // Corners go top left, top right, bottom right, bottom left, the order in which SdlRenderer
      // splits a quad into two triangles.
      const Vec2 tl = screen(xs[x0], ys[y1]), tr = screen(xs[x1], ys[y1]);
      const Vec2 br = screen(xs[x1], ys[y0]), bl = screen(xs[x0], ys[y0]);
      DrawVertex quad[4] = {{tl.x, tl.y, us[x0], vs[y1], tint}, {tr.x, tr.y, us[x1], vs[y1], tint},
                            {br.x, br.y, us[x1], vs[y0], tint}, {bl.x, bl.y, us[x0], vs[y0], tint}};
      Emit(frame, DrawFrame::kArt, quad, opaque, item);
    }
}

// A text its own transform scales through sizes (a pulse) gets the glyphs of all of them
// with a new text or size, in that frame, not one size at a time during the animation.
void RenderSystem::MakeScaledSizes(const TextRenderer& text, float wanted) {
  if (text.largestScale() <= text.smallestScale()) return;
  const float own = std::abs(text.transform().localScale().y);
  if (own <= 0) return;
  // Takes the text's own scale back out of the wanted size. Wanted 50 at an own scale of 1.25 is
  // 40 unscaled; scales from 0.9 to 1.25 then need sizes 36 to 50.
  const float unscaled = wanted / own;
  const int from = PixelSize(unscaled * text.smallestScale()), to = PixelSize(unscaled * text.largestScale());
  // The font system's address is part of the note, so a text drawn with another one gets its sizes
  // made there too.
  const std::uint64_t note = Fingerprint(text.text(), {static_cast<std::uint64_t>(from), static_cast<std::uint64_t>(to),
                                                       text.bold() ? 1u : 0u, reinterpret_cast<std::uintptr_t>(_text)});
  if (note == text._sizesMade) return;
  text._sizesMade = note;
  // Layout is called for the glyphs it makes ready; the placements are thrown away, and the buffer
  // is kept to save allocations.
  static thread_local std::vector<PlacedGlyph> ignored;
  for (int size = std::max(from, 2); size <= to; ++size) {
    ignored.clear();
    _text->Layout(text.text(), size, text.bold(), text.alignment(), ignored);
  }
}

void RenderSystem::AddText(const TextRenderer& text, const Item& item, DrawFrame& frame) {
  if (!_text || text.text().empty()) return;
  const OrthoProjection& projection = _projections[item.projection];
  const Transform& t = text.transform();
  const float ppu = projection.pixelsPerUnit();
  const float scale = std::abs(t.lossyScale().y);
  const float wanted = text.fontSize() * scale * ppu;
  // Too small to read. This also keeps pixelSize at 2 or more, so the division below cannot be by
  // zero.
  if (wanted < 2) return;
  MakeScaledSizes(text, wanted);
  const int pixelSize = PixelSize(wanted);
  const float enlarge = wanted / static_cast<float>(pixelSize);
  static thread_local std::vector<PlacedGlyph> glyphs;
  glyphs.clear();
  _text->Layout(text.text(), pixelSize, text.bold(), text.alignment(), glyphs);
  if (glyphs.empty()) return;
  // Rounding down is made up for as well: 20.4 gives size 20 and a factor of 1.02. Rounding up is
  // not: 20.6 gives size 21, drawn at 21.
  if (enlarge > 1.001f)
    for (PlacedGlyph& g : glyphs) {
      g.x *= enlarge;
      g.y *= enlarge;
      g.width *= enlarge;
      g.height *= enlarge;
    }

  const float rad = t.rotation() * std::numbers::pi_v<float> / 180.0f;
  const float cs = std::cos(rad), sn = std::sin(rad);
  const Vec2 origin = projection.WorldToScreen(t.TransformPoint(Vec3(text.anchorOffset(), 0)).xy());
  const float height = static_cast<float>(frame.height);
  // Read after Layout, which may have changed the size of the glyph image.
  const float gw = static_cast<float>(_text->image().width()), gh = static_cast<float>(_text->image().height());
  // Glyph pixels are screen pixels already; only the rotation and the y flip remain.
  auto place = [&](float gx, float gy) {
    // At a rotation of 90 degrees the point (10, 0) lands 10 pixels above the origin, so its y in
    // the frame is smaller by 10.
    const float x = gx, y = -gy;  // y up
    return Vec2{origin.x + x * cs - y * sn, height - (origin.y + x * sn + y * cs)};
  };
  auto emit = [&](Rgba tint, float dx, float dy) {
    for (const PlacedGlyph& g : glyphs) {
      const float u0 = static_cast<float>(g.region.x) / gw, u1 = static_cast<float>(g.region.x + g.region.width) / gw;
      const float v0 = static_cast<float>(g.region.y) / gh, v1 = static_cast<float>(g.region.y + g.region.height) / gh;
      // Coloured glyphs keep their own colours and take just the alpha of the tint.
      const Rgba c = g.colored ? Rgba{255, 255, 255, tint.a} : tint;
      const Vec2 tl = place(g.x + dx, g.y + dy), tr = place(g.x + g.width + dx, g.y + dy);
      const Vec2 br = place(g.x + g.width + dx, g.y + g.height + dy), bl = place(g.x + dx, g.y + g.height + dy);
      DrawVertex quad[4] = {{tl.x, tl.y, u0, v0, c}, {tr.x, tr.y, u1, v0, c}, {br.x, br.y, u1, v1, c},
                            {bl.x, bl.y, u0, v1, c}};
      Emit(frame, DrawFrame::kGlyphs, quad, false, item);
    }
  };
  const Color outline = text.outlineColor();
  // The outline is four copies of the text shifted left, right, up and down. The shift is applied
  // before rotation, so it turns with the text.
  if (outline.a > 0) {
    const Rgba rim = Tint(outline.WithAlpha(outline.a * text.color().a * item.alpha));
    // A sixteenth of the laid-out size but at least one pixel: size 48 gives 3, size 12 gives 1.
    const float d = std::max(1.0f, static_cast<float>(pixelSize) / 16.0f);
    for (const auto& [dx, dy] : {std::pair{-d, 0.0f}, {d, 0.0f}, {0.0f, -d}, {0.0f, d}}) emit(rim, dx, dy);
  }
  // Comes last so that the letters cover the inner part of the outline.
  emit(Tint(text.color().WithAlpha(text.color().a * item.alpha)), 0, 0);
}

}  // namespace engine
