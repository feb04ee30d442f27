// Every section's fields by name, and which fields a section has: a frame binds only fields of its
// section, which the frames' check walks through `section_has_field`.
#pragma once

#include "model/sett_fields_common.h"
#include "model/sett_fields_dialogs.h"
#include "model/sett_fields_functions.h"
#include "model/sett_fields_inputs.h"
#include "model/sett_fields_main_screen.h"
#include "model/sett_fields_media_admin.h"
#include "model/sett_fields_systems.h"
#include "model/sett_fields_values.h"

// Whether section `section` has a field family: the section frames and the pop-ups' dialogs.
constexpr bool section_has_fields(int section) { return section >= 20 && section <= 63; }

// Whether field `f` is one of section `section`'s (the fields every section shares included).
bool section_has_field(int section, int f);
