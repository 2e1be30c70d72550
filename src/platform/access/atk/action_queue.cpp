#include "platform/access/atk/action_queue.h"

#include <utility>

namespace win::access::atk {

ActionQueue::ActionQueue(Host& host, std::function<void()> beforeRun)
    : host_(host), beforeRun_(std::move(beforeRun)) {}

ActionQueue::~ActionQueue() {
  if (source_) g_source_remove(source_);
}

void ActionQueue::Queue(NodeId node, int index) {
  pending_.push_back(Pending{node, index});
  if (!source_ && !held_) source_ = g_idle_add(RunNext, this);
}

void ActionQueue::Hold() {
  held_ = true;
  if (source_) g_source_remove(source_);
  source_ = 0;
}

void ActionQueue::Release() {
  held_ = false;
  if (!source_ && !pending_.empty()) source_ = g_idle_add(RunNext, this);
}

// One action per call, from a source of its own: the action may start a
// modal loop, inside which this source cannot run again, so the rest go to
// a fresh one. The action may also end the module (and this queue), so
// nothing of it is touched once the action has started.
gboolean ActionQueue::RunNext(gpointer data) {
  auto* queue = static_cast<ActionQueue*>(data);
  Pending next = queue->pending_.front();
  queue->pending_.pop_front();
  queue->source_ = queue->pending_.empty() ? 0 : g_idle_add(RunNext, queue);
  Host& host = queue->host_;
  queue->beforeRun_();
  host.DoAction(next.node, next.index);
  return G_SOURCE_REMOVE;
}

}  // namespace win::access::atk
