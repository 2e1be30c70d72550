/*
 * Fills a GTypeInfo from the given sizes and init functions and registers it with GLib under the
 * parent type.
 */
#include "platform/access/atk/object_types.h"

namespace win::access::atk {

GType RegisterType(GType parent, const char* name, guint classSize, GClassInitFunc classInit, guint instanceSize,
                   GInstanceInitFunc instanceInit) {
  GTypeInfo info{};
  // GTypeInfo stores both sizes in 16 bits.
  info.class_size = static_cast<guint16>(classSize);
  info.class_init = classInit;
  info.instance_size = static_cast<guint16>(instanceSize);
  info.instance_init = instanceInit;
  return g_type_register_static(parent, name, &info, GTypeFlags(0));
}

}  // namespace win::access::atk
