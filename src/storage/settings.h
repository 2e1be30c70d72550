// What the program remembers between runs, kept in VORREL.INI (where that
// lies: storage/file_places.h): the players, the five colour roles and the
// option bits. The number of players and the names live in `gameState`;
// they are loaded and stored from here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "coach/strength.h"
#include "storage/executable_path.h"

// Option bits of `Settings::options`; the other bits are kept as read.
constexpr std::uint16_t SubtotalHelp = 1;
constexpr std::uint16_t DefaultPlayers = 2;
constexpr std::uint16_t ComputerPlaysSecond = 4;  // with two players only

// Palette indices of the roles background, dice, dice dots, score card and
// score card text, before loading and for an index out of 0..15.
constexpr int ColorRoleCount = 5;
using ColorRoles = std::array<std::int16_t, ColorRoleCount>;
constexpr ColorRoles DefaultColorRole = {2, 15, 0, 15, 0};

struct Settings {
  std::uint16_t options = 0;
  ColorRoles colorRole = DefaultColorRole;
  Strength computerStrength = Strength::Perfect;  // how well player 2 plays when the computer does
  char settingsPath[PathBufferSize] = {};  // VORREL.INI
  char helpPath[PathBufferSize] = {};      // VORREL.HLP
  char journalPath[PathBufferSize] = {};   // the journal of finished games; empty when there is none
};

// The program's settings. `Settings{}` is their state before loading.
extern Settings settings;

// Sections of the settings file.
constexpr char PlayersSection[] = "Players";
constexpr char OptionsSection[] = "Options";
constexpr char HighScoresSection[] = "High Scores";

// Fills in the digit of a key template such as "NameX", its last letter.
template <std::size_t N>
void SetKeyDigit(char (&key)[N], int digit) {
  key[N - 2] = static_cast<char>('0' + digit);
}

// Reads the number of players, the two names, the colour roles, the
// options and the computer's strength from `settings.settingsPath`; a
// missing key keeps its default, and a strength the game does not know
// reads as Perfect.
// A number of players other than 1 or 2 reads as 1. What an interrupted
// write left beside the file is removed first.
void LoadSettings();

// The writes return false when a key was not stored; the values in memory
// stay in force either way.

// Writes "Number", "Name1" and "Name2" from `gameState`, both names always.
bool SavePlayers();

// Writes "Color1" to "Color5".
bool SaveColors();

// Writes the whole option word.
bool SaveOptions();

// Writes "Strength": beginner, good or perfect.
bool SaveStrength();
