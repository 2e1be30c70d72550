// The application's object, the root of what the bridge shows: its
// children are the host's top-level windows and, once something has been
// announced, the announcement object after them.
#pragma once

#include "platform/access/atk/atk_headers.h"

namespace win::access::atk {

class Tree;

AtkObject* NewApplicationObject(Tree& tree);
// The root outlives the tree while a client holds it: from then on it has
// no children.
void ForgetApplicationTree(AtkObject* root);
void SetAnnouncementChild(AtkObject* root, AtkObject* announcement);

}  // namespace win::access::atk
