// The module the layer talks to: it serves the host's tree to the
// accessibility bus through ATK and at-spi2-atk's bridge, and turns what
// the layer says changed into ATK's signals. Everything runs on the
// game's loop thread.
#pragma once

#include "platform/access/access_module.h"
#include "platform/access/atk/action_queue.h"
#include "platform/access/atk/announcer.h"
#include "platform/access/atk/main_context_pump.h"
#include "platform/access/atk/tree.h"

namespace win::access::atk {

class AtkModule final : public Module {
 public:
  explicit AtkModule(Host& host);
  ~AtkModule() override;

  // Starts the bridge; false if it cannot reach the accessibility bus.
  bool Start();

  void Changed(NodeId node, Change change) override;
  void FocusMoved(NodeId node) override;
  void Announce(NodeId node, const std::string& utf8) override;
  bool KeyEvent(const Key& key) override;
  void Dispatch() override;

 private:
  void OnShown(NodeId node);
  void OnHidden(NodeId node);
  void OnDestroyed(NodeId node);
  void OnName(NodeId node);
  void OnCaret(NodeId node);
  void OnStates(NodeId node);
  void OnChildren(NodeId node);
  void ReportParentChildren(NodeId node);
  void TellWhereTheKeyboardIs();
  bool IsAncestor(NodeId ancestor, NodeId node);
  void ForgetGone(const std::vector<NodeId>& nodes);

  Host& host_;
  MainContextPump pump_;
  ActionQueue actions_;
  Tree tree_;
  Announcer announcer_;
  NodeId focused_ = 0;
  bool bridgeStarted_ = false;
  guint tellSource_ = 0;
};

}  // namespace win::access::atk
