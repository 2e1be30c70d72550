/*
 * Holds a non-owning pointer to the installed outlets, which must stay alive while the engine uses
 * them.
 */
#include "engine/outlets.h"

#include <cassert>

namespace {
Outlets* installedOutlets = nullptr;

// Indexed by the enum's value, so the order must match ActionCaption.
constexpr const char* captionTexts[] = {"Roll", "Score", "New Game"};
}  // namespace

const char* CaptionText(ActionCaption caption) { return captionTexts[static_cast<int>(caption)]; }

void SetOutlets(Outlets* outlets) { installedOutlets = outlets; }

Outlets& CurrentOutlets() {
  assert(installedOutlets && "the main window installs the outlets before any game starts");
  return *installedOutlets;
}
