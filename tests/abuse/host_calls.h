// The random player as a hostile accessibility client: one call on the
// layer's host, on any node the client met (of windows long closed too) or
// a made-up one (an index far out of range, a part the window does not
// list, a kind byte that names nothing, any value at all), with any action
// index, any text (long, accented, broken UTF-8) and any range. What it
// does really happens: a click plays the game as a client could.
#pragma once

#include <functional>
#include <random>
#include <string>

#include "node_book.h"
#include "reading_client.h"

namespace abuse {

struct HostCall {
  std::string what;  // for the trace
  // It may click, move the focus or type. What it does may run a loop of
  // its own (a dialog opened by a click) in which the player goes on
  // playing, so it runs once its event is recorded.
  bool acts = false;
  // The first broken rule, or empty.
  std::function<std::string(ClientRecord&)> run;
};

// Chosen with the player's generator alone, so a run replays from its
// seed; the nodes on the screen are found through the host.
HostCall ChooseHostCall(std::mt19937& random, ClientRecord& record);

}  // namespace abuse
