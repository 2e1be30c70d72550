/*
 * Plays a short square wave on an audio device that is open only around the tone. Play opens it on
 * demand and sets doneAt_; the event loop then limits its sleep by MsUntilDone and calls
 * CloseIfDone to let the device go. After one failed opening, later beeps stay silent.
 */
#include "platform/backend/sdl2/sdl2_beep.h"

#include <vector>

namespace win {
namespace {

constexpr int kRate = 22050;
constexpr int kFrequency = 800;
constexpr int kLengthMs = 100;
constexpr Sint16 kAmplitude = 6000;
// Time for the device's own buffer to drain after the queue is empty.
constexpr std::uint32_t kDrainMs = 80;

std::vector<Sint16> SquareWave() {
  std::vector<Sint16> samples(kRate * kLengthMs / 1000);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Counts half-waves, even ones high. Each lasts about 13.8 samples: i = 13 gives 20800 / 22050
    // = 0, high; i = 14 gives 22400 / 22050 = 1, low.
    const bool high = (i * kFrequency * 2 / kRate) % 2 == 0;
    samples[i] = high ? kAmplitude : static_cast<Sint16>(-kAmplitude);
  }
  return samples;
}

}  // namespace

BeepTone::~BeepTone() { Close(); }

void BeepTone::Play(std::uint32_t now) {
  if (unavailable_) return;
  if (device_ == 0 && !Open()) {
    unavailable_ = true;
    return;
  }
  const std::vector<Sint16> samples = SquareWave();
  // A beep during a beep starts the tone over instead of queueing behind it.
  SDL_ClearQueuedAudio(device_);
  SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(Sint16)));
  SDL_PauseAudioDevice(device_, 0);
  doneAt_ = now + kLengthMs + kDrainMs;
}

std::uint32_t BeepTone::MsUntilDone(std::uint32_t now) const {
  if (device_ == 0) return UINT32_MAX;
  // With doneAt_ = 50 and now = 0xFFFFFFF0 the difference is still 66 ms; a time already past
  // turns negative and gives 0.
  const auto left = static_cast<std::int32_t>(doneAt_ - now);  // wraps with the tick count
  return left > 0 ? static_cast<std::uint32_t>(left) : 0;
}

void BeepTone::CloseIfDone(std::uint32_t now) {
  if (device_ != 0 && MsUntilDone(now) == 0) Close();
}

bool BeepTone::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return device_ != 0;
}

void BeepTone::Close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
}

}  // namespace win
