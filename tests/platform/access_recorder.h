// A recording accessibility module for the host's tests: it hears what
// the layer tells, and the tests read the tree through the layer's host.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/access/access_runtime.h"
#include "platform/api/win_access.h"
#include "platform/access/nodes.h"
#include "platform/api/win_user.h"

namespace win::test {

using access::MakeNode;
using access::NodeId;
using access::NodeInfo;
using access::NodeKind;
using access::Role;
namespace st = access;  // the State bits

struct AccessRecorder : access::Module {
  struct Heard {
    access::NodeId node;
    std::string what;  // "focus", or the change's name
  };
  std::vector<Heard> heard;

  static const char* ChangeName(access::Change change) {
    static const char* const kNames[] = {"shown", "hidden", "destroyed", "name", "states", "children", "caret"};
    return kNames[static_cast<int>(change)];
  }
  // A window's destruction must be heard while its handle still lives.
  void Changed(access::NodeId node, access::Change change) override {
    bool freed = change == access::Change::Destroyed && !IsWindow(access::WindowOf(node));
    heard.push_back({node, std::string(ChangeName(change)) + (freed ? " after free" : "")});
  }
  void FocusMoved(access::NodeId node) override { heard.push_back({node, "focus"}); }
  void Announce(access::NodeId node, const std::string& utf8) override { heard.push_back({node, "say " + utf8}); }
  void Dispatch() override {}
  // The keys heard; the one keysym the recorder takes for itself, as a
  // reader takes its commands.
  std::vector<access::Key> keys;
  std::uint32_t takes = 0;
  bool KeyEvent(const access::Key& key) override {
    keys.push_back(key);
    return takes != 0 && key.keysym == takes;
  }

  // What was heard of one node, in order.
  std::vector<std::string> Of(access::NodeId node) const {
    std::vector<std::string> of;
    for (const auto& h : heard) {
      if (h.node == node) of.push_back(h.what);
    }
    return of;
  }
  bool Heard(access::NodeId node, const std::string& what) const {
    for (const auto& h : heard) {
      if (h.node == node && h.what == what) return true;
    }
    return false;
  }
  // The nodes the keyboard was said to move to, in order.
  std::vector<access::NodeId> Focuses() const {
    std::vector<access::NodeId> nodes;
    for (const auto& h : heard) {
      if (h.what == "focus") nodes.push_back(h.node);
    }
    return nodes;
  }
};

// Installs a recorder for the rest of the session; the layer owns it.
inline AccessRecorder* InstallRecorder() {
  auto recorder = std::make_unique<AccessRecorder>();
  AccessRecorder* raw = recorder.get();
  access::UseModule(std::move(recorder));
  return raw;
}

inline access::NodeId WindowNode(HWND hwnd) { return access::MakeNode(access::NodeKind::Window, hwnd); }

inline access::NodeInfo Describe(access::NodeId node) {
  access::NodeInfo info;
  EXPECT_TRUE(access::TheHost().Describe(node, info)) << "node " << std::hex << node;
  return info;
}

inline bool Has(const access::NodeInfo& info, std::uint32_t states) { return (info.states & states) == states; }

// The names and roles of nodes, in order.
inline std::vector<std::string> Names(const std::vector<access::NodeId>& nodes) {
  std::vector<std::string> names;
  for (access::NodeId node : nodes) names.push_back(Describe(node).name);
  return names;
}

inline std::vector<access::Role> Roles(const std::vector<access::NodeId>& nodes) {
  std::vector<access::Role> roles;
  for (access::NodeId node : nodes) roles.push_back(Describe(node).role);
  return roles;
}

// A part as a program window lists it.
inline AccessPart MakePart(int id, AccessRole role, const char* name, unsigned states = 0, RECT rect = {},
                           const char* action = "", int table = 0, int row = 0) {
  AccessPart part;
  part.id = id;
  part.role = role;
  part.name = name;
  part.states = states;
  part.rect = rect;
  part.action = action;
  part.table = table;
  part.row = row;
  return part;
}

}  // namespace win::test
