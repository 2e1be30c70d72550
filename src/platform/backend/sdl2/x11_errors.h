// What the X connection does with an error the server reports, and with
// the loss of the server.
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

// When the connection breaks (the X server has gone), the process ends at
// once with one line on stderr and status 1. Xlib's own handler calls
// exit(), whose exit handlers and destructors talk to the lost server
// again and then abort or spin for ever; no settings write can be half
// done, since no X call is made during one. Call after SDL's video starts.
void EndOnLostConnection();

}  // namespace win
