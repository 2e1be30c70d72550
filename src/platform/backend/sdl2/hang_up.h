// SIGHUP (the terminal or the session going away) as a request to quit.
#pragma once

namespace win {

// SDL turns SIGINT and SIGTERM into its quit event, which the layer
// honours in every state; SIGHUP would end the process on the spot, so it
// is made to ask in the same way. A SIGHUP the process was started to
// ignore (nohup) stays ignored. Call after SDL's events have started.
void HangUpAsQuit();

// Gives SIGHUP back its default action, once SDL has stopped.
void RestoreHangUp();

}  // namespace win
