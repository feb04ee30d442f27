// The document that the model is serving: every parameter object reaches its document through it.
#pragma once

class sett_qr7;

// Set by every document operation that reaches parameter code, before it does; null when no document is
// being served.
extern sett_qr7* current_document;
