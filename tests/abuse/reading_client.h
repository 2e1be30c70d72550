// The random player's accessibility module, installed at each start of the
// program: it behaves as a screen reader's side of the bus does, reading
// back through the layer's host whatever it is told of, at once and in the
// middle of whatever the layer is doing (a window half destroyed, a game
// operation half done), and keeps the nodes it meets. Of a node that
// appeared or has other children, the children it did not list before are
// read one by one later, once the loop is back (as a reader's questions
// come over the bus), once however often it was told. What it reads must
// hold (access_invariants.h); and reading may change nothing, so news that
// arrives while it reads is a fault too.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "node_book.h"
#include "platform/access/access_module.h"

namespace abuse {

// What the client shares with the player, which outlives every module.
struct ClientRecord {
  NodeBook book;
  std::string fault;  // the first broken rule met, with what was heard
  int reading = 0;    // reads under way, the client's or the player's
  std::vector<NodeId> unread;  // whose children are to be read
  std::unordered_map<NodeId, std::vector<NodeId>> childrenRead;  // as last read, of nodes told of
  long acted = 0;  // the player's calls that the host carried out

  void Fail(const std::string& what) {
    if (fault.empty()) fault = what;
  }
  // The nodes of a start of the program that has ended.
  void ForgetNodes() {
    book.Clear();
    unread.clear();
    childrenRead.clear();
  }
};

// Marks a stretch of reads, in which no news may come.
class Reading {
 public:
  explicit Reading(ClientRecord& record) : record_(record) { ++record_.reading; }
  ~Reading() { --record_.reading; }
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;

 private:
  ClientRecord& record_;
};

// The children of the nodes told of since the last call, those not met
// there before each described; the first broken rule, or empty.
std::string ReadChildren(ClientRecord& record);

class ReadingClient : public win::access::Module {
 public:
  explicit ReadingClient(ClientRecord& record) : record_(record) {}

  void Changed(NodeId node, win::access::Change change) override;
  void FocusMoved(NodeId node) override;
  void Announce(NodeId node, const std::string& utf8) override;
  bool KeyEvent(const win::access::Key&) override { return false; }
  void Dispatch() override {}

 private:
  // False, and a fault, when the news came while reading.
  bool Hear(NodeId node, const char* news);
  void ReadBack(NodeId node, const char* news, unsigned asks);

  ClientRecord& record_;
};

}  // namespace abuse
