// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+C, a logout's hang-up and a plain kill end the window's run the way closing the window
// does, so that what the program does at its end (ending the solvers it started, which run in
// process groups of their own and so do not get the terminal's Ctrl+C) is done then too.
#pragma once

namespace platform {

// Holds SIGINT, SIGTERM and SIGHUP back from every thread, to be taken by the event loop; call it
// first thing, before any thread starts (Qt's window-system connection starts one). Children
// started later get none held (SpawnChild clears the mask).
void HoldTerminationSignals();

// Makes each held signal quit the application's event loop. Call it once the application
// object exists; false when the signals could not be taken (they then stay held).
bool QuitOnTerminationSignals();

// For a run without an event loop (script mode): takes one held signal that has arrived, without
// waiting; 0 when none has.
int TakeTerminationSignal();

}  // namespace platform
