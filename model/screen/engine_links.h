// What the screen engine asks of the groups behind some items: the questions and pop-ups that those items
// raise, the import of a user medium, and the captions of process values. Each is one call here, so that
// the engine does not depend on how those groups are built.
#pragma once

#include <cstdint>

class sett_qr7;
struct media_entry;

// Asks the shell for a medium or characteristic file to import (an import_kind).
void engine_request_import(std::uint8_t kind);
// Raises the question whether to remove auxiliary value `value` (its answers: "Remove").
void engine_ask_remove_value(std::uint8_t value);
// Raises the question whether to remove a user medium or characteristic of the document's index.
void engine_ask_remove_record(sett_qr7& doc, const media_entry& record, bool characteristic);
// Opens the name and password pop-up in `mode` ('>' the administrator password, '?' the website
// password); the edit engine answers with its popup id.
void engine_open_password_popup(char mode);
// The caption of process value `value` into the document caption in a value_caption_style; `variant`
// 0 to 3 names one of its totalisers (no_variant: the value itself).
void engine_value_caption(sett_qr7& doc, std::uint8_t value, std::uint8_t style, std::uint8_t variant);
