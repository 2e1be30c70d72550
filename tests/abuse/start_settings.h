// The settings files the random player starts the program from: the
// stored players and options a person may have, and files a person (or a
// damaged disk) may leave behind.
#pragma once

#include <random>
#include <string>

namespace abuse {

// The text of one settings file, chosen with `random`.
std::string ChooseStartSettings(std::mt19937& random);

}  // namespace abuse
