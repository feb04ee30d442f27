/*
 * Holds the diameter limits of the standard flow elements and tests a pair of diameters against
 * them. A caller gets the row of its type from limits_of(), which is null for other types, and
 * passes it to check_diameters(); the result carries both the verdict and the diameters to use.
 */
#include "model/applications/flow_element_limits.h"

#include "model/applications/installation.h"

namespace {

// Rows by type 2 .. 10: orifices with flange, D-D/2 and corner taps, ISA 1932 nozzle, long radius nozzle,
// Venturi nozzle, Venturi tubes cast, machined and rough welded.
constexpr diameter_limits standard_limits[] = {
    {50, 1000, 12.5, 0.1, 0.75}, {50, 1000, 12.5, 0.1, 0.75}, {50, 1000, 12.5, 0.1, 0.75},
    {50, 500, 0, 0.3, 0.8},      {50, 630, 0, 0.2, 0.8},      {65, 500, 50, 0.316, 0.775},
    {100, 800, 0, 0.3, 0.75},    {50, 250, 0, 0.4, 0.75},     {200, 1200, 0, 0.4, 0.7},
};

bool pipe_inside(const diameter_limits& l, double pipe)
{
    return not_below(pipe, l.pipe_min) && not_above(pipe, l.pipe_max);
}

}  // namespace

const diameter_limits* limits_of(std::uint8_t type)
{
    // Type 5, the ISA 1932 nozzle, reads row 3; the rows must stay in enum order.
    return is_standard_type(type) ? &standard_limits[type - first_standard_type] : nullptr;
}

diameter_check check_diameters(const diameter_limits& l, double orifice, double pipe, bool orifice_changed)
{
    diameter_check check;
    check.orifice = orifice;
    check.pipe = pipe;
    if (!pipe_inside(l, pipe)) {
        check.result = diameter_check::pipe_outside;
        return check;
    }
    if (!not_below(orifice, l.orifice_min)) {
        check.result = diameter_check::orifice_too_small;
        return check;
    }
    // The pipe has passed its minimum by now, so the divisor cannot be zero.
    const double beta = orifice / pipe;
    const bool below = !not_below(beta, l.beta_min);
    if (!below && not_above(beta, l.beta_max)) return check;

    // With flange taps, d = 80 and D = 100 give beta 0.8, above 0.75. If d was just changed, D
    // becomes 106.67; otherwise d becomes 75. With d = 900 and D = 1000, a changed d would need D
    // = 1200, which is over 1000 and refused.
    const double bound = below ? l.beta_min : l.beta_max;
    if (orifice_changed) {
        check.pipe = orifice / bound;
        check.result = pipe_inside(l, check.pipe) ? diameter_check::corrected : diameter_check::pipe_outside;
    } else {
        check.orifice = pipe * bound;
        check.result = not_below(check.orifice, l.orifice_min) ? diameter_check::corrected
                                                               : diameter_check::orifice_too_small;
    }
    return check;
}
