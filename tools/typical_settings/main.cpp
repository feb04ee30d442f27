// Writes the six typical settings files that the program keeps inside itself: application A measures the
// flow and heat of superheated steam with a TERVIN flowmeter, a KORVEX B flowmeter or an orifice plate, each
// first in metric and then in imperial units. The settings are made as a user makes them, through the
// document's interface: the configurator's answers, then the element's design values on its panel.
// Usage: k316_make_typical <output directory>
#include "model/sett.h"
#include "model/sett_fields_dialogs.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The flow element's type, and a field of its panel with the text typed or the option chosen.
struct element_field {
    int field;
    const char* text;     // typed; null: `option` is chosen
    std::uint8_t option;
};

struct typical_file {
    const char* name;
    settings_type type;
    std::uint8_t element_type;
    std::vector<element_field> fields;
};

// Element types and fields of the element panels (28: standard types, 45: the maker's flowmeters).
constexpr std::uint8_t tervin = 0, korvex = 1, orifice_flange_taps = 2;
constexpr int field_type = 4, field_orifice = 9, field_orifice_expansion = 10, field_pipe = 11,
              field_pipe_expansion = 12, field_size = 13, field_maximum_flow = 14, field_first_code = 15;
constexpr std::uint8_t dn100 = 2;

std::vector<element_field> makers_flowmeter(const char* maximum_flow, std::vector<const char*> codes, bool sized)
{
    std::vector<element_field> fields;
    if (sized) fields.push_back({field_size, nullptr, dn100});
    fields.push_back({field_maximum_flow, maximum_flow, 0});
    for (std::size_t i = 0; i < codes.size(); ++i) fields.push_back({field_first_code + static_cast<int>(i), codes[i], 0});
    return fields;
}

// The diameters, and the expansion coefficients of a stainless steel plate in a carbon steel pipe (the
// panel takes the numbers: 10.0 and 11.2 ppm/K).
std::vector<element_field> orifice_plate(const char* orifice, const char* pipe, const char* plate_expansion,
                                         const char* pipe_expansion)
{
    return {{field_orifice, orifice, 0},
            {field_pipe, pipe, 0},
            {field_orifice_expansion, plate_expansion, 0},
            {field_pipe_expansion, pipe_expansion, 0}};
}

// In the order of the hidden menu items' tags 0 to 5. The maximum flow is in kg/h in both unit systems.
const std::vector<typical_file>& files()
{
    static const std::vector<const char*> tervin_codes = {"318204", "020517", "101260", "004731", "000950"};
    static const std::vector<const char*> korvex_codes = {"240118", "031702", "100845", "002916", "000410"};
    static const std::vector<typical_file> all = {
        {"typical_0_tervin_metric.set", settings_type_metric, tervin, makers_flowmeter("12000", tervin_codes, true)},
        {"typical_1_tervin_imperial.set", settings_type_imperial, tervin, makers_flowmeter("12000", tervin_codes, true)},
        {"typical_2_korvex_b_metric.set", settings_type_metric, korvex, makers_flowmeter("8000", korvex_codes, false)},
        {"typical_3_korvex_b_imperial.set", settings_type_imperial, korvex,
         makers_flowmeter("8000", korvex_codes, false)},
        {"typical_4_orifice_metric.set", settings_type_metric, orifice_flange_taps, orifice_plate("102.4", "206.5", "10.00", "11.20")},
        {"typical_5_orifice_imperial.set", settings_type_imperial, orifice_flange_taps, orifice_plate("4.032", "8.130", "5.56", "6.22")},
    };
    return all;
}

// The configurator's options: the flow and heat of steam, superheated, measured with a differential
// pressure device.
const std::uint8_t superheated_steam_with_element[] = {4, 0, 2};
constexpr std::uint32_t installation_button = item_id{20, 0, 1, 5};
constexpr std::uint32_t application_tag = item_id{20, 0, 1, 3};
constexpr std::uint32_t configurator_options = item_id{popup_configurator, 0, 0, configurator_field::question};
constexpr std::uint32_t configurator_next = item_id{popup_configurator, 0, 0, configurator_field::next};

std::uint32_t panel_item(std::uint8_t element_type, int field)
{
    const auto section = static_cast<std::uint8_t>(element_type <= korvex ? 45 : 28);
    return item_id{section, 0, 0, static_cast<std::uint8_t>(field)};
}

bool fail(const char* file, const char* what)
{
    std::fprintf(stderr, "%s: %s\n", file, what);
    return false;
}

