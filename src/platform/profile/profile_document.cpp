/*
 * Finds and changes entries in the text of an INI file without building a tree of it. ScanLines
 * walks the bytes line by line, Parse classifies each line, and a visitor from Find or Set decides
 * when to stop. Set first only notes positions and edits the bytes after the scan, because the
 * lines and views handed to the visitor point into them. Names are compared in Windows-1252, and
 * new text is turned into UTF-8 before it is stored.
 */
#include "platform/profile/profile_document.h"

#include <algorithm>
#include <cassert>

#include "platform/text/cp1252.h"

namespace win::profile {
namespace {

constexpr std::string_view kBlanks = " \t\v\f\r";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// Folds the letters a to z only, whatever the locale, so accented letters must match exactly.
char FoldCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameLetters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

// `fileName` as it stands in the file, `name` as the program passes it.
bool NamesMatch(std::string_view fileName, std::string_view name) {
  const bool ascii = std::all_of(fileName.begin(), fileName.end(), [](char c) { return (c & 0x80) == 0; });
  if (ascii) return SameLetters(fileName, Trim(name));  // the usual case, without a copy
  // The program's name is Windows-1252 already, so the file's name is converted to that before the
  // bytes are compared.
  return SameLetters(text::ToCp1252(fileName), Trim(name));
}

// One line: its text is [begin, textEnd), its line ending [textEnd, end).
struct Line {
  std::size_t begin = 0;
  std::size_t textEnd = 0;
  std::size_t end = 0;
};

Line LineAt(std::string_view bytes, std::size_t begin) {
  const std::size_t newline = bytes.find('\n', begin);
  if (newline == std::string_view::npos) return {begin, bytes.size(), bytes.size()};
  // A "\r" before the newline belongs to the ending: "a=1\r\n" at 0 has textEnd 3 and end 5. The
  // test against begin keeps the look back inside the line.
  const std::size_t textEnd = (newline > begin && bytes[newline - 1] == '\r') ? newline - 1 : newline;
  return {begin, textEnd, newline + 1};
}

enum class LineKind { Other, Blank, Section, Entry };

struct ParsedLine {
  LineKind kind = LineKind::Other;
  std::string_view name;   // the section's or the key's name, trimmed
  std::string_view value;  // an entry's value, trimmed
};

ParsedLine Parse(std::string_view text) {
  // With the mark left in place, a section head on the file's first line would not start with '['.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const std::string_view trimmed = Trim(text);
  if (trimmed.empty()) return {LineKind::Blank, {}, {}};
  if (trimmed.front() == ';') return {};
  if (trimmed.front() == '[') {
    const std::string_view inside = trimmed.substr(1);
    // Text after the ']' is ignored, and without a ']' the rest of the line is the name: "[Main"
    // names Main.
    return {LineKind::Section, Trim(inside.substr(0, inside.find(']'))), {}};
  }
  // The first '=' splits, so "a=b=c" is key a with value "b=c".
  const std::size_t equals = trimmed.find('=');
  if (equals == std::string_view::npos) return {};
  return {LineKind::Entry, Trim(trimmed.substr(0, equals)), Trim(trimmed.substr(equals + 1))};
}

// The first newline in the file decides, also where endings are mixed.
std::string_view LineEnding(std::string_view bytes) {
  const std::size_t newline = bytes.find('\n');
  return (newline != std::string_view::npos && newline > 0 && bytes[newline - 1] == '\r') ? "\r\n" : "\n";
}

bool IsEntry(const ParsedLine& parsed, std::string_view key) {
  return parsed.kind == LineKind::Entry && NamesMatch(parsed.name, key);
}

// Visits each line with whether it lies in a section named `section`, until
// the visitor returns false.
template <typename Visitor>
void ScanLines(std::string_view bytes, std::string_view section, Visitor visit) {
  bool inSection = false;
  for (std::size_t pos = 0; pos < bytes.size();) {
    const Line line = LineAt(bytes, pos);
    pos = line.end;
    const ParsedLine parsed = Parse(bytes.substr(line.begin, line.textEnd - line.begin));
    // Every head switches this on or off, so a section that appears twice is searched in both
    // places. Lines before the first head belong to no section.
    if (parsed.kind == LineKind::Section) inSection = NamesMatch(parsed.name, section);
    if (!visit(line, parsed, inSection)) return;
  }
}

}  // namespace

std::optional<std::string> ProfileDocument::Find(std::string_view section, std::string_view key) const {
  std::optional<std::string> value;
  ScanLines(bytes_, section, [&](const Line&, const ParsedLine& parsed, bool inSection) {
    if (!inSection || !IsEntry(parsed, key)) return true;
    value = text::ToCp1252(parsed.value);
    // Callers take the value as a C string, which ends at the first NUL.
    if (const std::size_t nul = value->find('\0'); nul != std::string::npos) value->resize(nul);
    return false;
  });
  return value;
}

void ProfileDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  assert(AcceptsEntry(section, key, value));
  std::optional<Line> keyLine;
  // Where a new key goes: after the last non-blank line of the first
  // section of that name, so blank lines ahead of the next head stay there.
  std::optional<Line> lastOfFirstSection;
  bool inFirstSection = false;
  ScanLines(bytes_, section, [&](const Line& line, const ParsedLine& parsed, bool inSection) {
    if (inSection && IsEntry(parsed, key)) {
      keyLine = line;
      return false;
    }
    // At the first matching head lastOfFirstSection is still empty, so this becomes true and the
    // head itself is noted below. A later head of the same name finds it set and turns this off.
    if (parsed.kind == LineKind::Section) inFirstSection = inSection && !lastOfFirstSection;
    // Adding y to A in "[A]\nx=1\n\n[B]\n" notes the line x=1, which ends at 8, so the new line
    // goes ahead of the blank one.
    if (inFirstSection && parsed.kind != LineKind::Blank) lastOfFirstSection = line;
    return true;
  });

