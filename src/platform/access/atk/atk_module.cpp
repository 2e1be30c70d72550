#include "platform/access/atk/atk_module.h"

#include <atk-bridge.h>

#include "platform/access/atk/node_events.h"
#include "platform/access/atk/toolkit.h"

namespace win::access::atk {

namespace {

using ChangeHandler = void (AtkModule::*)(NodeId);
struct ChangeEntry {
  Change change;
  ChangeHandler handler;
};

}  // namespace

AtkModule::AtkModule(Host& host)
    : host_(host), pump_(host), actions_(host, [this] { pump_.Arm(); }), tree_(host, actions_), announcer_(tree_) {}

AtkModule::~AtkModule() {
  if (tellSource_) g_source_remove(tellSource_);
  if (bridgeStarted_) atk_bridge_adaptor_cleanup();
  UseToolkitRoot(nullptr);
}

bool AtkModule::Start() {
  UseToolkitRoot(tree_.Root());
  bridgeStarted_ = atk_bridge_adaptor_init(nullptr, nullptr) == 0;
  if (!bridgeStarted_) return false;
  // The bridge asks the registry who listens to which events, and drops
  // every event until the answer is in; half a second is ample for it.
  constexpr guint kListenersKnownMs = 500;
  tellSource_ = g_timeout_add(kListenersKnownMs, [](gpointer self) -> gboolean {
    static_cast<AtkModule*>(self)->tellSource_ = 0;
    static_cast<AtkModule*>(self)->TellWhereTheKeyboardIs();
    return G_SOURCE_REMOVE;
  }, this);
  pump_.Arm();
  return true;
}

// A reader that runs before the game came on the bus learns which window
// is active and what has the keyboard, as if they had just come there: it
// speaks only of what happens in the window it knows to be active.
void AtkModule::TellWhereTheKeyboardIs() {
  for (NodeId root : host_.Roots()) {
    NodeInfo info;
    if (!host_.Describe(root, info) || !(info.states & kActive)) continue;
    AtkObject* window = tree_.ObjectFor(root);
    if (ATK_IS_WINDOW(window)) g_signal_emit_by_name(window, "activate");
  }
  focused_ = 0;  // told again even if the layer told it already
  FocusMoved(host_.Focused());
}

bool AtkModule::IsAncestor(NodeId ancestor, NodeId node) {
  for (int depth = 0; node && depth < 16; ++depth) {
    node = host_.Parent(node);
    if (node == ancestor) return true;
  }
  return false;
}

void AtkModule::Changed(NodeId node, Change change) {
  static constexpr ChangeEntry kHandlers[] = {
      {Change::Shown, &AtkModule::OnShown},     {Change::Hidden, &AtkModule::OnHidden},
      {Change::Destroyed, &AtkModule::OnDestroyed}, {Change::Name, &AtkModule::OnName},
      {Change::States, &AtkModule::OnStates},   {Change::Children, &AtkModule::OnChildren},
      {Change::Caret, &AtkModule::OnCaret},
  };
  for (const ChangeEntry& entry : kHandlers) {
    if (entry.change == change) (this->*entry.handler)(node);
  }
  pump_.Arm();
}

void AtkModule::FocusMoved(NodeId node) {
  if (node == focused_) return;
  if (AtkObject* old = tree_.Find(focused_)) ReportFocus(old, false);
  focused_ = node;
  NodeInfo info;
  if (node && host_.Describe(node, info)) ReportFocus(tree_.ObjectFor(node), true);
  pump_.Arm();
}

void AtkModule::Announce(NodeId, const std::string& utf8) {
  announcer_.Announce(utf8);
  pump_.Arm();
}

bool AtkModule::KeyEvent(const Key& key) {
  actions_.Hold();
  const bool taken = TellKeyListeners(key);
  actions_.Release();
  pump_.Arm();
  return taken;
}

void AtkModule::Dispatch() { pump_.Dispatch(); }

void AtkModule::ReportParentChildren(NodeId node) {
  if (AtkObject* parent = tree_.ParentObject(node)) ForgetGone(ReportChildren(tree_, parent));
}

// Clients that still hold the object of a node that is gone hear that it
// is defunct.
void AtkModule::ForgetGone(const std::vector<NodeId>& nodes) {
  for (AtkObject* gone : tree_.Sweep(nodes)) {
    atk_object_notify_state_change(gone, ATK_STATE_DEFUNCT, TRUE);
    g_object_unref(gone);
  }
  if (focused_ && !tree_.Find(focused_)) focused_ = 0;
}

void AtkModule::OnShown(NodeId node) {
  ReportParentChildren(node);
  OnStates(node);
}

void AtkModule::OnHidden(NodeId node) {
  ReportParentChildren(node);
  OnStates(node);
}

// The host no longer knows the node's parent: it is the one that handed
// the node out, or the application for a top-level window.
void AtkModule::OnDestroyed(NodeId node) {
  if (AtkObject* object = tree_.Find(node)) {
    const NodeRecord& record = RecordOf(object);
    if (record.indexInParent >= 0 && record.parent) {
      if (AtkObject* parent = tree_.Find(record.parent)) ReportChildren(tree_, parent);
    }
  }
  ReportChildren(tree_, tree_.Root());
  ForgetGone(tree_.CachedNodes());
}

void AtkModule::OnName(NodeId node) {
  AtkObject* object = tree_.Find(node);
  NodeInfo info;
  if (object && host_.Describe(node, info)) ReportName(object, info);
}

// A caret that moves in a field without the keyboard is only noted: a
// dialog selects a field's text before it gives it the keyboard, and a
// reader told of that first takes it for the focus and says the field's
// text without its label.
void AtkModule::OnCaret(NodeId node) {
  if (node == focused_) return OnName(node);
  AtkObject* object = tree_.Find(node);
  NodeInfo info;
  if (object && host_.Describe(node, info)) NoteCaret(object, info);
}

// A window's states reach what is inside it (a disabled owner disables
// its controls), so what clients already hold of it hears of them too.
void AtkModule::OnStates(NodeId node) {
  AtkObject* object = tree_.Find(node);
  NodeInfo info;
  if (!object || !host_.Describe(node, info)) return;
  const std::uint32_t before = RecordOf(object).states;
  ReportStates(object, info);
  if (!((before ^ info.states) & (kEnabled | kShowing))) return;
  for (NodeId inner : tree_.CachedNodes()) {
    AtkObject* innerObject = tree_.Find(inner);
    NodeInfo innerInfo;
    if (innerObject && IsAncestor(node, inner) && host_.Describe(inner, innerInfo)) ReportStates(innerObject, innerInfo);
  }
}

// A program window's parts change together: which there are, and what
// each says, down to the cells of a table. Only what clients already hold
// is asked again.
void AtkModule::OnChildren(NodeId node) {
  AtkObject* object = tree_.Find(node);
  if (!object) return;
  ForgetGone(ReportChildren(tree_, object));
  for (NodeId child : host_.Children(node)) {
    OnName(child);
    OnStates(child);
    if (AtkObject* held = tree_.Find(child); held && RecordOf(held).childrenSeen) OnChildren(child);
  }
}

}  // namespace win::access::atk
