// AtkTable: a table's size, its cells by place, and its headers.
#include "platform/access/atk/interfaces.h"
#include "platform/access/atk/node_object.h"
#include "platform/access/atk/table_headers.h"
#include "platform/access/atk/tree.h"

namespace win::access::atk {

namespace {

// A table that is gone has 0 rows, and likewise 0 columns in GetNColumns.
gint GetNRows(AtkTable* table) {
  NodeInfo info;
  return DescribeNode(ATK_OBJECT(table), info) ? info.rows : 0;
}

gint GetNColumns(AtkTable* table) {
  NodeInfo info;
  return DescribeNode(ATK_OBJECT(table), info) ? info.columns : 0;
}

// FindCell lends the tree's object, while ref_at hands a reference to the caller.
AtkObject* RefAt(AtkTable* table, gint row, gint column) {
  AtkObject* cell = FindCell(ATK_OBJECT(table), row, column).cell;
  return cell ? ATK_OBJECT(g_object_ref(cell)) : nullptr;
}

// The index is in the numbering that PlaceOf takes, so the two directions agree; it is -1 when no
// child has that place.
gint GetIndexAt(AtkTable* table, gint row, gint column) { return FindCell(ATK_OBJECT(table), row, column).index; }

// The place of the table's child at this index; false if it is no cell.
bool PlaceOf(AtkTable* table, gint index, NodeInfo& cell) {
  AtkObject* object = ATK_OBJECT(table);
  NodeRecord& record = RecordOf(object);
  NodeInfo info;
  // A gone table has a null tree, so it must be turned away before ChildrenOf. A negative index
  // would become a huge one in the cast below.
  if (!DescribeNode(object, info) || index < 0) return false;
  std::vector<NodeId> children = record.tree->ChildrenOf(record.node);
  // The child is described into cell, apart from the table's own info. It may be filled even when
  // the result is false, as for a child of another role, so callers read it only on true.
  return static_cast<std::size_t>(index) < children.size() &&
         record.tree->host().Describe(children[index], cell) && cell.role == Role::TableCell;
}

gint GetRowAtIndex(AtkTable* table, gint index) {
  NodeInfo cell;
  return PlaceOf(table, index, cell) ? cell.row : -1;
}

gint GetColumnAtIndex(AtkTable* table, gint index) {
  NodeInfo cell;
  return PlaceOf(table, index, cell) ? cell.column : -1;
}

// HeaderObject brings the name up to date first. The string belongs to the header object and lasts
// until its name is next set, so the caller must not free it.
const gchar* Description(AtkTable* table, HeaderKind kind, gint index) {
  AtkObject* header = HeaderObject(ATK_OBJECT(table), kind, index);
  return header ? atk_object_get_name(header) : nullptr;
}

const gchar* GetColumnDescription(AtkTable* table, gint column) {
  return Description(table, HeaderKind::Column, column);
}

const gchar* GetRowDescription(AtkTable* table, gint row) { return Description(table, HeaderKind::Row, row); }

// Unlike RefAt, this lends the object: the table's record owns it, and the caller has no reference
// to drop.
AtkObject* GetColumnHeader(AtkTable* table, gint column) {
  return HeaderObject(ATK_OBJECT(table), HeaderKind::Column, column);
}

AtkObject* GetRowHeader(AtkTable* table, gint row) { return HeaderObject(ATK_OBJECT(table), HeaderKind::Row, row); }

}  // namespace

// Runs when GObject sets up the interface for a type; slots not named here keep the interface's
// defaults.
void InitTable(gpointer iface, gpointer) {
  auto* table = static_cast<AtkTableIface*>(iface);
  table->get_n_rows = GetNRows;
  table->get_n_columns = GetNColumns;
  table->ref_at = RefAt;
  table->get_index_at = GetIndexAt;
  table->get_row_at_index = GetRowAtIndex;
  table->get_column_at_index = GetColumnAtIndex;
  table->get_column_description = GetColumnDescription;
  table->get_row_description = GetRowDescription;
  table->get_column_header = GetColumnHeader;
  table->get_row_header = GetRowHeader;
}

}  // namespace win::access::atk
