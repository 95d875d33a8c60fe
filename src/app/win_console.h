// The command prompt's side of honegumi.exe on Windows. The program is a
// console program, so that `honegumi calc` and `honegumi report` print into
// the prompt they are started from and scripts can wait for them; the window
// lets go of the console Windows opens for it when it is started from
// Explorer. Elsewhere both functions do nothing.
#pragma once

namespace honegumi {

// Puts the arguments into UTF-8, as the rest of the program reads them
// (Windows hands them over in the ANSI code page, which cannot name every
// file), sets the console's output to UTF-8, and makes standard output and
// standard error binary, so that the program prints the same bytes as on
// Linux.
void prepareConsole(int& argc, char**& argv);

// Before the window opens: closes the program's console when it is the only
// program using it (started from Explorer), keeps it when it is shared with
// a command prompt.
void releaseOwnConsole();

}  // namespace honegumi
