// Pictures of small surfaces as rows of characters, one per device pixel,
// so that a test can compare every pixel with a picture drawn in its
// source and a failure shows both pictures.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/wm/surface.h"

namespace raster_picture {

constexpr win::Pixel kWhite = 0xFFFFFF;
constexpr win::Pixel kBlack = 0x000000;
constexpr win::Pixel kRed = 0xFF0000;
constexpr win::Pixel kCyan = 0x00FFFF;  // inverted red
constexpr win::Pixel kBlue = 0x0000FF;
constexpr win::Pixel kYellow = 0xFFFF00;  // inverted blue

struct LegendEntry {
  char symbol;
  win::Pixel pixel;
};

constexpr LegendEntry kLegend[] = {
    {'.', kWhite}, {'#', kBlack}, {'r', kRed}, {'c', kCyan}, {'b', kBlue}, {'y', kYellow},
};

inline char SymbolOf(win::Pixel p) {
  for (const LegendEntry& e : kLegend) {
    if (e.pixel == p) return e.symbol;
  }
  return '?';
}

inline win::Pixel PixelOf(char symbol) {
  for (const LegendEntry& e : kLegend) {
    if (e.symbol == symbol) return e.pixel;
  }
  return 0x123456;
}

// The rows joined by line breaks, starting with one, so that a failing
// comparison prints the pictures aligned.
inline std::string Rows(std::initializer_list<std::string_view> rows) {
  std::string text = "\n";
  for (std::string_view row : rows) {
    text.append(row);
    text += '\n';
  }
  return text;
}

// Every device pixel of the surface, in the form Rows gives.
inline std::string Picture(const win::Surface& s) {
  std::string text = "\n";
  for (int y = 0; y < s.deviceHeight(); ++y) {
    for (int x = 0; x < s.deviceWidth(); ++x) text += SymbolOf(s.row(y)[x]);
    text += '\n';
  }
  return text;
}

// A surface whose logical pixels are given by the rows.
inline win::Surface SurfaceOf(std::initializer_list<std::string_view> rows, int scale = 1) {
  const int width = rows.size() == 0 ? 0 : static_cast<int>(rows.begin()->size());
  win::Surface s(width, static_cast<int>(rows.size()), scale);
  int y = 0;
  for (std::string_view row : rows) {
    for (int x = 0; x < width; ++x) {
      for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx) s.row(y * scale + dy)[x * scale + dx] = PixelOf(row[x]);
      }
    }
    ++y;
  }
  return s;
}

// A surface of pixels in many colours, so an inversion of any pixel shows.
inline win::Surface NoiseSurface(int width, int height, int scale = 1) {
  win::Surface s(width, height, scale);
  std::uint32_t state = 0x9E3779B9u;
  for (win::Pixel& p : s.pixels) {
    state = state * 1664525u + 1013904223u;
    p = state >> 8;
  }
  return s;
}

}  // namespace raster_picture
