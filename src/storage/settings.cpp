/*
 * Loads the players, colours, option bits and playing strength from the settings file into
 * `gameState` and `settings`, and writes them back one group at a time. Loading replaces an
 * unusable player count, colour or strength; saving writes what memory holds, unchecked. Both work
 * on `settings.settingsPath`, which must be filled in before the first call.
 */
#include "storage/settings.h"

#include <cstdio>

#include "engine/game_state.h"
#include "platform/api/profile.h"
#include "storage/file_places.h"

Settings settings;

namespace {

constexpr char NumberKey[] = "Number";
constexpr char OptionsKey[] = "Options";
constexpr char StrengthKey[] = "Strength";
constexpr char AnonymousName[] = "Anonymous";
constexpr win::UINT MaxColorIndex = 15;

bool WriteText(const char* section, const char* key, const char* value) {
  // The folder has to exist before the file in it can be written, so every write sees to it first.
  MakeSettingsFolder(settings.settingsPath);
  return win::WritePrivateProfileString(section, key, value, settings.settingsPath) != win::FALSE;
}

bool WriteInteger(const char* section, const char* key, long value) {
  // Room for any 64-bit long: 19 digits, a sign and the terminator make 21.
  char text[24];
  std::snprintf(text, sizeof text, "%ld", value);
  return WriteText(section, key, text);
}

}  // namespace

void LoadSettings() {
  const char* path = settings.settingsPath;
  win::RemoveProfileLeftovers(path);
  const win::UINT number = win::GetPrivateProfileInt(PlayersSection, NumberKey, 1, path);
  gameState.numPlayers = (number == 1 || number == 2) ? static_cast<std::int16_t>(number) : 1;

  char nameKey[] = "NameX";
  for (int player = 0; player < MaxPlayers; ++player) {
    SetKeyDigit(nameKey, player + 1);
    win::GetPrivateProfileString(PlayersSection, nameKey, AnonymousName, gameState.names[player], NameSize, path);
  }

  char colorKey[] = "ColorX";
  for (int role = 0; role < ColorRoleCount; ++role) {
    SetKeyDigit(colorKey, role + 1);
    // A missing key keeps the colour already in memory, but an index out of range takes the
    // default: 15 is kept, 16 is not, and a negative number becomes a huge unsigned one and fails
    // the same test.
    const win::UINT index = win::GetPrivateProfileInt(OptionsSection, colorKey, settings.colorRole[role], path);
    settings.colorRole[role] = index <= MaxColorIndex ? static_cast<std::int16_t>(index) : DefaultColorRole[role];
  }

  settings.options =
      static_cast<std::uint16_t>(win::GetPrivateProfileInt(OptionsSection, OptionsKey, settings.options, path));

  char strength[16];
  win::GetPrivateProfileString(OptionsSection, StrengthKey, "", strength, sizeof strength, path);
  settings.computerStrength = StrengthNamed(strength).value_or(Strength::Perfect);
}

// Every key is tried: one refused write does not keep the others back.
bool SavePlayers() {
  bool saved = WriteInteger(PlayersSection, NumberKey, gameState.numPlayers);
  char nameKey[] = "NameX";
  for (int player = 0; player < MaxPlayers; ++player) {
    SetKeyDigit(nameKey, player + 1);
    // The write stands left of &&, so it runs even after an earlier one failed.
    saved = WriteText(PlayersSection, nameKey, gameState.names[player]) && saved;
  }
  return saved;
}

bool SaveColors() {
  bool saved = true;
  char colorKey[] = "ColorX";
  for (int role = 0; role < ColorRoleCount; ++role) {
    SetKeyDigit(colorKey, role + 1);
    saved = WriteInteger(OptionsSection, colorKey, settings.colorRole[role]) && saved;
  }
  return saved;
}

bool SaveOptions() { return WriteInteger(OptionsSection, OptionsKey, settings.options); }

bool SaveStrength() { return WriteText(OptionsSection, StrengthKey, StrengthWord(settings.computerStrength)); }
