#include "model/applications/pending_parts.h"

namespace {

constexpr std::size_t flow_element_bytes = 78;

}  // namespace

Par* make_flow_formula_standin() { return new standin_bytes(0); }                        // STAND-IN(flow formula)
Par* make_flow_element_standin() { return new standin_group(flow_element_bytes); }      // STAND-IN(flow element)
Par* make_auxiliary_values_line_standin() { return new standin_bytes(0); }              // STAND-IN(auxiliary values)
Par* make_input_assignment_line_standin() { return new standin_bytes(0); }              // STAND-IN(input assignment)
