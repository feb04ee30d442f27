/*
 * Builds the Ethernet port's settings: three dotted addresses, the port and timeout numbers, the
 * DHCP option and the website password. An address is edited as text, which is parsed completely
 * before it replaces the stored four bytes. The password is kept as a number and takes three bytes
 * of the image. The group registers itself with the current document when it is made, so that
 * document must exist first.
 */
#include "model/communication/ethernet_port.h"

#include "model/params/par_liczba.h"
#include "model/texts/device_texts.h"
#include "model/tree/child_rows.h"
#include "model/tree/context.h"

namespace {

enum ethernet_child : int {
    child_ip = 0,
    child_port = 1,
    child_mask = 2,
    child_gate = 3,
    child_dhcp = 4,
    child_timeout = 5,
    child_password = 6,
    ethernet_child_count = 7,
};

constexpr float default_port = 502.0f;
constexpr float default_timeout = 60.0f;
// The largest 16-bit number; it bounds the timeout as well as the port.
constexpr float largest_port = 65535.0f;

constexpr auto ethernet_rows = std::to_array<help_row<ethernet_child>>({
    {child_ip, text_help_ethernet_ip},
    {child_port, text_help_ethernet_port},
    {child_mask, text_help_ethernet_mask},
    {child_gate, text_help_ethernet_gate},
    {child_dhcp, text_help_ethernet_dhcp},
    {child_timeout, text_help_ethernet_timeout},
    {child_password, no_help},
});
// Ties the row order to the enum, so a child added or moved there must be added or moved in the
// table too.
static_assert(rows_in_child_order(ethernet_rows, ethernet_child_count));

const text_ref* dhcp_options()
{
    // Off stands first and so has option index 0.
    static const text_ref options[] = {device_ref(text_off_ethernet), device_ref(text_on_ethernet), end_ref()};
    return options;
}

// Reads a dotted address; false unless the whole text is four parts of at most 255 with three points.
bool parse_dotted(const std::string& text, std::array<std::uint8_t, 4>& address)
{
    std::array<std::uint8_t, 4> parts{};
    int points = 0;
    unsigned part = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            part = part * 10 + static_cast<unsigned>(c - '0');
            // Checking after each digit keeps the sum small: it is at most 255 x 10 + 9 = 2559
            // before the refusal, however long the text is.
            if (part > 255) return false;
        } else if (c == '.' && points < 3) {
            // The limit of three points in the condition above keeps this index within 0 to 2; the
            // last part has no point after it and is stored after the loop.
            parts[static_cast<std::size_t>(points++)] = static_cast<std::uint8_t>(part);
            part = 0;
        } else {
            return false;
        }
    }
    if (points != 3) return false;
    parts[3] = static_cast<std::uint8_t>(part);
    // Written on success alone, so a refused text leaves the caller's address as it was.
    address = parts;
    return true;
}

}  // namespace

Par_IP::Par_IP(const char* name, std::array<std::uint8_t, 4> initial)
    : Par_Poj(name), address(initial), initial_(initial)
{
}

std::uint8_t Par_IP::transfer(image_cursor& cursor, transfer_mode mode)
{
    for (std::uint8_t& part : address) transfer_byte(cursor, mode, part);
    return 0;
}

std::string Par_IP::dotted() const
{
    std::string text;
    for (std::size_t i = 0; i < address.size(); ++i) {
        if (i) text += '.';
        text += std::to_string(address[i]);
    }
    return text;
}

bool Par_IP::report_line(std::string& buffer)
{
    buffer = std::string(name()) + " -> " + dotted();
    return true;
}

void Par_IP::fill() { current_document->value_text = dotted(); }

std::uint8_t Par_IP::apply()
{
    const char* entered = current_document->entered_text;
    std::array<std::uint8_t, 4> parsed{};
    // A missing text is taken as an empty one, which has no points and is therefore refused with
    // the message.
    if (!parse_dotted(entered ? entered : "", parsed)) {
        device_message_box(device_text(text_bad_format), message_ok);
        return answer_nothing;
    }
    // Entering the same address again does not count as a change.
    if (parsed == address) return answer_nothing;
    address = parsed;
    return answer_value_changed;
}

std::uint8_t Par_Haslo::transfer(image_cursor& cursor, transfer_mode mode)
{
    // The low 24 bits, low byte first: 0x012345 passes as 0x45, 0x23, 0x01.
    std::uint8_t bytes[3] = {static_cast<std::uint8_t>(password), static_cast<std::uint8_t>(password >> 8),
                             static_cast<std::uint8_t>(password >> 16)};
    for (std::uint8_t& b : bytes) transfer_byte(cursor, mode, b);
    // Puts the number together again from the bytes, which a read has replaced. This runs in both
    // directions, so a write also cuts the password in memory to 24 bits.
    password = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16;
    return 0;
}

Par_Eth::Par_Eth() : Par_Gr(device_text(text_ethernet_port), ethernet_child_count, help_column<ethernet_rows>())
{
    add(child_ip, new Par_IP("IP", {1, 0, 0, 1}));
    add(child_port, new Par_Liczba("Port", 0, 5, 0, 0.0f, largest_port));
    add(child_mask, new Par_IP(device_text(text_mask), {255, 255, 255, 0}));
    add(child_gate, new Par_IP(device_text(text_gate), {1, 0, 0, 1}));
    add(child_dhcp, new Par_Opcja(device_text(text_dhcp_server), dhcp_options()));
    add(child_timeout, new Par_Liczba("Timeout", 0, 5, 0, 0.0f, largest_port));
    add(child_password, new Par_Haslo(device_text(text_website_password)));
    // Lets other code reach this group through the document without searching the tree.
    current_document->groups.ethernet = this;
}

void Par_Eth::reset()
{
    // The port and timeout defaults are set after the base reset, which would otherwise undo them.
    Par_Gr::reset();
    static_cast<Par_Liczba*>(child(child_port))->number = default_port;
    static_cast<Par_Liczba*>(child(child_timeout))->number = default_timeout;
}

std::uint32_t Par_Eth::website_password() const { return static_cast<const Par_Haslo*>(child(child_password))->password; }

void Par_Eth::set_website_password(std::uint32_t number)
{
    // The limit works as a bit mask, not as a maximum: bits outside it are dropped.
    static_cast<Par_Haslo*>(child(child_password))->password = number & password_number_limit;
    // Writes the whole group at its place in the image, so the new password is there at once along
    // with the current state of the other children.
    image_cursor at = image_position();
    transfer(at, transfer_write);
}
