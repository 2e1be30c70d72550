// Slots addressed by handles that carry a generation count, so that a
// handle to a freed slot is recognised as stale instead of reaching the
// slot's next occupant.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace win::detail {

// One generation count for every table of every layer session: a table
// made by a later InitLayer hands out no handle value that an earlier
// session's handle carries, until the count wraps.
inline std::uint32_t lastGeneration = 0;

template <typename T>
class HandleTable {
 public:
  static constexpr std::uint32_t kIndexBits = 20;
  static constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;

  // Returns a non-zero handle value.
  std::uint32_t Add(T value) {
    std::uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = static_cast<std::uint32_t>(slots_.size());
      slots_.push_back(Slot{});
      assert(index <= kIndexMask);
    }
    Slot& slot = slots_[index];
    lastGeneration = (lastGeneration + 1) & ((1u << (32 - kIndexBits)) - 1);
    if (lastGeneration == 0) lastGeneration = 1;
    slot.generation = lastGeneration;
    slot.value.emplace(std::move(value));
    return (slot.generation << kIndexBits) | (index + 1);
  }

  // nullptr for the null handle and for a stale one.
  T* Find(std::uint32_t handle) {
    Slot* slot = SlotOf(handle);
    return slot ? &*slot->value : nullptr;
  }
  const T* Find(std::uint32_t handle) const {
    return const_cast<HandleTable*>(this)->Find(handle);
  }

  bool Remove(std::uint32_t handle) {
    Slot* slot = SlotOf(handle);
    if (!slot) return false;
    slot->value.reset();
    free_.push_back((handle & kIndexMask) - 1);
    return true;
  }

  std::size_t Count() const { return slots_.size() - free_.size(); }

  template <typename F>
  void ForEach(F&& f) {
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].value) f((slots_[i].generation << kIndexBits) | (i + 1), *slots_[i].value);
    }
  }

 private:
  struct Slot {
    std::uint32_t generation = 0;
    std::optional<T> value;
  };

  Slot* SlotOf(std::uint32_t handle) {
    std::uint32_t index = handle & kIndexMask;
    if (index == 0 || index > slots_.size()) return nullptr;
    Slot& slot = slots_[index - 1];
    if (!slot.value || slot.generation != (handle >> kIndexBits)) return nullptr;
    return &slot;
  }

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace win::detail
