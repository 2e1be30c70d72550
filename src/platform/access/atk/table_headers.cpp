/*
 * Gives a table's headers objects of their own and finds its cells by place. Both functions ask
 * the host afresh on each call; header objects are then kept in the table's NodeRecord and reused,
 * while cell objects come from the tree.
 */
#include "platform/access/atk/table_headers.h"

#include <string>
#include <vector>

#include "platform/access/atk/node_object.h"
#include "platform/access/atk/tree.h"

namespace win::access::atk {

AtkObject* HeaderObject(AtkObject* table, HeaderKind kind, int index) {
  NodeInfo info;
  if (!DescribeNode(table, info)) return nullptr;
  bool column = kind == HeaderKind::Column;
  const std::vector<std::string>& names = column ? info.columnHeaders : info.rowHeaders;
  if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return nullptr;
  NodeRecord& record = RecordOf(table);
  std::vector<AtkObject*>& headers = column ? record.columnHeaders : record.rowHeaders;
  // Fills the gap up to the index, so that position and index agree: asking first for column 2
  // makes headers 0, 1 and 2.
  while (headers.size() <= static_cast<std::size_t>(index)) {
    auto* header = ATK_OBJECT(g_object_new(ATK_TYPE_OBJECT, nullptr));
    atk_object_set_role(header, column ? ATK_ROLE_TABLE_COLUMN_HEADER : ATK_ROLE_TABLE_ROW_HEADER);
    headers.push_back(header);
  }
  AtkObject* header = headers[index];
  const gchar* shown = atk_object_get_name(header);
  // A new header has no name yet; an unchanged name is not set again, so that no needless name
  // change is announced.
  if (!shown || names[index] != shown) atk_object_set_name(header, names[index].c_str());
  return header;
}

// Asks the host about each child in turn until one matches; only that child gets an object. The
// index counts all children, not cells alone.
CellAt FindCell(AtkObject* table, int row, int column) {
  NodeRecord& record = RecordOf(table);
  if (!record.tree) return CellAt{};
  NodeInfo info;
  std::vector<NodeId> children = record.tree->ChildrenOf(record.node);
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (record.tree->host().Describe(children[i], info) && info.row == row && info.column == column) {
      return CellAt{record.tree->ObjectFor(children[i]), static_cast<int>(i)};
    }
  }
  return CellAt{};
}

}  // namespace win::access::atk
