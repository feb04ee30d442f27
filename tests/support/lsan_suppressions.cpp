// Fontconfig keeps its caches for the whole process; the leak checker is told so. Linked into every test
// program that shows widgets.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
