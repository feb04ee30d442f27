// The user media and characteristics of a document: a file's medium or characteristic taken into the
// media block on request, and a record removed on the answer to its question.
#pragma once

#include <cstdint>

#include "model/file/media_chain.h"

class sett_qr7;

// Raises the question whether to remove `record` of the document's media list (or its characteristics
// list): its one answer removes the record unless it is in use.
void ask_remove_user_record(sett_qr7& doc, const media_entry& record, bool characteristic);

// Removes `record` unless a main application measures the medium or an input uses the characteristic
// (a device message then): the records after it move down, the index is rebuilt and the change recorded.
// Answers 2 when removed, else 0 (also for a record that is no longer in the index).
std::uint8_t remove_user_record(sett_qr7& doc, const media_entry& record, bool characteristic);
