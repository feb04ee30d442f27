/*
 * Each factory allocates a fresh placeholder on every call, sized at zero image bytes.
 */
#include "model/applications/pending_parts.h"

Par* make_auxiliary_values_line_standin() { return new standin_bytes(0); }              // STAND-IN(auxiliary values)
Par* make_input_assignment_line_standin() { return new standin_bytes(0); }              // STAND-IN(input assignment)
