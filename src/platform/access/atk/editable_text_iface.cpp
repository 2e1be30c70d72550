// AtkEditableText: an edit field's text is replaced as a whole through the
// host, as if the user had typed it.
#include <algorithm>
#include <cstring>

#include "platform/access/atk/interfaces.h"
#include "platform/access/atk/node_object.h"
#include "platform/access/atk/text_boundaries.h"

namespace win::access::atk {

namespace {

// Hands the host the whole new text, not the edit. False if the object has lost its tree or the
// host refuses.
bool Replace(AtkEditableText* editable, const std::u32string& chars) {
  AtkObject* object = ATK_OBJECT(editable);
  Host* host = HostOf(object);
  return host && host->SetText(RecordOf(object).node, Utf8(chars));
}

// Every edit starts here: it fetches the text as the host has it now, and fails for a node that is
// gone or not editable at the moment.
bool Current(AtkEditableText* editable, std::u32string& chars) {
  NodeInfo info;
  if (!DescribeNode(ATK_OBJECT(editable), info) || !(info.states & kEditable)) return false;
  chars = Characters(info.text);
  return true;
}

void SetTextContents(AtkEditableText* editable, const gchar* string) {
  std::u32string chars;
  // Current is called for its check alone, as the old text is dropped. A null string empties the
  // field.
  if (Current(editable, chars)) Replace(editable, Characters(string ? string : ""));
}

void InsertText(AtkEditableText* editable, const gchar* string, gint length, gint* position) {
  std::u32string chars;
  if (!string || !position || !Current(editable, chars)) return;
  // The length counts bytes, while positions count characters. Negative means up to the
  // terminator, which also ends a string shorter than length.
  std::string utf8 = length < 0 ? std::string(string) : std::string(string, strnlen(string, length));
  std::u32string inserted = Characters(utf8);
  auto at = static_cast<std::size_t>(std::clamp(*position, 0, static_cast<int>(chars.size())));
  chars.insert(at, inserted);
  // The position moves past the insertion only if the host took the text. Inserting "é" at 9 into
  // "abcd" clamps to 4 and leaves 5, one character on though it is two bytes.
  if (Replace(editable, chars)) *position = static_cast<gint>(at + inserted.size());
}

void DeleteText(AtkEditableText* editable, gint start, gint end) {
  std::u32string chars;
  if (!Current(editable, chars)) return;
  auto size = static_cast<int>(chars.size());
  int from = std::clamp(start, 0, size);
  // A negative end means the end of the text: start 2 and end -1 in five characters erase three.
  // An end before the start is raised to it, so nothing is erased.
  int to = end < 0 ? size : std::clamp(end, from, size);
  if (from == to) return;
  chars.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
  Replace(editable, chars);
}

}  // namespace

void InitEditableText(gpointer iface, gpointer) {
  auto* editable = static_cast<AtkEditableTextIface*>(iface);
  editable->set_text_contents = SetTextContents;
  editable->insert_text = InsertText;
  editable->delete_text = DeleteText;
}

}  // namespace win::access::atk
