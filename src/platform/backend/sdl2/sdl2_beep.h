// The message beep: a short square-wave tone through SDL audio. The audio
// device is opened for each tone and closed once it has played, so an idle
// program keeps no audio thread awake; without an audio device the beep is
// silent for the rest of the session.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace win {

class BeepTone {
 public:
  BeepTone() = default;
  ~BeepTone();
  BeepTone(const BeepTone&) = delete;
  BeepTone& operator=(const BeepTone&) = delete;

  void Play(std::uint32_t now);
  // Milliseconds until the playing tone has finished and its device may
  // close; UINT32_MAX when none is playing.
  std::uint32_t MsUntilDone(std::uint32_t now) const;
  void CloseIfDone(std::uint32_t now);

 private:
  bool Open();
  void Close();

  SDL_AudioDeviceID device_ = 0;
  bool unavailable_ = false;
  std::uint32_t doneAt_ = 0;
};

}  // namespace win
