// Announcements: ATK has no signal for a message that is only spoken, so
// the application gets, after its windows, a status bar holding a
// notification whose name is the message; the notification becomes
// showing for each announcement. Orca speaks a notification without
// moving the focus, and one inside a status bar without saying its role.
#pragma once

#include <string>

#include "platform/access/atk/atk_headers.h"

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
  AtkObject* holder_ = nullptr;   // the status bar
  AtkObject* message_ = nullptr;  // the notification
};

}  // namespace win::access::atk
