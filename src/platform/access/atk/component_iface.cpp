// AtkComponent: where a node is on the screen, and giving it the focus.
#include "platform/access/atk/interfaces.h"
#include "platform/access/atk/node_object.h"
#include "platform/access/atk/tree.h"

namespace win::access::atk {

namespace {

// The screen point that coordinates of this kind are measured from.
POINT OriginOf(AtkObject* object, AtkCoordType coords) {
  // The record's tree must not be null here; GetExtents has described the node first, which fails
  // without a tree.
  NodeRecord& record = RecordOf(object);
  Host& host = record.tree->host();
  NodeId from = 0;
  if (coords == ATK_XY_PARENT) {
    from = host.Parent(record.node);
  } else if (coords == ATK_XY_WINDOW) {
    // Climbs until there is no parent, so from ends as the outermost ancestor, or as the node
    // itself if it has none.
    for (NodeId up = record.node; up; up = host.Parent(up)) from = up;
  }
  NodeInfo info;
  // Screen coordinates leave from at 0 and so are measured from (0, 0), as are those of a node
  // whose parent is 0.
  if (!from || !host.Describe(from, info)) return POINT{};
  return POINT{info.screen.left, info.screen.top};
}

// The host gives screen rectangles, so other kinds only subtract an origin: a node from 110 to 150
// across in a window whose left is 100 gets x 10 and width 40.
void GetExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType coords) {
  *x = *y = *width = *height = 0;
  AtkObject* object = ATK_OBJECT(component);
  NodeInfo info;
  // A node that is gone leaves the zeros set above.
  if (!DescribeNode(object, info)) return;
  POINT origin = OriginOf(object, coords);
  *x = info.screen.left - origin.x;
  *y = info.screen.top - origin.y;
  *width = info.screen.right - info.screen.left;
  *height = info.screen.bottom - info.screen.top;
}

gboolean GrabFocus(AtkComponent* component) {
  AtkObject* object = ATK_OBJECT(component);
  Host* host = HostOf(object);
  // Without a tree there is no host to ask, and the answer is FALSE.
  return host && host->GrabFocus(RecordOf(object).node);
}

AtkLayer GetLayer(AtkComponent* component) {
  return ATK_IS_WINDOW(component) ? ATK_LAYER_WINDOW : ATK_LAYER_WIDGET;
}

}  // namespace

void InitComponent(gpointer iface, gpointer) {
  auto* component = static_cast<AtkComponentIface*>(iface);
  component->get_extents = GetExtents;
  component->grab_focus = GrabFocus;
  component->get_layer = GetLayer;
}

}  // namespace win::access::atk
