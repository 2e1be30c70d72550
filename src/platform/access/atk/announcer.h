// Announcements: ATK has no signal for a message that is only spoken, so
// the application gets a notification object (after its windows) whose
// name is the message; it becomes showing for each announcement, which
// Orca speaks without moving the focus.
#pragma once

#include "platform/access/atk/atk_headers.h"

#include <string>

namespace win::access::atk {

class Tree;

class Announcer {
 public:
  explicit Announcer(Tree& tree);
  ~Announcer();
  Announcer(const Announcer&) = delete;
  Announcer& operator=(const Announcer&) = delete;

  void Announce(const std::string& utf8);

 private:
  Tree& tree_;
  AtkObject* object_ = nullptr;
};

}  // namespace win::access::atk
