// Anti-aliased vector drawing onto an image, for the art made at start-up.
//
// Coordinates are pixels from the image's top-left corner, y down. Every shape is drawn
// from its signed distance (negative inside), so edges are smooth at any size; a
// softness wider than a pixel makes blurred shapes such as shadows and glows.
#pragma once

#include <functional>
#include <vector>

#include "engine/art/Paint.h"
#include "engine/math/Vec2.h"
#include "engine/render/Image.h"

namespace engine {

class Canvas {
 public:
  using Distance = std::function<float(Vec2)>;

  explicit Canvas(Image& image) : _image(&image) {}
  Image& image() { return *_image; }
  float width() const { return static_cast<float>(_image->width()); }
  float height() const { return static_cast<float>(_image->height()); }

  // Paints every pixel whose distance is below zero, blending over what is there, within
  // the box [min, max] (pixels). softness: the width of the edge's fade, in pixels.
  void Fill(const Distance& distance, Vec2 min, Vec2 max, const Paint& paint, float softness = 1.0f);

  void Circle(Vec2 centre, float radius, const Paint& paint, float softness = 1.0f);
  void Ellipse(Vec2 centre, Vec2 radii, const Paint& paint, float softness = 1.0f);
  void Ring(Vec2 centre, float inner, float outer, const Paint& paint, float softness = 1.0f);
  void RoundRect(Vec2 min, Vec2 max, float radius, const Paint& paint, float softness = 1.0f);
  void Rect(Vec2 min, Vec2 max, const Paint& paint) { RoundRect(min, max, 0, paint); }
  // A line with round ends, width wide.
  void Line(Vec2 a, Vec2 b, float width, const Paint& paint, float softness = 1.0f);
  void Polygon(const std::vector<Vec2>& points, const Paint& paint, float softness = 1.0f);
  // Outlines: the band of the given width centred on the shape's edge.
  void CircleOutline(Vec2 centre, float radius, float width, const Paint& paint);
  void RoundRectOutline(Vec2 min, Vec2 max, float radius, float width, const Paint& paint);

  // A blurred dark copy of a shape below where it will be drawn.
  void CircleShadow(Vec2 centre, float radius, float blur, float alpha = 0.35f);
  void RoundRectShadow(Vec2 min, Vec2 max, float radius, float blur, float alpha = 0.35f);

  // Places a picture with its top-left corner at (x, y), blending it over.
  void Stamp(const Image& picture, int x, int y);

  // Distances of the basic shapes (negative inside), for combining by hand.
  static float CircleDistance(Vec2 p, Vec2 centre, float radius);
  static float RoundRectDistance(Vec2 p, Vec2 min, Vec2 max, float radius);
  static float SegmentDistance(Vec2 p, Vec2 a, Vec2 b);
  static float PolygonDistance(Vec2 p, const std::vector<Vec2>& points);

 private:
  void Blend(int x, int y, Color c, float coverage);
  Image* _image;
};

}  // namespace engine
