// The program's own icon, which every window of the program shows.
#pragma once

#include <QIcon>

// The icon in each size that is built into the program.
QIcon program_icon();
