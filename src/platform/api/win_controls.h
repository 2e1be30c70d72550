// The standard controls' window classes ("button", "static", "edit"):
// their styles, messages, notifications and dialog codes.
#pragma once

#include "platform/api/win_types.h"

namespace win {

// "button" styles; the low four bits choose the kind.
constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
constexpr DWORD BS_RADIOBUTTON = 0x0004;
constexpr DWORD BS_GROUPBOX = 0x0007;
constexpr DWORD BS_AUTORADIOBUTTON = 0x0009;
constexpr DWORD BS_TYPEMASK = 0x000F;

// "static" styles; the low four bits choose the kind.
constexpr DWORD SS_LEFT = 0x0000;
constexpr DWORD SS_CENTER = 0x0001;
constexpr DWORD SS_RIGHT = 0x0002;
// The window text names an icon resource; the control takes its size.
constexpr DWORD SS_ICON = 0x0003;
constexpr DWORD SS_TYPEMASK = 0x000F;
constexpr DWORD SS_NOPREFIX = 0x0080;  // '&' is shown, not an underline

// "edit" styles (single-line fields only).
constexpr DWORD ES_LEFT = 0x0000;
// Without it, typing stops once the text would pass the visible width.
constexpr DWORD ES_AUTOHSCROLL = 0x0080;

// Button messages.
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;  // wParam: BST_CHECKED or BST_UNCHECKED
constexpr UINT BM_GETSTATE = 0x00F2;  // returns the BST_ flags
constexpr UINT BM_SETSTATE = 0x00F3;  // wParam: nonzero draws the button pushed in
// wParam: the new BS_ kind (BS_PUSHBUTTON <-> BS_DEFPUSHBUTTON); a nonzero
// low word of lParam redraws at once.
constexpr UINT BM_SETSTYLE = 0x00F4;
// Acts as a mouse click on an enabled button: an automatic radio button
// checks itself, clears the rest of its group, and BN_CLICKED goes out.
// The focus is left where it is.
constexpr UINT BM_CLICK = 0x00F5;

constexpr WPARAM BST_UNCHECKED = 0x0000;
constexpr WPARAM BST_CHECKED = 0x0001;
constexpr LRESULT BST_PUSHED = 0x0004;
constexpr LRESULT BST_FOCUS = 0x0008;

// Edit messages. Selections travel in the 16-bit platform's packing: the
// start in the low word and the end in the high word of lParam (EM_SETSEL)
// or of the result (EM_GETSEL). An end past the text means its end.
constexpr UINT EM_GETSEL = 0x00B0;
constexpr UINT EM_SETSEL = 0x00B1;
// wParam: the most characters typing or pasting may leave in the field;
// 0 allows 65535.
constexpr UINT EM_LIMITTEXT = 0x00C5;

// Notification codes, in the high word of WM_COMMAND's lParam (the
// control's handle, as WindowWord, in the low word; its id in wParam).
constexpr WORD BN_CLICKED = 0;
constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;
constexpr WORD EN_CHANGE = 0x0300;
constexpr WORD EN_MAXTEXT = 0x0501;  // typing or a paste did not fit

// A font travels in 16 bits inside WM_SETFONT's wParam (a nonzero low
// word of lParam redraws the control): FontWord gives that form of a font
// and the control finds the font again with FontFromWord. WM_GETFONT
// answers with the whole handle's value, 0 for the system font.
WORD FontWord(HFONT font);
HFONT FontFromWord(WORD word);  // null when no font was given that form

// WM_GETDLGCODE's answer: what a control is and which keys it handles
// itself, so that the dialog manager leaves them to it.
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;  // takes EM_SETSEL: select all when tabbed into
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
constexpr LRESULT DLGC_STATIC = 0x0100;  // takes no focus; its mnemonic moves on
constexpr LRESULT DLGC_BUTTON = 0x2000;

}  // namespace win
