// AtkText: a node's text, caret and selection, read from the host on each
// call; offsets count characters.
#include <algorithm>

#include "platform/access/atk/interfaces.h"
#include "platform/access/atk/node_object.h"
#include "platform/access/atk/text_boundaries.h"

namespace win::access::atk {

namespace {

// One call's reading of the node, so that the offsets and text in an answer come from the same
// moment. For a node that is gone chars stays empty.
struct TextNow {
  bool alive = false;
  NodeInfo info;
  std::u32string chars;
  int Size() const { return static_cast<int>(chars.size()); }
};

TextNow Read(AtkText* text) {
  TextNow now;
  now.alive = DescribeNode(ATK_OBJECT(text), now.info);
  if (now.alive) now.chars = Characters(now.info.text);
  return now;
}

// start is clamped first and then bounds end from below, so the length is never negative: 5 to 2
// in a text of 10 gives an empty string. The caller frees the copy.
gchar* Slice(const TextNow& now, TextSpan span) {
  int start = std::clamp(span.start, 0, now.Size());
  int end = std::clamp(span.end, start, now.Size());
  return g_strdup(Utf8(std::u32string_view(now.chars).substr(start, end - start)).c_str());
}

gchar* GetText(AtkText* text, gint start, gint end) {
  TextNow now = Read(text);
  // A negative end means the end of the text.
  return Slice(now, TextSpan{start, end < 0 ? now.Size() : end});
}

gint GetCharacterCount(AtkText* text) { return Read(text).Size(); }

gint GetCaretOffset(AtkText* text) {
  TextNow now = Read(text);
  // The host's caret is kept within the text just read; -1 tells a node that is gone from a caret
  // at 0.
  return now.alive ? std::clamp(now.info.caret, 0, now.Size()) : -1;
}

gunichar GetCharacterAtOffset(AtkText* text, gint offset) {
  TextNow now = Read(text);
  return offset >= 0 && offset < now.Size() ? now.chars[offset] : 0;
}

// The offsets go out just as the span has them; only the text is clamped.
gchar* Answer(const TextNow& now, TextSpan span, gint* start, gint* end) {
  *start = span.start;
  *end = span.end;
  return Slice(now, span);
}

gchar* GetTextAtOffset(AtkText* text, gint offset, AtkTextBoundary boundary, gint* start, gint* end) {
  TextNow now = Read(text);
  return Answer(now, SpanAt(now.chars, offset, boundary), start, end);
}

gchar* GetStringAtOffset(AtkText* text, gint offset, AtkTextGranularity granularity, gint* start, gint* end) {
  TextNow now = Read(text);
  return Answer(now, UnitAt(now.chars, offset, granularity), start, end);
}

// The text is one run without attributes of its own; a reader takes each
// run's bounds to cut a line into what it speaks.
AtkAttributeSet* GetRunAttributes(AtkText* text, gint, gint* start, gint* end) {
  *start = 0;
  *end = Read(text).Size();
  // An AtkAttributeSet is a GSList, whose empty list is null.
  return nullptr;
}

// Equal ends are a mere caret, not a selection.
bool HasSelection(const TextNow& now) { return now.alive && now.info.selectionStart != now.info.selectionEnd; }

gint GetNSelections(AtkText* text) { return HasSelection(Read(text)) ? 1 : 0; }

gchar* GetSelection(AtkText* text, gint index, gint* start, gint* end) {
  TextNow now = Read(text);
  // There is at most one selection, so any other index gets an empty string and the offsets 0 and
  // 0.
  if (index != 0 || !HasSelection(now)) return Answer(now, TextSpan{}, start, end);
  // A selection from 7 to 3 is answered as 3 to 7. minmax gives references into now.info, so now
  // must outlive them.
  auto [low, high] = std::minmax(now.info.selectionStart, now.info.selectionEnd);
  return Answer(now, TextSpan{low, high}, start, end);
}

// The one way to the host for setting the caret or the selection. Negative offsets are refused
// here; the upper limit is left to the host, whose answer is passed on.
bool Select(AtkText* text, int start, int end) {
  AtkObject* object = ATK_OBJECT(text);
  Host* host = HostOf(object);
  return host && start >= 0 && end >= 0 && host->SetSelection(RecordOf(object).node, start, end);
}

gboolean AddSelection(AtkText* text, gint start, gint end) { return Select(text, start, end); }

gboolean SetSelection(AtkText* text, gint index, gint start, gint end) {
  return index == 0 && Select(text, start, end);
}

// Collapses the selection onto the caret as just read; with nothing selected the host is not asked
// and the answer is FALSE.
gboolean RemoveSelection(AtkText* text, gint index) {
  TextNow now = Read(text);
  return index == 0 && HasSelection(now) && Select(text, now.info.caret, now.info.caret);
}

// A caret is set as a selection whose ends meet.
gboolean SetCaretOffset(AtkText* text, gint offset) { return Select(text, offset, offset); }

}  // namespace

// Slots not set here keep the interface's defaults.
void InitText(gpointer iface, gpointer) {
  auto* text = static_cast<AtkTextIface*>(iface);
  text->get_text = GetText;
  text->get_character_count = GetCharacterCount;
  text->get_caret_offset = GetCaretOffset;
  text->set_caret_offset = SetCaretOffset;
  text->get_character_at_offset = GetCharacterAtOffset;
  text->get_text_at_offset = GetTextAtOffset;
  text->get_string_at_offset = GetStringAtOffset;
  text->get_run_attributes = GetRunAttributes;
  text->get_n_selections = GetNSelections;
  text->get_selection = GetSelection;
  text->add_selection = AddSelection;
  text->set_selection = SetSelection;
  text->remove_selection = RemoveSelection;
}

}  // namespace win::access::atk
