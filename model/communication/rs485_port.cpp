/*
 * Builds the settings group of the RS-485 port and keeps its rows in step with the chosen
 * protocol. The protocol and baud rate leaves refer to each other: a protocol change calls into
 * the baud rate, which reads the protocol back to decide whether 230400 may stay. Option leaves
 * store an index into their list, so the order of each list fixes the meaning of the stored
 * values.
 */
#include "model/communication/rs485_port.h"

#include "model/params/par_liczba.h"
#include "model/texts/device_text_ids.h"
#include "model/tree/child_rows.h"
#include "model/tree/context.h"

namespace {

enum rs485_child : int {
    child_protocol = 0,
    child_device_id = 1,
    child_baud_rate = 2,
    child_parity = 3,
    child_crc7 = 4,
    child_min_delay = 5,
    child_max_delay = 6,
    rs485_child_count = 7,
};

// Indices into the option lists below, not rates: an entry inserted ahead of them there would
// shift their meaning.
constexpr std::uint8_t baud_115200 = 0;
constexpr std::uint8_t baud_230400 = 1;
constexpr std::uint8_t parity_even = 1;

constexpr auto rs485_rows = std::to_array<help_row<rs485_child>>({
    {child_protocol, text_help_rs485_protocol},
    {child_device_id, text_help_rs485_device_id},
    {child_baud_rate, text_help_rs485_baud_rate},
    {child_parity, text_help_rs485_parity},
    {child_crc7, text_help_rs485_crc7},
    {child_min_delay, text_help_rs485_min_delay},
    {child_max_delay, text_help_rs485_max_delay},
});
static_assert(rows_in_child_order(rs485_rows, rs485_child_count));

const text_ref* protocol_options()
{
    static const text_ref options[] = {fixed_ref("ASCII"), fixed_ref("Modbus RTU"), fixed_ref("GSM"), end_ref()};
    return options;
}

// The apostrophe marks the option that lists start at.
const text_ref* baud_rate_options()
{
    static const text_ref options[] = {fixed_ref("115200"), fixed_ref("230400"), fixed_ref("'2400"),
                                       fixed_ref("4800"),   fixed_ref("9600"),   fixed_ref("19200"),
                                       fixed_ref("38400"),  fixed_ref("57600"),  end_ref()};
    return options;
}

const text_ref* parity_options()
{
    static const text_ref options[] = {fixed_ref("NONE"), fixed_ref("EVEN"), fixed_ref("ODD"), end_ref()};
    return options;
}

const text_ref* crc7_options()
{
    static const text_ref options[] = {device_ref(text_no_rs485), device_ref(text_yes_rs485), end_ref()};
    return options;
}

const text_ref* min_delay_options()
{
    // A stored 0 means 50 ms, although the shown list starts at 10 ms, which is index 7. Sorting
    // the entries would change what stored values mean.
    static const text_ref options[] = {fixed_ref("50 ms"),  fixed_ref("70 ms"),  fixed_ref("100 ms"),
                                       fixed_ref("150 ms"), fixed_ref("200 ms"), fixed_ref("300 ms"),
                                       fixed_ref("400 ms"), fixed_ref("'10 ms"), fixed_ref("20 ms"),
                                       fixed_ref("30 ms"),  end_ref()};
    return options;
}

const text_ref* max_delay_options()
{
    static const text_ref options[] = {fixed_ref("1500 ms"), fixed_ref("2000 ms"), fixed_ref("'500 ms"),
                                       fixed_ref("600 ms"),  fixed_ref("700 ms"),  fixed_ref("800 ms"),
                                       fixed_ref("1000 ms"), fixed_ref("1200 ms"), end_ref()};
    return options;
}

}  // namespace

Par_RSTryb::Par_RSTryb(Par_Pred& baud_rate)
    : Par_Opcja(device_text(text_protocol), protocol_options()), baud_rate_(baud_rate)
{
}

// The new protocol must already be in value here, since the baud rate reads it through its own
// pointer and gets no argument.
void Par_RSTryb::on_change(std::uint8_t) { baud_rate_.fall_back_below_ascii_only_rate(); }

Par_Pred::Par_Pred() : Par_Opcja(device_text(text_baud_rate), baud_rate_options()) {}

std::uint8_t Par_Pred::option_available()
{
    // Until Par_RS has linked the protocol, the pointer is null and 230400 counts as available.
    return value != baud_230400 || !protocol || reads_as_ascii(protocol->value);
}

void Par_Pred::fall_back_below_ascii_only_rate()
{
    // With 230400 (index 1) stored and the protocol changed to Modbus RTU, the value becomes index
    // 0, 115200. Other rates are kept.
    if (value == baud_230400 && !option_available()) value = baud_115200;
}

Par_RS::Par_RS() : Par_Gr(device_text(text_rs_485_port), rs485_child_count, help_column<rs485_rows>())
{
    // Made ahead of its turn because the protocol leaf takes a reference to it; the pointer back
    // is set once the protocol child exists.
    auto* baud_rate = new Par_Pred();
    add(child_protocol, new Par_RSTryb(*baud_rate));
    add(child_device_id, new Par_Liczba(device_text(text_device_id), 0, 2, 0, 1.0f, 99.0f));
    add(child_baud_rate, baud_rate)->protocol = static_cast<Par_Opcja*>(child(child_protocol));
    add(child_parity, new Par_Opcja(device_text(text_parity), parity_options()));
    add(child_crc7, new Par_Opcja(device_text(text_crc7_check), crc7_options()));
    add(child_min_delay, new Par_Opcja(device_text(text_min_delay), min_delay_options()));
    add(child_max_delay, new Par_Opcja(device_text(text_max_delay), max_delay_options()));
    current_document->groups.rs485 = this;
    current_document->groups.rs485_protocol = static_cast<Par_RSTryb*>(child(child_protocol));
}

void Par_RS::reset()
{
    // The group's reset comes first, or it would overwrite the two defaults set below.
    Par_Gr::reset();
    static_cast<Par_Liczba*>(child(child_device_id))->number = 1.0f;
    static_cast<Par_Opcja*>(child(child_parity))->value = parity_even;
}

std::uint8_t Par_RS::protocol() const { return static_cast<const Par_Opcja*>(child(child_protocol))->value; }

bool Par_RS::child_available(int c)
{
    // The protocol row stays available throughout, or there would be no way back from GSM, which
    // hides the others. Modbus RTU leaves children 1, 2, 3 and 5 besides it.
    if (c == child_protocol || reads_as_ascii(protocol())) return true;
    return protocol() == protocol_modbus_rtu && c != child_crc7 && c != child_max_delay;
}
