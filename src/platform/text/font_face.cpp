#include "platform/text/font_face.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace win::text {

struct Library {
  FT_Library freetype = nullptr;
  FcConfig* fontconfig = nullptr;
  // Opened files by (path, face index); a file closes with its last font.
  std::map<std::pair<std::string, int>, std::weak_ptr<Face>> faces;

  Library() {
    if (FT_Init_FreeType(&freetype) != 0) freetype = nullptr;
    fontconfig = FcInitLoadConfigAndFonts();
  }
  ~Library() {
    if (fontconfig != nullptr) FcConfigDestroy(fontconfig);
    if (freetype != nullptr) FT_Done_FreeType(freetype);
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
};

Face::Face(std::shared_ptr<Library> library, FT_Face face) : library_(std::move(library)), face_(face) {}

Face::~Face() { FT_Done_Face(face_); }

namespace {

// Names the original platform's programs ask for; no such faces exist
// here, so each stands for the sans serif families below.
struct SansAlias {
  std::string_view name;
  bool bold;
};
constexpr SansAlias kSansAliases[] = {
    {"Helv", false},
    {"MS Sans Serif", false},
    {"System", true},
};

// Tried in this order after a requested family that is not an alias; the
// last one is whatever fontconfig calls sans serif.
constexpr const char* kSansFamilies[] = {"Liberation Sans", "DejaVu Sans", "sans-serif"};

constexpr int kBoldWeight = 600;  // from here on a face counts as bold

const SansAlias* FindAlias(std::string_view face) {
  auto it = std::ranges::find_if(kSansAliases, [&](const SansAlias& a) { return SameFaceName(a.name, face); });
  return it == std::end(kSansAliases) ? nullptr : &*it;
}

std::shared_ptr<Library> TheLibrary() {
  static const auto library = std::make_shared<Library>();
  return library;
}

const FcChar8* FcText(const char* s) { return reinterpret_cast<const FcChar8*>(s); }

struct MatchedFile {
  std::string path;
  int index = 0;
  int weight = FC_WEIGHT_REGULAR;
  int slant = FC_SLANT_ROMAN;
};

std::optional<MatchedFile> MatchFile(FcConfig* config, const FontRequest& request, int weight) {
  FcPattern* pattern = FcPatternCreate();
  if (!request.face.empty() && FindAlias(request.face) == nullptr) {
    FcPatternAddString(pattern, FC_FAMILY, FcText(request.face.c_str()));
  }
  for (const char* family : kSansFamilies) FcPatternAddString(pattern, FC_FAMILY, FcText(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
  FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return std::nullopt;

  std::optional<MatchedFile> file;
  FcChar8* path = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    file.emplace();
    file->path = reinterpret_cast<const char*>(path);
    FcPatternGetInteger(match, FC_INDEX, 0, &file->index);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &file->weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &file->slant);
  }
  FcPatternDestroy(match);
  return file;
}

// Only scalable faces: every size and both display scales come from outlines.
std::shared_ptr<Face> OpenFace(const std::shared_ptr<Library>& library, const MatchedFile& file) {
  std::weak_ptr<Face>& slot = library->faces[{file.path, file.index}];
  if (auto face = slot.lock()) return face;
  FT_Face face = nullptr;
  if (FT_New_Face(library->freetype, file.path.c_str(), file.index, &face) != 0) return nullptr;
  if (!FT_IS_SCALABLE(face)) {
    FT_Done_Face(face);
    return nullptr;
  }
  auto shared = std::make_shared<Face>(library, face);
  slot = shared;
  return shared;
}

}  // namespace

bool SameFaceName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

int EffectiveWeight(const FontRequest& request) {
  const SansAlias* alias = FindAlias(request.face);
  if (alias != nullptr && alias->bold) return 700;
  if (request.weight <= 0) return 400;
  return std::min(request.weight, 1000);
}

FaceChoice ChooseFace(const FontRequest& request) {
  FaceChoice choice;
  std::shared_ptr<Library> library = TheLibrary();
  if (library->freetype == nullptr || library->fontconfig == nullptr) return choice;
  const int weight = EffectiveWeight(request);
  std::optional<MatchedFile> file = MatchFile(library->fontconfig, request, weight);
  if (!file) return choice;
  choice.face = OpenFace(library, *file);
  choice.emboldened = weight >= kBoldWeight && file->weight < FcWeightFromOpenType(kBoldWeight);
  choice.slanted = request.italic && file->slant == FC_SLANT_ROMAN;
  return choice;
}

}  // namespace win::text
