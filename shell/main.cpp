// Program entry. The main window comes with the shell; until then the program only reports so.
#include <cstdio>

int main()
{
    std::puts("K316 settings editor: the main window is not built yet.");
    return 0;
}
