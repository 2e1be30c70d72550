#include "platform/text/font_face.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace win::text {

// Most requests are answered from the font directories and their caches
// alone, read in under a millisecond. The system's full configuration,
// some thirty files of rules that take about ten milliseconds to read, is
// read only for a request they cannot answer: a family not installed under
// the name asked for (the rules know its stand-ins), or none of the sans
// serif families below installed.
constexpr char kDirectoriesOnly[] = R"(<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
</fontconfig>)";

struct Library {
  FT_Library freetype = nullptr;
  FcConfig* directories = nullptr;
  FcConfig* system = nullptr;
  bool systemRead = false;
  // Opened files by (path, face index); a file closes with its last font.
  std::map<std::pair<std::string, int>, std::weak_ptr<Face>> faces;

  Library() {
    if (FT_Init_FreeType(&freetype) != 0) freetype = nullptr;
    directories = FcConfigCreate();
    if (directories != nullptr &&
        (!FcConfigParseAndLoadFromMemory(directories, reinterpret_cast<const FcChar8*>(kDirectoriesOnly), FcTrue) ||
         !FcConfigBuildFonts(directories))) {
      FcConfigDestroy(directories);
      directories = nullptr;
    }
  }
  ~Library() {
    if (system != nullptr) FcConfigDestroy(system);
    if (directories != nullptr) FcConfigDestroy(directories);
    if (freetype != nullptr) FT_Done_FreeType(freetype);
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  FcConfig* System() {
    if (!systemRead) system = FcInitLoadConfigAndFonts();
    systemRead = true;
    return system;
  }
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

// Tried in this order after a requested family that is not an alias, and
// then whatever the system's configuration calls sans serif.
constexpr const char* kSansFamilies[] = {"Liberation Sans", "DejaVu Sans"};
constexpr char kGenericSans[] = "sans-serif";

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

bool NamesOwnFamily(const FontRequest& request) {
  return !request.face.empty() && FindAlias(request.face) == nullptr;
}

struct MatchedFile {
  std::string path;
  int index = 0;
  int weight = FC_WEIGHT_REGULAR;
  int slant = FC_SLANT_ROMAN;
  bool wanted = false;  // the family asked for, or else one of kSansFamilies
};

bool IsWantedFamily(FcPattern* match, const FontRequest& request) {
  auto wanted = [&](std::string_view family) {
    if (NamesOwnFamily(request)) return SameFaceName(family, request.face);
    return std::ranges::any_of(kSansFamilies, [&](const char* sans) { return family == sans; });
  };
  FcChar8* family = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
    if (wanted(reinterpret_cast<const char*>(family))) return true;
  }
  return false;
}

std::optional<MatchedFile> MatchFile(FcConfig* config, const FontRequest& request, int weight) {
  if (config == nullptr) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  if (NamesOwnFamily(request)) FcPatternAddString(pattern, FC_FAMILY, FcText(request.face.c_str()));
  for (const char* family : kSansFamilies) FcPatternAddString(pattern, FC_FAMILY, FcText(family));
  FcPatternAddString(pattern, FC_FAMILY, FcText(kGenericSans));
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
    file->wanted = IsWantedFamily(match, request);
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
  if (library->freetype == nullptr) return choice;
  const int weight = EffectiveWeight(request);
  std::optional<MatchedFile> file = MatchFile(library->directories, request, weight);
  if (!file || !file->wanted) {
    if (std::optional<MatchedFile> found = MatchFile(library->System(), request, weight)) file = found;
  }
  if (!file) return choice;
  choice.face = OpenFace(library, *file);
  choice.emboldened = weight >= kBoldWeight && file->weight < FcWeightFromOpenType(kBoldWeight);
  choice.slanted = request.italic && file->slant == FC_SLANT_ROMAN;
  return choice;
}

}  // namespace win::text
