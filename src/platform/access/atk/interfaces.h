// The ATK interfaces a node's object implements, chosen by what the node
// is when its object is made (roles do not change).
#pragma once

#include "platform/access/atk/atk_headers.h"

namespace win::access::atk {

void InitComponent(gpointer iface, gpointer data);
void InitAction(gpointer iface, gpointer data);
void InitText(gpointer iface, gpointer data);
void InitEditableText(gpointer iface, gpointer data);
void InitTable(gpointer iface, gpointer data);
void InitTableCell(gpointer iface, gpointer data);
void InitSelection(gpointer iface, gpointer data);

}  // namespace win::access::atk
