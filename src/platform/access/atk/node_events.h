// What clients are told when the host's tree changes. Each report
// compares the node as it is now with what clients were last told (kept in
// its record), and emits the ATK signals for the difference.
#pragma once

#include <vector>

#include "platform/access/atk/atk_headers.h"


namespace win::access::atk {

class Tree;

// Children that left and came, if a client has asked for the children.
// Returns those that left.
std::vector<NodeId> ReportChildren(Tree& tree, AtkObject* parent);
// States, except the focus (ReportFocus); a window's activation also as
// AtkWindow's activate or deactivate.
void ReportStates(AtkObject* object, const NodeInfo& info);
// Name, description, and the text, caret and selection of a text node.
void ReportName(AtkObject* object, const NodeInfo& info);
// Takes a text node's caret and selection as they are, telling no one.
void NoteCaret(AtkObject* object, const NodeInfo& info);
void ReportFocus(AtkObject* object, bool focused);

}  // namespace win::access::atk
