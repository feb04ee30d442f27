// Program entry of the K316 settings editor.
#include "app/program.h"

int main(int argc, char** argv) { return run_program(argc, argv); }
