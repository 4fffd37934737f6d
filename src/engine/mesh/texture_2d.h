#pragma once
// Texture2D: a picture in memory, RGBA bytes, rows from the bottom up (row 0 is the bottom of
// the picture, as texture coordinates count). The renderer uploads it when first drawn and again
// after every change (Version()).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace Engine {

enum class TextureFilter { Point, Bilinear };
enum class TextureWrap { Repeat, Clamp };

class Texture2D {
 public:
  // A width or height below 1 is logged and made 1.
  Texture2D(int width, int height, Color32 fill = {255, 255, 255, 255});
  // Takes the pixels, rows from the bottom up, when there are exactly width * height of them; else
  // logs and fills the picture white. A decoded picture moves in without a second buffer.
  Texture2D(int width, int height, std::vector<Color32> pixels);
  Texture2D(const Texture2D& other);
  Texture2D& operator=(const Texture2D&) = delete;

  std::string name;
  TextureFilter filter = TextureFilter::Bilinear;
  TextureWrap wrap = TextureWrap::Clamp;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Pixels outside the picture read as clear and are not written (logged).
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 color);
  const std::vector<Color32>& Pixels() const { return pixels_; }
  // Takes the pixels when there are exactly Width() * Height() of them; else logs and keeps the
  // old ones.
  void SetPixels(std::vector<Color32> pixels);

  // A number unique to this texture, and one that grows with every change of its pixels.
  std::uint64_t Id() const { return id_; }
  std::uint64_t Version() const { return version_; }

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  int width_;
  int height_;
  std::vector<Color32> pixels_;
  std::uint64_t id_;
  std::uint64_t version_ = 1;
};

}  // namespace Engine
