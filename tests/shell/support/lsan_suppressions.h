// Fontconfig keeps its caches for the whole process; the leak checker is told so. Included by exactly
// one source file of each test program that shows widgets.
#pragma once

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
