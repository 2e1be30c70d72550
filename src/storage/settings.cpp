#include "storage/settings.h"

#include <cstdio>

#include "engine/game_state.h"
#include "platform/profile.h"

Settings settings;

namespace {

constexpr char NumberKey[] = "Number";
constexpr char OptionsKey[] = "Options";
constexpr char AnonymousName[] = "Anonymous";
constexpr win::UINT MaxColorIndex = 15;

// A failed write is not reported: the value in memory stays in force.
void WriteInteger(const char* section, const char* key, long value) {
  char text[24];
  std::snprintf(text, sizeof text, "%ld", value);
  win::WritePrivateProfileString(section, key, text, settings.settingsPath);
}

}  // namespace

void LoadSettings() {
  const char* path = settings.settingsPath;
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
    const win::UINT index = win::GetPrivateProfileInt(OptionsSection, colorKey, settings.colorRole[role], path);
    settings.colorRole[role] = index <= MaxColorIndex ? static_cast<std::int16_t>(index) : DefaultColorRole[role];
  }

  settings.options =
      static_cast<std::uint16_t>(win::GetPrivateProfileInt(OptionsSection, OptionsKey, settings.options, path));
}

void SavePlayers() {
  WriteInteger(PlayersSection, NumberKey, gameState.numPlayers);
  char nameKey[] = "NameX";
  for (int player = 0; player < MaxPlayers; ++player) {
    SetKeyDigit(nameKey, player + 1);
    win::WritePrivateProfileString(PlayersSection, nameKey, gameState.names[player], settings.settingsPath);
  }
}

void SaveColors() {
  char colorKey[] = "ColorX";
  for (int role = 0; role < ColorRoleCount; ++role) {
    SetKeyDigit(colorKey, role + 1);
    WriteInteger(OptionsSection, colorKey, settings.colorRole[role]);
  }
}

void SaveOptions() { WriteInteger(OptionsSection, OptionsKey, settings.options); }
