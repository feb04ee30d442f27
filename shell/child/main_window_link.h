// Makes the document window of the screens (TfrChild) the main window's document window: every new,
// opened or typical document then opens in a TfrChild that builds its screen from the registered frames.
#pragma once

class TfrMain;

// Installs the factory in the main window; call once at program start, after the frames were
// registered (register_screen_frames with frame_registry::standard()).
void use_screen_document_windows();