// The inputs screen: each value that needs an input takes the first free one that the assignment allows,
// thermometer inputs first (the temperature), then the current inputs (the pressure, then the
// differential pressure on an input of its own). The pressure's transmitter reads up to 2 MPa (atm
// where the pressure is shown in atmospheres: 20); the differential pressure's range follows the flow
// element.
bool assign_inputs(sett& doc, const typical_file& f)
{
    constexpr std::uint8_t assignment_section = 41, assignment_links = 1, assignment_rows = 2, assignment_field = 3;
    constexpr std::uint8_t inputs_section = 42, value_at_20_ma = 0x12;
    constexpr std::uint8_t preferred[] = {6, 7, 8, 0, 1, 2, 3, 4, 5};
    doc.run_command(go_to_group_command(4));
    bool used[12] = {};
    for (std::uint8_t row = 1;; ++row) {
        const std::uint32_t item = item_id{assignment_section, row, assignment_rows, assignment_field};
        std::uint8_t flags = 0, chosen = 255;
        const std::string value = doc.query_item(item_id{assignment_section, row, assignment_links, assignment_field}, flags);
        doc.query_item(item, flags);
        if (!(flags & item_shown)) break;
        const string_list inputs = doc.get_option_list(chosen);
        std::uint8_t input = 255;
        for (std::uint8_t k : preferred)
            if (k < inputs.size() && !used[k] && inputs[k].rfind("~", 0) != 0) {
                input = k;
                break;
            }
        if (input == 255 || doc.choose_option(item, input) == answer_nothing) return fail(f.name, "an input was refused");
        used[input] = true;
        // The pressure: "A." and its symbol "p".
        if (value.size() > 2 && value[2] == 'p') {
            // 2 MPa at 20 mA, in the unit the pressure is shown in.
            const std::uint32_t range_item = item_id{inputs_section, 0, std::uint8_t(input + 1), value_at_20_ma};
            doc.query_item(range_item, flags);
            std::string unit;
            doc.get_unit_text(unit);
            const char* range = unit.rfind("MPa", 0) == 0 ? "2" : unit.rfind("kPa", 0) == 0 ? "2000"
                              : unit.rfind("bar", 0) == 0  ? "20" : unit.rfind("psi", 0) == 0 ? "290" : "20";
            if (doc.set_item_text(range_item, range, 0, 0) == answer_nothing)
                return fail(f.name, "the pressure's range was refused");
        }
    }
    return true;
}

bool configure(sett& doc, const typical_file& f)
{
    if (doc.press_item(installation_button) != popup_configurator) return fail(f.name, "no configurator");
    int answer = answer_nothing;
    for (std::uint8_t option : superheated_steam_with_element) {
        doc.choose_option(configurator_options, option);
        answer = doc.press_item(configurator_next);
    }
    if (answer != answer_popup_rebuild) return fail(f.name, "the installation was not taken");
    if (doc.set_item_text(application_tag, "Steam header", 0, 0) == answer_nothing) return fail(f.name, "tag");
    // The editor on application A's screen, whose panels show its flow element.
    doc.run_command(command_wizard_finish);
    doc.run_command(go_to_group_command(2));
    // The type list of a steam point offers every type, in order; a new element is a TERVIN.
    const std::uint32_t type_item = item_id{28, 0, 0, field_type};
    doc.choose_option(type_item, f.element_type);
    std::uint8_t flags = 0, chosen = 255;
    doc.query_item(panel_item(f.element_type, field_type), flags);
    doc.get_option_list(chosen);
    if (chosen != f.element_type) return fail(f.name, "element type");
    for (const element_field& e : f.fields) {
        const std::uint32_t item = panel_item(f.element_type, e.field);
        const int taken = e.text ? doc.set_item_text(item, e.text, 0, 0) : doc.choose_option(item, e.option);
        if (taken == answer_nothing) return fail(f.name, "a design value was refused");
    }
    return assign_inputs(doc, f);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        return 2;
    }
    select_device_language(1);
    set_message_presenter([](const std::string& text, int) {
        std::fprintf(stderr, "message: %s\n", text.c_str());
        return true;
    });
    for (const typical_file& f : files()) {
        auto document = new_settings(f.type);
        if (!document || !configure(*document, f)) return 1;
        const byte_list bytes = document->save_file();
        const std::string path = std::string(argv[1]) + "/" + f.name;
        FILE* out = std::fopen(path.c_str(), "wb");
        if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fclose(out) != 0) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s: %zu bytes\n", path.c_str(), bytes.size());
    }
    return 0;
}
