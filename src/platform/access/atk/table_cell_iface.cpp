// AtkTableCell: a cell's place in its table, and its headers.
#include "platform/access/atk/interfaces.h"
#include "platform/access/atk/node_object.h"
#include "platform/access/atk/table_headers.h"
#include "platform/access/atk/tree.h"

namespace win::access::atk {

namespace {

// A negative row or column counts as no position; the outputs are then left as they were.
gboolean GetPosition(AtkTableCell* cell, gint* row, gint* column) {
  NodeInfo info;
  if (!DescribeNode(ATK_OBJECT(cell), info) || info.row < 0 || info.column < 0) return FALSE;
  *row = info.row;
  *column = info.column;
  return TRUE;
}

gint GetSpan(AtkTableCell*) { return 1; }

// The spans are written even when the position is not known and the result is FALSE.
gboolean GetRowColumnSpan(AtkTableCell* cell, gint* row, gint* column, gint* rowSpan, gint* columnSpan) {
  *rowSpan = *columnSpan = 1;
  return GetPosition(cell, row, column);
}

// atk_object_get_parent only lends its result, while get_table hands a reference to the caller, so
// one is added.
AtkObject* GetTable(AtkTableCell* cell) {
  AtkObject* parent = atk_object_get_parent(ATK_OBJECT(cell));
  return parent ? ATK_OBJECT(g_object_ref(parent)) : nullptr;
}

// The array holds at most one header and is empty, not null, on failure. A cell at row 2, column 1
// gets column header 1 or row header 2.
GPtrArray* HeaderCells(AtkTableCell* cell, HeaderKind kind) {
  GPtrArray* headers = g_ptr_array_new_with_free_func(g_object_unref);
  gint row = -1;
  gint column = -1;
  AtkObject* table = atk_object_get_parent(ATK_OBJECT(cell));
  // HeaderObject reads the parent's node record, so a parent of another type must be turned away
  // here.
  if (!table || !IsNodeObject(table) || !GetPosition(cell, &row, &column)) return headers;
  AtkObject* header = HeaderObject(table, kind, kind == HeaderKind::Column ? column : row);
  // The array drops one reference per element when freed, and HeaderObject only lends the header.
  if (header) g_ptr_array_add(headers, g_object_ref(header));
  return headers;
}

GPtrArray* GetColumnHeaderCells(AtkTableCell* cell) { return HeaderCells(cell, HeaderKind::Column); }
GPtrArray* GetRowHeaderCells(AtkTableCell* cell) { return HeaderCells(cell, HeaderKind::Row); }

}  // namespace

void InitTableCell(gpointer iface, gpointer) {
  auto* cell = static_cast<AtkTableCellIface*>(iface);
  cell->get_position = GetPosition;
  cell->get_row_span = GetSpan;
  cell->get_column_span = GetSpan;
  cell->get_row_column_span = GetRowColumnSpan;
  cell->get_table = GetTable;
  cell->get_column_header_cells = GetColumnHeaderCells;
  cell->get_row_header_cells = GetRowHeaderCells;
}

}  // namespace win::access::atk
