// What the X connection does with an error the server reports.
#pragma once

namespace win {

// Xlib's default handler ends the process on any error. A request on a
// window that has just gone is harmless: SDL sends its wake-up message
// over a second connection, which can reach the server after the window's
// destruction, and the error comes back as SDL closes that connection at
// exit. Errors naming a vanished window or drawable are therefore ignored;
// every other error still goes to the handler that was there before. Call
// before SDL's video starts: SDL keeps the handler it finds and puts it
// back when it shuts down, before it closes its connections.
void IgnoreErrorsOfVanishedWindows();

}  // namespace win