  const std::string ending(LineEnding(bytes_));
  const std::string entry = text::ToUtf8(Trim(key)) + "=" + text::ToUtf8(value);
  if (keyLine) {
    // Only the text is replaced, so the line keeps its own ending even where it differs from the
    // rest of the file.
    bytes_.replace(keyLine->begin, keyLine->textEnd - keyLine->begin, entry);
  } else if (lastOfFirstSection) {
    const bool hasEnding = lastOfFirstSection->end > lastOfFirstSection->textEnd;
    // When the section ends the file without a newline, the ending goes first: "[A]\nx=1" becomes
    // "[A]\nx=1\ny=2\n". Otherwise the new key would be joined to the old value.
    bytes_.insert(lastOfFirstSection->end, hasEnding ? entry + ending : ending + entry + ending);
  } else {
    // Keeps the new head off an unfinished last line; an empty file gets no leading blank line.
    if (!bytes_.empty() && bytes_.back() != '\n') bytes_ += ending;
    bytes_.append("[").append(text::ToUtf8(Trim(section))).append("]").append(ending).append(entry).append(ending);
  }
}

bool AcceptsEntry(std::string_view section, std::string_view key, std::string_view value) {
  constexpr std::string_view kLineBreaks = "\r\n";
  const bool anyBreak = section.find_first_of(kLineBreaks) != std::string_view::npos ||
                        key.find_first_of(kLineBreaks) != std::string_view::npos ||
                        value.find_first_of(kLineBreaks) != std::string_view::npos;
  const std::string_view trimmedSection = Trim(section);
  const std::string_view trimmedKey = Trim(key);
  // Each test matches a rule of Parse: a ']' would cut the section name short, an '=' would split
  // the key too early, and a leading ';' or '[' would turn the entry into a comment or a head. The
  // trimmed names are tested because those are what Set writes.
  return !anyBreak && !trimmedSection.empty() && trimmedSection.find(']') == std::string_view::npos &&
         !trimmedKey.empty() && trimmedKey.find('=') == std::string_view::npos && trimmedKey.front() != ';' &&
         trimmedKey.front() != '[';
}

}  // namespace win::profile
