// What the host's roles and state bits are in ATK's terms, and which
// interfaces a node's object needs.
#pragma once

#include "platform/access/atk/atk_headers.h"

#include <cstdint>
#include <span>


namespace win::access::atk {

AtkRole AtkRoleOf(const NodeInfo& info);

struct StateBit {
  State bit;
  AtkStateType atk;
};
std::span<const StateBit> StateBits();
void AddStates(AtkStateSet* set, std::uint32_t states);

// The optional interfaces; every node has AtkComponent and AtkAction.
enum Interface : unsigned {
  kTextInterface = 1u << 0,
  kEditableTextInterface = 1u << 1,
  kTableInterface = 1u << 2,
  kTableCellInterface = 1u << 3,
  kSelectionInterface = 1u << 4,
  kWindowInterface = 1u << 5,
};
constexpr unsigned kInterfaceMasks = 1u << 6;
unsigned InterfacesOf(const NodeInfo& info);

}  // namespace win::access::atk
