// Single-line edit fields: typing, the caret keys, selections, the text
// limit and the visible width, the clipboard, and how the field looks.
#include "control_fixture.h"

namespace win::test {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kVkOem = 0xBA;  // a key that types punctuation

// Types into and clicks on a single-line field with id 105 and checks three things: its text, its
// selection and the notifications it sends. The helpers Type and Key queue input for the backend
// window and then pump, so it goes to whichever control has the focus, whereas Selection and
// SelectAll address the field edit directly. A test that makes a second field must therefore focus
// it before typing and read it with Text.
class EditTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // The New Players dialog's name field: 86 by 12 dialog units.
    edit = MakeField(0, RECT{20, 20, 149, 39});
    SetFocus(edit);
    Pump();
    // Taking the focus can itself notify the parent. Clearing the list lets tests compare it with
    // exact sequences.
    commands.clear();
  }
  // The id is fixed at 105, so a second field's notifications look the same as the first one's.
  HWND MakeField(DWORD style, RECT r) { return MakeControl("edit", "", WS_BORDER | WS_TABSTOP | style, r, 105); }
  // The result is the field's own Windows-1252 bytes, at most 255 of them plus the terminator.
  std::string Text(HWND field) {
    char text[256] = {};
    GetWindowText(field, text, sizeof text);
    return text;
  }
  // EM_GETSEL packs the start into the low word and the end into the high word: 0x00050003 is the
  // selection 3 to 5. Equal halves mean a bare caret.
  std::pair<int, int> Selection() {
    auto packed = static_cast<std::uint32_t>(SendMessage(edit, EM_GETSEL, 0, 0));
    return {LOWORD(packed), HIWORD(packed)};
  }
  // Sends a key and its character together: 'a' goes as key 'A' with the text "a", and '!' as
  // kVkOem with the text "!". The single Pump comes after the last character, and an empty string
  // does nothing but pump.
  void Type(const std::string& text) {
    for (char c : text) {
      // The casts matter because isalnum and toupper are undefined for the negative values a plain
      // char can hold.
      int key = std::isalnum(static_cast<unsigned char>(c)) ? std::toupper(static_cast<unsigned char>(c)) : kVkOem;
      headless->TypeKey(window, key, std::string(1, c));
    }
    Pump();
  }
  // Presses a key that carries no text. The modifier goes down before it and up after it, so it is
  // held for exactly this key; 0 means none.
  void Key(int key, int modifier = 0) {
    if (modifier) headless->PressKey(window, modifier);
    headless->TypeKey(window, key);
    if (modifier) headless->ReleaseKey(window, modifier);
    Pump();
  }
  // lParam holds the start in its low word and the end in its high word. 0xFFFF lies beyond the
  // text, so the selection ends at its last character: 0 to 5 for "hello".
  void SelectAll() { SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 0xFFFF)); }
  HWND edit;
};

// Both strings have the form the fixture's handler writes, the control's id and then the code in
// decimal.
const std::string kChange = "105 768";   // EN_CHANGE
const std::string kMaxText = "105 1281";  // EN_MAXTEXT

TEST_F(EditTest, TypingAndTheEditingKeysWorkAtTheCaret) {
  Type("abc");
  EXPECT_EQ(Text(edit), "abc");
  EXPECT_THAT(commands, ElementsAre(kChange, kChange, kChange));
  struct Step {
    int key;
    std::string typed;
    std::string expected;
  };
  // With | as the caret, the text starts as abc| and goes through abX|c, 0|abXc, 0abXc!|, 0abXc|,
  // |0abXc, |abXc, a|bXc and |bXc. Each step builds on the one before, so their order is part of
  // the test.
  const Step steps[] = {
      {VK_LEFT, "X", "abXc"},  {VK_HOME, "0", "0abXc"}, {VK_END, "!", "0abXc!"},
      {VK_BACK, "", "0abXc"},  {VK_HOME, "", "0abXc"},  {VK_DELETE, "", "abXc"},
      {VK_RIGHT, "", "abXc"},  {VK_BACK, "", "bXc"},
  };
  for (const Step& step : steps) {
    Key(step.key);
    Type(step.typed);
    EXPECT_EQ(Text(edit), step.expected) << step.key;
  }
  EXPECT_EQ(Selection(), std::make_pair(0, 0));
}

