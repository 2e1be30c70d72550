// A private X server for tests that need a real display: Xvfb on a display
// number it picks itself, stopped when the object goes.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

namespace win::testing {

class XvfbServer {
 public:
  // Starts Xvfb with one screen of the given geometry ("1024x768x24") and
  // points DISPLAY at it. nullptr, with the reason in `error`, when Xvfb
  // is not installed or does not come up.
  static std::unique_ptr<XvfbServer> Start(const std::string& screen, std::string& error);
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  const std::string& display() const { return display_; }

 private:
  XvfbServer(pid_t pid, std::string display) : pid_(pid), display_(std::move(display)) {}

  pid_t pid_;
  std::string display_;
};

// The full path of `program` on PATH, or "" when it is not there.
std::string FindProgram(const std::string& program);

}  // namespace win::testing
