// What must hold of the layer's accessibility tree, whatever a client asks
// and whenever: every text it hands out is UTF-8 (the bus refuses anything
// else), offsets stay inside their text, a node that is gone answers as
// gone, children name their parent, the roots are the top-level windows on
// the screen and the focused node says it is focused. Each function gives a
// description of the first broken rule, or empty when all hold.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "node_book.h"
#include "platform/access/access_module.h"
#include "platform/backend/headless/headless_backend.h"

namespace abuse {

bool IsUtf8(std::string_view text);

// A description as Describe gave it.
std::string InfoFault(NodeId node, const win::access::NodeInfo& info);

// How a node answers: described sound, or gone altogether (no children,
// no parent). `mustBeGone`: its window was destroyed, so it may not be
// described.
struct Answer {
  bool described = false;
  win::access::NodeInfo info;
  std::string fault;
};
Answer Ask(win::access::Host& host, NodeId node, bool mustBeGone);
inline std::string AnswersFault(win::access::Host& host, NodeId node, bool mustBeGone) {
  return Ask(host, node, mustBeGone).fault;
}

// Each child of `node` is listed once and described.
std::string ChildrenFault(win::access::Host& host, NodeId node, const std::vector<NodeId>& children);
// Each child names `node` as its parent.
std::string ParentsFault(win::access::Host& host, NodeId node, const std::vector<NodeId>& children);

// The roots and the focused node, against the layer's windows and the
// screen; what they name is met in `book`.
std::string TreeFault(win::access::Host& host, NodeBook& book, const win::HeadlessBackend& headless);

}  // namespace abuse
