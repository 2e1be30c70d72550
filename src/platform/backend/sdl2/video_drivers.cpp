/*
 * Filters the user's list of SDL video drivers and words the message for when none of them gives a
 * display.
 */
#include "platform/backend/sdl2/video_drivers.h"

#include <strings.h>

#include <sstream>

namespace win {

VideoDriverChoice ChooseVideoDrivers(const char* userDrivers) {
  VideoDriverChoice choice;
  if (userDrivers == nullptr || *userDrivers == '\0') {
    choice.drivers = "x11";
    return choice;
  }
  std::istringstream names(userDrivers);
  for (std::string name; std::getline(names, name, ',');) {
    // "wayland,,x11" yields "x11" with the flag set, since empty names are skipped. "wayland"
    // alone leaves the list empty; it does not fall back to "x11".
    if (strcasecmp(name.c_str(), "wayland") == 0) {
      choice.waylandPassedOver = true;
    } else if (!name.empty()) {
      choice.drivers += (choice.drivers.empty() ? "" : ",") + name;
    }
  }
  return choice;
}

std::string NoDisplayReason(const VideoDriverChoice& choice, const std::string& sdlError, bool waylandSession) {
  std::string reason = sdlError;
  if (choice.waylandPassedOver) {
    // The separator appears only when SDL's own text comes first.
    reason += (reason.empty() ? "" : "; ") + std::string("SDL's wayland driver cannot show this game's windows");
  }
  if (waylandSession) reason += " (on Wayland the game runs through Xwayland)";
  return reason;
}

}  // namespace win
