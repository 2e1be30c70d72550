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
  if (bridgeStarted_) atk_bridge_adaptor_cleanup();
  UseToolkitRoot(nullptr);
}

bool AtkModule::Start() {
  UseToolkitRoot(tree_.Root());
  bridgeStarted_ = atk_bridge_adaptor_init(nullptr, nullptr) == 0;
  if (bridgeStarted_) pump_.Arm();
  return bridgeStarted_;
}

void AtkModule::Changed(NodeId node, Change change) {
  static constexpr ChangeEntry kHandlers[] = {
      {Change::Shown, &AtkModule::OnShown},     {Change::Hidden, &AtkModule::OnHidden},
      {Change::Destroyed, &AtkModule::OnDestroyed}, {Change::Name, &AtkModule::OnName},
      {Change::States, &AtkModule::OnStates},   {Change::Children, &AtkModule::OnChildren},
      {Change::Caret, &AtkModule::OnName},  // the text's report covers caret and selection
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

void AtkModule::OnStates(NodeId node) {
  AtkObject* object = tree_.Find(node);
  NodeInfo info;
  if (object && host_.Describe(node, info)) ReportStates(object, info);
}

// A program window's parts change together: which there are, and what
// each says.
void AtkModule::OnChildren(NodeId node) {
  AtkObject* object = tree_.Find(node);
  if (!object) return;
  ForgetGone(ReportChildren(tree_, object));
  for (NodeId child : host_.Children(node)) {
    OnName(child);
    OnStates(child);
  }
}

}  // namespace win::access::atk
