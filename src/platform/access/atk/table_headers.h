// A table's row and column headers as objects of their own, which is how
// screen readers ask for them; their names are the host's header names.
#pragma once

#include "platform/access/atk/atk_headers.h"

namespace win::access::atk {

enum class HeaderKind { Column, Row };
// Owned by the table's object; null when the host names no such header.
AtkObject* HeaderObject(AtkObject* table, HeaderKind kind, int index);

// The cell at (row, column) and its index among the table's children.
struct CellAt {
  AtkObject* cell = nullptr;  // owned by the tree
  int index = -1;
};
CellAt FindCell(AtkObject* table, int row, int column);

}  // namespace win::access::atk
