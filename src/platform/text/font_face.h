// Finding a font file for a request (fontconfig) and opening it once
// (FreeType). Both libraries are set up on the first request, so a program
// that draws no text never pays for them.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string_view>

#include "platform/text/font_engine.h"

namespace win::text {

struct Library;

// One opened font file, shared by every font drawn from it.
class Face {
 public:
  Face(std::shared_ptr<Library> library, FT_Face face);
  ~Face();
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  FT_Face get() const { return face_; }

 private:
  std::shared_ptr<Library> library_;  // outlives its faces
  FT_Face face_;
};

// The face chosen for a request, and the styles FreeType has to make up
// because that face lacks them.
struct FaceChoice {
  std::shared_ptr<Face> face;  // null only when no font at all can be loaded
  bool emboldened = false;
  bool slanted = false;
};

// Never fails: a family that is not installed gives a sans serif face.
FaceChoice ChooseFace(const FontRequest& request);

// The weight a request stands for: 0 means normal, "System" is always bold.
int EffectiveWeight(const FontRequest& request);

// Face names compare as on the original platform, ignoring case.
bool SameFaceName(std::string_view a, std::string_view b);

}  // namespace win::text
