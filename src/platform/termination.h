#pragma once
// The system's request that the program end: SIGTERM (what a desktop sends
// at log-out or shutdown, or a service manager at stop), SIGINT (Ctrl+C in
// a terminal) and SIGHUP (the terminal went). Unlike the player's own close
// it asks nothing: the frame loops see it within a frame and end the run the
// ordinary way (the saves written, exit code 0). The window's library is told
// to leave these signals alone, or it would turn them into a window close,
// which a screen may answer with a question nobody is there to read.
namespace platform {

// Takes the three signals over; call once, early in main.
void CatchTerminationRequests();
// The signal that asked the program to end, or 0.
int TerminationRequested();
// Its name ("SIGTERM", ...), for the run's last line.
const char* TerminationSignalName(int signal);

}  // namespace platform
