// Keeps the platform library non-empty while it grows.
namespace k316_platform_anchor { int anchor = 0; }
