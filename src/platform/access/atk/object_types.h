// Small helpers for the module's GObject types.
#pragma once

#include <string>

#include "platform/access/atk/atk_headers.h"

namespace win::access::atk {

// Registers a type derived from parent; callers keep the result, as GLib
// types are registered once per process.
GType RegisterType(GType parent, const char* name, guint classSize, GClassInitFunc classInit, guint instanceSize,
                   GInstanceInitFunc instanceInit = nullptr);

// Keeps a string that ATK takes by pointer until the next call.
inline const gchar* Keep(std::string& slot, std::string value) {
  slot = std::move(value);
  return slot.c_str();
}

}  // namespace win::access::atk
