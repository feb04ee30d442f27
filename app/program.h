// The program's entry: the application object, the main window and the message loop.
#pragma once

// Runs the editor; returns the program's exit code.
int run_program(int argc, char** argv);