TEST_F(EditTest, ShiftExtendsTheSelectionAndTypingReplacesIt) {
  SetWindowText(edit, "hello");
  SelectAll();
  EXPECT_EQ(Selection(), std::make_pair(0, 5));
  Type("j");
  EXPECT_EQ(Text(edit), "j");

  SetWindowText(edit, "hello");
  // End puts the caret at 5 whatever SetWindowText did with it. Two Shift+Left then move it to 3
  // while the other end stays at 5.
  Key(VK_END);
  Key(VK_LEFT, VK_SHIFT);
  Key(VK_LEFT, VK_SHIFT);
  EXPECT_EQ(Selection(), std::make_pair(3, 5));
  Key(VK_LEFT);
  EXPECT_EQ(Selection(), std::make_pair(3, 3)) << "Left closes the selection at its start";
  // From the caret at 3 this selects 0 to 3, so Delete removes "hel" and leaves "lo".
  Key(VK_HOME, VK_SHIFT);
  Key(VK_DELETE);
  EXPECT_EQ(Text(edit), "lo");
}

TEST_F(EditTest, TypingStopsAtTheLimit) {
  SendMessage(edit, EM_LIMITTEXT, 3, 0);
  Type("abcd");
  EXPECT_EQ(Text(edit), "abc");
  // The fourth letter is refused: it reports EN_MAXTEXT and no EN_CHANGE.
  EXPECT_THAT(commands, ElementsAre(kChange, kChange, kChange, kMaxText));
  // The text is at its limit of 3, but with all of it selected the new letter replaces it and the
  // length falls to 1.
  SelectAll();
  Type("z");
  EXPECT_EQ(Text(edit), "z") << "a replaced selection makes room";
}

TEST_F(EditTest, WithoutScrollingTypingStopsWhenTheFieldIsFull) {
  HDC dc = GetDC(edit);
  // Measured in a fresh DC, which has the system font, the one the field uses when it is given no
  // other.
  int w = LOWORD(GetTextExtent(dc, "W", 1));
  ReleaseDC(edit, dc);
  // 129 pixels less the border and a margin of 2 on each side.
  const std::size_t fits = (129 - 2 - 4) / w;
  Type(std::string(fits + 3, 'W'));
  EXPECT_EQ(Text(edit), std::string(fits, 'W'));
  EXPECT_EQ(commands.back(), kMaxText);

  // Just as wide as the first field, so ES_AUTOHSCROLL alone explains why the three extra letters
  // are accepted.
  HWND scrolling = MakeField(ES_AUTOHSCROLL, RECT{20, 60, 149, 79});
  SetFocus(scrolling);
  Type(std::string(fits + 3, 'W'));
  EXPECT_EQ(Text(scrolling), std::string(fits + 3, 'W'));
}

TEST_F(EditTest, APasteDropsControlCharactersAndIsCutToFit) {
  // CR, LF, tab and 0x7F are dropped and the five letters stay. The paste counts as one change,
  // not one per letter.
  headless->SetClipboardText("ab\r\ncd\te\x7f");
  Key('V', VK_CONTROL);
  EXPECT_EQ(Text(edit), "abcde");
  EXPECT_THAT(commands, ElementsAre(kChange));

  // Five characters are there, so three of the ten pasted digits fit and the caret ends at 8.
  SendMessage(edit, EM_LIMITTEXT, 8, 0);
  headless->SetClipboardText("0123456789");
  Key(VK_INSERT, VK_SHIFT);
  EXPECT_EQ(Text(edit), "abcde012");
  EXPECT_EQ(Selection(), std::make_pair(8, 8));

  // Once the line break is dropped nothing remains, and the selected text must not be deleted for
  // an empty paste.
  headless->SetClipboardText("\r\n");
  SelectAll();
  Key('V', VK_CONTROL);
  EXPECT_EQ(Text(edit), "abcde012") << "nothing to paste leaves the selection";
}

