// The layer's side of the accessibility tree: the host the module asks,
// over the layer's windows. Each kind of node answers through its own
// rules (host_nodes.h); what comes from outside is never trusted, so a
// node of a window that is gone, an index out of range or a kind byte
// that names nothing is answered as gone.
#include <array>

#include "platform/access/access_events.h"
#include "platform/access/access_runtime.h"
#include "platform/api/layer.h"
#include "platform/access/descriptor_watch.h"
#include "platform/access/host_nodes.h"
#include "platform/core/layer_state.h"

namespace win::access {

namespace host {

const KindRules* RulesOf(NodeKind kind) {
  static const std::array<const KindRules*, 11> kAll{{
      &WindowRules(), &PartRules(), &MenuBarRules(), &MenuItemRules(), &ListItemRules(), &LinkRules(),
      &MenuRules(), &ListRules(), &HelpPageRules(), &SearchListRules(), &SearchMatchRules(),
  }};
  for (const KindRules* rules : kAll) {
    if (rules->kind == kind) return rules;
  }
  return nullptr;
}

}  // namespace host

namespace {

// Windows that only show for a moment above another (menu popups,
// dropped lists) are no roots: their items are in the tree where they
// belong, under the menu's title and the combo box.
bool IsRoot(const detail::Window& w) {
  return !w.isChild() && !w.isTransient() && detail::IsShowing(w.self);
}

const host::KindRules* RulesFor(NodeId node) { return LayerRunning() ? host::RulesOf(KindOf(node)) : nullptr; }

class LayerHost : public Host {
 public:
  std::vector<NodeId> Roots() override {
    std::vector<NodeId> roots;
    if (!LayerRunning()) return roots;
    for (HWND top : detail::Layer().topLevels) {
      const detail::Window* w = detail::LookupWindow(top);
      if (w && IsRoot(*w)) roots.push_back(host::WindowNode(top));
    }
    return roots;
  }

  std::vector<NodeId> Children(NodeId node) override {
    const host::KindRules* rules = RulesFor(node);
    return rules ? rules->children(node) : std::vector<NodeId>();
  }

  NodeId Parent(NodeId node) override {
    const host::KindRules* rules = RulesFor(node);
    return rules ? rules->parent(node) : 0;
  }

  bool Describe(NodeId node, NodeInfo& info) override {
    const host::KindRules* rules = RulesFor(node);
    info = NodeInfo();
    return rules && rules->describe(node, info);
  }

  bool DoAction(NodeId node, int index) override {
    const host::KindRules* rules = RulesFor(node);
    return rules && rules->doAction(node, index);
  }

  bool GrabFocus(NodeId node) override {
    const host::KindRules* rules = RulesFor(node);
    return rules && rules->grabFocus(node);
  }

  bool SetText(NodeId node, const std::string& utf8) override {
    return LayerRunning() && KindOf(node) == NodeKind::Window && IndexOf(node) == 0 &&
           host::SetEditText(WindowOf(node), utf8);
  }

  bool SetSelection(NodeId node, int start, int end) override {
    return LayerRunning() && KindOf(node) == NodeKind::Window && IndexOf(node) == 0 &&
           host::SetEditSelection(WindowOf(node), start, end);
  }

  NodeId Focused() override { return LayerRunning() ? FocusedNode() : 0; }

  void WatchDescriptors(std::vector<Descriptor> descriptors, int timeoutMs) override {
    ArmDescriptorWatch(std::move(descriptors), timeoutMs);
  }

  std::vector<Descriptor> ReadyDescriptors() override { return FiredDescriptors(); }
};

}  // namespace

// The running menu's item or title; the dropped list's hot item; the
// focused part of the focus window, or the help page's link; or the
// focus window itself.
NodeId FocusedNode() {
  if (NodeId menu = host::HighlightedMenuNode()) return menu;
  HWND focus = GetFocus();
  if (!focus) return 0;
  if (NodeId item = host::HotListItem(focus)) return item;
  if (NodeId help = host::HelpFocus(focus)) return help;
  if (NodeId part = host::FocusedPart(focus)) return part;
  return host::WindowNode(focus);
}

std::unique_ptr<Host> MakeLayerHost() { return std::make_unique<LayerHost>(); }

}  // namespace win::access
