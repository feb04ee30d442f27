// Keeps the screens library non-empty while it grows.
namespace k316_screens_anchor { int anchor = 0; }
