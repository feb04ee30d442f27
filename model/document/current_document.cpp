#include "model/document/current_document.h"

sett_qr7* current_document = nullptr;
