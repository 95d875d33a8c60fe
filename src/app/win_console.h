// The command prompt's side of honegumi.exe on Windows. The program is a
// console program, so that `honegumi calc` and `honegumi report` print into
// the prompt they are started from and scripts can wait for them; the window
// lets go of the console Windows opens for it when it is started from
// Explorer. Elsewhere both functions do nothing.
#pragma once

namespace honegumi {

// Puts the arguments into UTF-8 from the wide command line, as the commands
// read them (the C run time hands them over in the ANSI code page, which
// cannot name every file); the window gives Qt the run time's own arguments
// instead, from which Qt reads the wide command line itself. Makes standard
// output and standard error binary, so that the program prints the same
// bytes as on Linux into pipes and files; where one of them is a console,
// its UTF-8 goes to the console through WriteConsoleW (a thread that copies
// it from a pipe until the program ends), since bytes written to a console
// are read in the console's code page.
void prepareConsole(int& argc, char**& argv);

// Before the window opens: gives standard output and standard error their
// console back, then closes the program's console when it is the only
// program using it (started from Explorer), keeps it when it is shared with
// a command prompt.
void releaseOwnConsole();

}  // namespace honegumi