TEST_F(EditTest, CopyAndCutPutTheSelectionOnTheClipboardAsUtf8) {
  SetWindowText(edit, "caf\xE9 au lait");
  // Positions count characters of the field: four cover the accented letter, which takes one byte
  // here and two in the clipboard's UTF-8.
  SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 4));
  Key('C', VK_CONTROL);
  EXPECT_EQ(headless->ClipboardText(), "caf\xC3\xA9");
  EXPECT_EQ(Text(edit), "caf\xE9 au lait");
  // Starting at 5 leaves the space at index 4 in the field, hence the trailing space expected
  // after the cut.
  SendMessage(edit, EM_SETSEL, 0, MAKELONG(5, 0xFFFF));
  Key('X', VK_CONTROL);
  EXPECT_EQ(headless->ClipboardText(), "au lait");
  EXPECT_EQ(Text(edit), "caf\xE9 ");
}

TEST_F(EditTest, TheSelectionShowsHighlightedWhileTheFieldHasTheFocus) {
  SetWindowText(edit, "hello");
  SelectAll();
  std::vector<COLORREF> focused = Pixels(edit);
  EXPECT_GT(Count(focused, kHighlight), 20);
  EXPECT_EQ(Pixel(edit, 0, 0), kBlack) << "the border";
  SetFocus(main);
  std::vector<COLORREF> unfocused = Pixels(edit);
  EXPECT_EQ(Count(unfocused, kHighlight), 0);
  // Both pictures hold the same black border, so the extra black comes from the text.
  EXPECT_GT(Count(unfocused, kBlack), Count(focused, kBlack)) << "the text shows black again";
  EXPECT_THAT(commands, Contains("105 512"));  // EN_KILLFOCUS
}

TEST_F(EditTest, TheCaretBlinksAtTheInsertionPoint) {
  // Client x 2 inside the one-pixel border: the caret before the first
  // character, as tall as the text.
  auto caretColumn = [&] {
    std::vector<COLORREF> column;
    for (int y = 4; y < 14; ++y) column.push_back(Pixel(edit, 3, y));
    return column;
  };
  EXPECT_THAT(caretColumn(), Each(kBlack));
  // Long enough for the caret to go dark once. The Pump after it lets the field act on the elapsed
  // time.
  headless->Advance(600);
  Pump();
  EXPECT_THAT(caretColumn(), Each(kWhite));
  // In an empty field Home moves nothing, so only the key press itself can bring the caret back.
  Key(VK_HOME);
  EXPECT_THAT(caretColumn(), Each(kBlack)) << "a key shows it again at once";
}

TEST_F(EditTest, TheMousePlacesTheCaretAndDragsASelection) {
  SetWindowText(edit, "hello");
  // Setting the text reported a change, which would spoil the final check that the mouse causes
  // none.
  commands.clear();
  // x 120 is inside the field but beyond the text, so the caret goes to the end, 5.
  Click(edit, 120, 9);
  EXPECT_EQ(Selection(), std::make_pair(5, 5));
  headless->PressMouse(window, InMain(At(edit, 2, 9)));
  // x 300 is far outside the 129-pixel field. The drag must still reach it and extend the
  // selection to the end of the text.
  headless->MoveMouse(window, InMain(At(edit, 300, 9)));
  headless->ReleaseMouse(window, InMain(At(edit, 300, 9)));
  Pump();
  EXPECT_EQ(Selection(), std::make_pair(0, 5));
  EXPECT_THAT(commands, IsEmpty()) << "the text did not change";
}

}  // namespace
}  // namespace win::test
