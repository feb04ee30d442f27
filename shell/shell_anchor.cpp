// Keeps the shell library non-empty while it grows.
namespace k316_shell_anchor { int anchor = 0; }
