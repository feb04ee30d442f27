// What the screen engine asks of the rest of the document: moving the position, the questions and
// pop-ups that some items raise, and the captions of process values. Each is one call here, so that the
// engine does not depend on how navigation, questions, pop-ups and values are built.
#pragma once

#include <cstdint>

// Moves the position (255 keeps a part) and answers 3 when the screen must be rebuilt, else 0.
std::uint8_t engine_go_to_position(std::uint8_t group, std::uint8_t system, std::uint8_t value);
// Asks the shell for a medium (kind 0) or characteristic (kind 1) file to import.
void engine_request_import(std::uint8_t kind);
// Raises the question whether to remove auxiliary value `value` (its answers: "Remove").
void engine_ask_remove_value(std::uint8_t value);
// Raises the question whether to remove the user medium or characteristic `identifier`.
void engine_ask_remove_record(std::uint8_t identifier);
// Opens the name and password pop-up in `mode` ('>' the administrator password, '?' the website
// password); the edit engine answers with its popup id.
void engine_open_password_popup(char mode);
// The caption of process value `value` into the document caption: with style bit 0 its application
// letter and ".", with bit 1 its tag; `variant` 0 to 3 names one of its totalisers (255 none).
void engine_value_caption(std::uint8_t value, std::uint8_t style, std::uint8_t variant);
