// The screen engine as the document sees it: resolves an item id of a section frame to the parameter it
// shows and runs the document's operation byte on it (a screen_operation). The screen layer above the
// document implements it (model/screen/screen_engine.h); whoever makes a document hands it over, so
// that the document's calls reach the layer above only through this pointer.
//
// `image_followed_tree`: the action knew, as it began, that the settings image followed the trees (false
// but for an edit); the refresh after an edit that changed one leaf alone may then write only that leaf's
// group. The engine answers whether the image follows the trees after the operation, which it does when
// an accepted edit or a finished pop-up walked through the settings tree and its refresh brought the
// image up to date.
#pragma once

#include <cstdint>

class sett_qr7;

using screen_engine = bool (*)(sett_qr7& document, std::uint32_t item_id, bool image_followed_tree);
