// Actions a client asks for run after its call has been answered, from an
// idle source: an action may open a modal dialog whose loop must go on
// serving the bus, which it could not from inside the bus's own handler.
#pragma once

#include "platform/access/atk/atk_headers.h"

#include <deque>
#include <functional>


namespace win::access::atk {

class ActionQueue {
 public:
  // beforeRun re-arms the watch, so a nested loop inside the action
  // serves the bus.
  ActionQueue(Host& host, std::function<void()> beforeRun);
  ~ActionQueue();
  ActionQueue(const ActionQueue&) = delete;
  ActionQueue& operator=(const ActionQueue&) = delete;

  void Queue(NodeId node, int index);
  // While a key is with the reader the program waits inside its input,
  // where no action may run; actions asked for meanwhile run after.
  void Hold();
  void Release();

 private:
  static gboolean RunNext(gpointer data);

  struct Pending {
    NodeId node;
    int index;
  };
  Host& host_;
  std::function<void()> beforeRun_;
  std::deque<Pending> pending_;
  guint source_ = 0;
  bool held_ = false;
};

}  // namespace win::access::atk
