// The main window's document window is TfrChild, the window that builds a document's screen from the
// registered section frames.
#pragma once

#include <memory>

#include "model/sett.h"

class TfrMain;
class document_window;

// A new document window of `main` that owns `document`.
document_window* open_screen_document_window(TfrMain& main, std::unique_ptr<sett> document);
