// The font engine: metrics, measuring against drawing, Windows-1252 text,
// clipping, display scale 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "platform/text/font_engine.h"

namespace {

using namespace win;
using namespace win::text;

constexpr Pixel kPaper = 0xFFFFFF;
constexpr Pixel kInk = 0x000080;

// Device pixels that differ from the paper, as a bounding box.
struct InkBox {
  // The box starts inside out, so the first ink pixel sets all four edges. It stays that way when
  // there is no ink: check `pixels` before doing sums with the edges. Right and bottom are
  // exclusive.
  RECT box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  int pixels = 0;
};

InkBox FindInk(const Surface& s) {
  InkBox ink;
  for (int y = 0; y < s.deviceHeight(); ++y) {
    for (int x = 0; x < s.deviceWidth(); ++x) {
      if (s.row(y)[x] == kPaper) continue;
      ++ink.pixels;
      ink.box = {std::min(ink.box.left, x), std::min(ink.box.top, y), std::max(ink.box.right, x + 1),
                 std::max(ink.box.bottom, y + 1)};
    }
  }
  return ink;
}

// Draws on fresh paper of 200x40 logical pixels. The default origin (4, 3) leaves a margin at the
// left and top, so ink that strays out of the text's box that way still lands on the surface,
// where FindInk sees it.
Surface Drawn(const Font& font, std::string_view text, int scale = 1, POINT at = {4, 3},
              std::vector<RECT> clip = {{0, 0, 200, 40}}) {
  Surface s(200, 40, scale, kPaper);
  DrawString(s, clip, font, at.x, at.y, text, kInk);
  return s;
}

std::shared_ptr<Font> Helv(int height, int weight = 400) {
  return OpenFont({.face = "Helv", .height = height, .weight = weight});
}

struct NamedFont {
  const char* name;
  std::shared_ptr<Font> font;
};

std::vector<NamedFont> SampleFonts() {
  return {{"system", SystemFont()},
          {"dialog", Helv(-11)},
          {"dialog bold", Helv(-11, 700)},
          {"card", Helv(16, 700)},
          {"par", Helv(8)},
          {"italic", OpenFont({.face = "Helv", .height = -14, .italic = true})}};
}

// The literal is split after \xC5 because a hex escape takes in every hex digit that follows, and
// the "be" of "berg" would become part of it.
const char* const kSampleTexts[] = {"Three of a kind", "jQuery (gypsy) fjord", "\xC9lodie \xC5" "berg \xDF\xF8",
                                    "W", "Ill 1|"};

TEST(TextMetrics, SystemFontIsPinnedToTheOriginalsCell) {
  // The face name is matched in any case, and a request without a height gives the same 16-pixel
  // cell as one that asks for it.
  for (const auto& font : {SystemFont(), OpenFont({.face = "System"}), OpenFont({.face = "system", .height = 16})}) {
    const FontMetrics& m = Metrics(*font);
    EXPECT_EQ(m.height, 16);
    EXPECT_EQ(m.aveCharWidth, 7);
    EXPECT_EQ(m.externalLeading, 0);
    EXPECT_EQ(m.weight, 700);
    EXPECT_EQ(m.ascent + m.descent, m.height);
    EXPECT_GT(m.maxCharWidth, m.aveCharWidth);
  }
}

TEST(TextMetrics, EightPointHelvGivesDialogBaseUnitsSixByThirteen) {
  for (int weight : {400, 700}) {
    // 8 * 96 / 72 is 10.67, rounded to a character height of 11. The cell of 13 is that plus 2 of
    // internal leading.
    const FontMetrics& m = Metrics(*Helv(-11, weight));  // 8 points at 96 dpi
    EXPECT_EQ(m.aveCharWidth, 6) << weight;
    EXPECT_EQ(m.height, 13) << weight;
    EXPECT_EQ(m.height - m.internalLeading, 11) << weight;
    EXPECT_EQ(m.ascent + m.descent, m.height) << weight;
  }
}

TEST(TextMetrics, PositiveHeightIsTheCellNegativeTheCharacterHeight) {
  for (int height : {8, 12, 16, 20, 33}) {
    const FontMetrics& m = Metrics(*Helv(height));
    EXPECT_EQ(m.height, height);
    EXPECT_GT(m.internalLeading, 0) << height;
    // A negative height leaves out the internal leading, so that is taken off the cell before
    // comparing; the cell itself comes out taller than the number asked for.
    EXPECT_EQ(Metrics(*Helv(-height)).height - Metrics(*Helv(-height)).internalLeading, height);
  }
  // The same 16 gives smaller letters as a cell height, because the leading has to fit into it as
  // well.
  EXPECT_LT(MeasureString(*Helv(16), "Cell height"), MeasureString(*Helv(-16), "Cell height"));
  // A nonzero width sets the average character width and squeezes the letters; without one the
  // font keeps its natural proportions for the height.
  EXPECT_EQ(Metrics(*OpenFont({.face = "Helv", .height = -20, .width = 5})).aveCharWidth, 5);
  EXPECT_LT(MeasureString(*OpenFont({.face = "Helv", .height = -20, .width = 5}), "narrow"),
            MeasureString(*Helv(-20), "narrow"));
}

TEST(TextDrawing, InkStaysInsideTheMeasuredBoxAndFillsIt) {
  for (int scale : {1, 2}) {
    for (const auto& [name, font] : SampleFonts()) {
      for (const char* text : kSampleTexts) {
        const int width = MeasureString(*font, text);
        const InkBox ink = FindInk(Drawn(*font, text, scale));
        SCOPED_TRACE(std::string(name) + " / " + text + " / scale " + std::to_string(scale));
        ASSERT_GT(ink.pixels, 0);
        // The edges are in device pixels while the origin and the measured width are logical,
        // hence the scale on each bound. At scale 2 the ink must start at column 8 or later, and
        // by the check further down no later than column 12.
        EXPECT_GE(ink.box.left, 4 * scale);
        EXPECT_LE(ink.box.right, (4 + width) * scale);
        EXPECT_GE(ink.box.top, 3 * scale);
        EXPECT_LE(ink.box.bottom, (3 + Metrics(*font).height) * scale);
        // The width is the text's, not a guess from average widths.
        EXPECT_LE(ink.box.left, (4 + 2) * scale);
        // Up to 3 logical pixels may stay blank at the right end, as room for the last glyph's
        // side bearing.
        EXPECT_GE(ink.box.right, (4 + width - 3) * scale);
      }
    }
  }
}

TEST(TextDrawing, DrawingAdvancesExactlyByTheMeasuredWidth) {
  const std::string text = "Yahtzee? Ja\xEB!";
  for (int scale : {1, 2}) {
    for (const auto& [name, font] : SampleFonts()) {
      // The 13 characters are cut after 1, 5 and 9. Equal pixels mean that the second piece starts
      // just where the undivided string would have put it, so callers may draw a line in parts and
      // place each one by MeasureString.
      for (std::size_t split = 1; split < text.size(); split += 4) {
        const std::string head = text.substr(0, split);
        Surface pieces(200, 40, scale, kPaper);
        const RECT all{0, 0, 200, 40};
        DrawString(pieces, {&all, 1}, *font, 4, 3, head, kInk);
        DrawString(pieces, {&all, 1}, *font, 4 + MeasureString(*font, head), 3, text.substr(split), kInk);
        EXPECT_EQ(pieces.pixels, Drawn(*font, text, scale).pixels) << name << " split " << split;
      }
    }
  }
}

TEST(TextDrawing, GlyphsSitOnTheBaseline) {
  for (const auto& [name, font] : SampleFonts()) {
    const FontMetrics& m = Metrics(*font);
    const InkBox capital = FindInk(Drawn(*font, "H"));
    // The box's bottom is exclusive: the last row of the "H" is the one just above the baseline,
    // which lies `ascent` rows below the top of the cell at y = 3.
    EXPECT_EQ(capital.box.bottom, 3 + m.ascent) << name;
    EXPECT_GT(capital.box.top, 3) << name;
    // Descenders have to reach below the baseline, which a glyph shifted up to fit its cell would
    // not do.
    EXPECT_GT(FindInk(Drawn(*font, "gjpqy")).box.bottom, 3 + m.ascent) << name;
  }
}

TEST(TextDrawing, WritesOnlyTheTextColourAndIsIdempotent) {
  Surface s(120, 30, 2);
  // A background of scattered colours exposes any blending: a softened glyph edge would be a mix
  // that is neither the ink nor the old pixel. On plain paper the second drawing could also hide a
  // dependence on what was there before.
  for (std::size_t i = 0; i < s.pixels.size(); ++i) s.pixels[i] = static_cast<Pixel>(i * 2654435761u) & 0xFFFFFF;
  const Surface background = s;
  const RECT all{0, 0, 120, 30};
  DrawString(s, {&all, 1}, *Helv(-11), 2, 2, "Roll #3", kInk);
  const Surface once = s;
  DrawString(s, {&all, 1}, *Helv(-11), 2, 2, "Roll #3", kInk);
  EXPECT_EQ(s.pixels, once.pixels);
  for (std::size_t i = 0; i < s.pixels.size(); ++i) {
    if (s.pixels[i] != background.pixels[i]) {
      ASSERT_EQ(s.pixels[i], kInk) << i;
    }
  }
}

TEST(TextDrawing, TouchesNothingOutsideTheClip) {
  // The rectangles do not overlap. The third sticks out of the surface at the top left and ends at
  // y = 2, above the text at y = 3, so it tests negative clip edges and adds no ink.
  const std::vector<RECT> clip = {{6, 4, 20, 9}, {25, 10, 60, 30}, {-5, -5, 8, 2}};
  for (int scale : {1, 2}) {
    const Surface full = Drawn(*SystemFont(), "Clipped text", scale);
    const Surface clipped = Drawn(*SystemFont(), "Clipped text", scale, {4, 3}, clip);
    int inked = 0;
    for (int y = 0; y < full.deviceHeight(); ++y) {
      for (int x = 0; x < full.deviceWidth(); ++x) {
        // Clip rectangles are logical, so device pixels are divided back first. At scale 2 columns
        // 12 and 13 both become 6 and lie inside the first rectangle, while column 11 becomes 5
        // and lies outside.
        const POINT logical{x / scale, y / scale};
        const bool inside = std::ranges::any_of(clip, [&](const RECT& r) {
          return logical.x >= r.left && logical.x < r.right && logical.y >= r.top && logical.y < r.bottom;
        });
        const Pixel expected = inside ? full.row(y)[x] : kPaper;
        ASSERT_EQ(clipped.row(y)[x], expected) << x << "," << y << " scale " << scale;
        inked += clipped.row(y)[x] == kInk;
      }
    }
    // Without this, a clip that suppressed the whole text could pass wherever the unclipped text
    // is blank too.
    EXPECT_GT(inked, 0);
  }
}

TEST(TextDrawing, Windows1252LettersDrawTheirOwnGlyphs) {
  const std::shared_ptr<Font> font = Helv(-11);
  // Each byte against the letter it would become if read as another code.
  const struct {
    const char* byte;
    const char* other;
  } pairs[] = {{"\xE9", "e"}, {"\xFC", "u"}, {"\xDF", "B"}, {"\xF8", "o"}, {"\x8A", "S"}, {"\x80", "\x81"},
               {"\x9C", "\x9D"}};
  // Bytes 0x80 to 0x9F tell Windows-1252 from Latin-1, which has control codes there: 0x80 is the
  // euro sign and 0x9C the oe ligature. Their partners 0x81 and 0x9D have no character in
  // Windows-1252.
  for (const auto& [byte, other] : pairs) {
    const Surface drawn = Drawn(*font, byte);
    EXPECT_GT(FindInk(drawn).pixels, 0) << byte;
    EXPECT_NE(drawn.pixels, Drawn(*font, other).pixels) << byte;
  }
  const char* name = "J\xE9r\xF4me M\xFCller-Gro\xDF\xF8";
  EXPECT_GT(MeasureString(*font, name), MeasureString(*font, "J"));
  EXPECT_GT(FindInk(Drawn(*font, name)).pixels, 0);
}

TEST(TextFaces, MissingFaceFallsBackToTheSansSerifFace) {
  for (const char* face : {"No Such Face At All", "", "H\xE9lv\x01"}) {
    const std::shared_ptr<Font> font = OpenFont({.face = face, .height = -12});
    // Equal widths alone could be chance, so the drawn pixels are compared as well.
    EXPECT_EQ(MeasureString(*font, "Fallback text"), MeasureString(*Helv(-12), "Fallback text")) << face;
    EXPECT_EQ(Drawn(*font, "Fallback").pixels, Drawn(*Helv(-12), "Fallback").pixels) << face;
  }
}

TEST(TextFaces, WeightAndItalicChangeTheGlyphs) {
  const Surface regular = Drawn(*Helv(-14), "Three of a kind");
  EXPECT_GT(FindInk(Drawn(*Helv(-14, 700), "Three of a kind")).pixels, FindInk(regular).pixels);
  EXPECT_NE(Drawn(*OpenFont({.face = "Helv", .height = -14, .italic = true}), "Three of a kind").pixels,
            regular.pixels);
  // A weight of 0 means "no preference" in the Windows font API and is reported as the regular
  // 400.
  EXPECT_EQ(Metrics(*Helv(-14, 0)).weight, 400);
}

TEST(TextUnderline, LiesBelowTheBaselineInsideTheCell) {
  for (int scale : {1, 2}) {
    for (const auto& [name, font] : SampleFonts()) {
      const FontMetrics& m = Metrics(*font);
      Surface s(60, 40, scale, kPaper);
      const RECT all{0, 0, 60, 40};
      // The arguments after the font are the left edge, the top of the cell and the length: 10 and
      // 7 give columns 10 to 16, so the exclusive right edge is 17.
      DrawUnderline(s, {&all, 1}, *font, 10, 5, 7, kInk);
      const InkBox ink = FindInk(s);
      SCOPED_TRACE(std::string(name) + " scale " + std::to_string(scale));
      EXPECT_EQ(ink.box.left, 10 * scale);
      EXPECT_EQ(ink.box.right, 17 * scale);
      EXPECT_GE(ink.box.top, (5 + m.ascent) * scale);
      EXPECT_LE(ink.box.bottom, (5 + m.height) * scale);
      // As many ink pixels as the box has room for means a solid bar, without gaps or ragged ends.
      EXPECT_EQ(ink.pixels, (ink.box.right - ink.box.left) * (ink.box.bottom - ink.box.top));
    }
  }
  // An underlined font underlines the whole text.
  const std::shared_ptr<Font> underlined = OpenFont({.face = "Helv", .height = -11, .underline = true});
  const InkBox ink = FindInk(Drawn(*underlined, "a b"));
  // The ink reaches both ends of the measured width exactly. Letters alone may leave side bearings
  // blank there; the line may not.
  EXPECT_EQ(ink.box.left, 4);
  EXPECT_EQ(ink.box.right, 4 + MeasureString(*underlined, "a b"));
}

TEST(TextScale, DoubleScaleRendersLargerGlyphsNotStretchedOnes) {
  for (const auto& [name, font] : SampleFonts()) {
    const InkBox one = FindInk(Drawn(*font, "Average score: 123"));
    const Surface doubled = Drawn(*font, "Average score: 123", 2);
    const InkBox two = FindInk(doubled);
    SCOPED_TRACE(name);
    // The ratio is only near 2 because each size is fitted to whole pixels on its own, which can
    // move an edge by a pixel.
    const double wide = double(two.box.right - two.box.left) / (one.box.right - one.box.left);
    const double tall = double(two.box.bottom - two.box.top) / (one.box.bottom - one.box.top);
    EXPECT_NEAR(wide, 2.0, 0.25);
    EXPECT_NEAR(tall, 2.0, 0.35);
    // A stretched picture would consist of whole 2x2 blocks.
    bool unevenBlock = false;
    // The blocks start at even coordinates, where doubled logical pixels would lie: logical (4, 3)
    // covers columns 8 and 9 of rows 6 and 7. One block with mixed colours is enough proof, so the
    // loops stop there.
    for (int y = 0; y + 1 < doubled.deviceHeight() && !unevenBlock; y += 2) {
      for (int x = 0; x + 1 < doubled.deviceWidth() && !unevenBlock; x += 2) {
        const Pixel p = doubled.row(y)[x];
        unevenBlock = doubled.row(y)[x + 1] != p || doubled.row(y + 1)[x] != p || doubled.row(y + 1)[x + 1] != p;
      }
    }
    EXPECT_TRUE(unevenBlock);
  }
}

// The device pixels of the ink's bounding box, row by row, '#' for ink.
std::vector<std::string> InkPicture(const Surface& s) {
  // Cropping to the ink takes the position out of the comparison, so pictures drawn at different
  // scales and origins can be compared by shape. A surface without ink gives an empty picture,
  // since its inside-out box runs neither loop.
  const RECT box = FindInk(s).box;
  std::vector<std::string> picture;
  for (int y = box.top; y < box.bottom; ++y) {
    picture.emplace_back();
    for (int x = box.left; x < box.right; ++x) picture.back() += s.row(y)[x] != kPaper ? '#' : '.';
  }
  return picture;
}

TEST(TextScale, EachGlyphAtDoubleScaleIsTheGlyphOfTheDoubledSizeUncut) {
  for (int weight : {400, 700}) {
    for (int height : {-11, -14}) {
      const std::shared_ptr<Font> font = Helv(height, weight);
      // The size is doubled in one of two ways, by the surface's scale or by the font's height:
      // -11 at scale 2 has to match -22 at scale 1, pixel for pixel.
      const std::shared_ptr<Font> doubled = Helv(2 * height, weight);
      for (char c : std::string_view("gjpqyHb\xC9\xC5(")) {
        // Spaces around keep a glyph wider than its cell away from the
        // ends of the text, where it would be cut.
        const std::string glyph = std::string(" ") + c + " ";
        EXPECT_EQ(InkPicture(Drawn(*font, glyph, 2)), InkPicture(Drawn(*doubled, glyph)))
            << glyph << " at " << height << ", weight " << weight;
      }
    }
  }
}

// Each letter's ink columns, in device pixels, when the word is drawn at
// (4, 3): every letter drawn alone at its place in the word.
std::vector<RECT> LetterBoxes(const Font& font, std::string_view word, int scale) {
  std::vector<RECT> boxes;
  for (std::size_t i = 0; i < word.size(); ++i) {
    // The position is logical and comes from the measured width of the letters before, as in a
    // real word, but the box that results is in device pixels. A space has no ink and yields an
    // inside-out box.
    const int x = 4 + MeasureString(font, word.substr(0, i));
    boxes.push_back(FindInk(Drawn(font, word.substr(i, 1), scale, {x, 3})).box);
  }
  return boxes;
}

TEST(TextScale, LettersAtDoubleScaleKeepTheSpacingOfSingleScale) {
  // Hinting at the small size widens some letters ("m" most) more than at
  // the doubled size; their spare room must not open a hole in the word.
  for (int weight : {400, 700}) {
    for (const char* word : {"Anonymous", "Names", "Minimum", "Player 1"}) {
      const std::shared_ptr<Font> font = Helv(-11, weight);
      const std::vector<RECT> one = LetterBoxes(*font, word, 1);
      const std::vector<RECT> two = LetterBoxes(*font, word, 2);
      for (std::size_t i = 0; i + 1 < one.size(); ++i) {
        // The box of a space still holds INT_MAX and INT_MIN, and subtracting those would
        // overflow.
        if (word[i] == ' ' || word[i + 1] == ' ') continue;
        const int gapOne = one[i + 1].left - one[i].right;
        const int gapTwo = two[i + 1].left - two[i].right;
        // The gap counts blank columns and is negative where letters overlap. A gap of 1 at single
        // scale may become anything from 0 to 4 at double scale.
        EXPECT_NEAR(gapTwo, 2 * gapOne, 2) << word << " weight " << weight << " after letter " << i;
      }
    }
  }
}

TEST(TextRobustness, OddRequestsAndPlacementsAreHarmless) {
  // The extremes aim at the arithmetic on the request: INT_MIN has no positive counterpart in an
  // int, and INT_MAX overflows when it is scaled up.
  for (const FontRequest& request : {FontRequest{.face = "Helv", .height = INT_MIN},
                                     FontRequest{.face = "Helv", .height = INT_MAX, .width = INT_MIN},
                                     FontRequest{.face = "Helv", .height = 1, .width = INT_MAX, .weight = INT_MAX},
                                     FontRequest{.face = std::string(300, 'x'), .weight = INT_MIN}}) {
    const std::shared_ptr<Font> font = OpenFont(request);
    const FontMetrics& m = Metrics(*font);
    EXPECT_GT(m.height, 0);
    EXPECT_EQ(m.ascent + m.descent, m.height);
    EXPECT_GE(MeasureString(*font, "x"), 0);
    Drawn(*font, "Any text");
  }
  EXPECT_EQ(MeasureString(*SystemFont(), ""), 0);
  EXPECT_EQ(FindInk(Drawn(*SystemFont(), "")).pixels, 0);
  // The first two origins leave the text partly on the surface, cut at the top left and at the
  // bottom right; the third puts it wholly outside. The drawing only has to return.
  for (const POINT at : {POINT{-30, -8}, POINT{190, 35}, POINT{-100000, 100000}}) {
    Drawn(*SystemFont(), "Off the edge", 2, at, {{0, 0, 200, 40}});
  }
  // An empty clip list means that nothing may be drawn, not that there is no clipping.
  EXPECT_EQ(FindInk(Drawn(*SystemFont(), "No clip", 1, {4, 3}, {})).pixels, 0);
}

}  // namespace
