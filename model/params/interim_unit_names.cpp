// Interim unit names until the unit tables are in place: only the pressure unit of the barometric
// pressure is known ("kPa", in imperial settings "atm"), at its place in each table.
#include <cstring>

#include "model/document/current_document.h"
#include "model/document/sett_qr7.h"
#include "model/params/unit_names.h"

namespace {

constexpr std::uint8_t metric_kpa = 48;
constexpr std::uint8_t imperial_atm = 45;

bool imperial() { return current_document && current_document->imperial; }

}  // namespace

const char* unit_name(std::uint8_t code)
{
    if (code == (imperial() ? imperial_atm : metric_kpa)) return imperial() ? "atm" : "kPa";
    return "";
}

std::uint8_t unit_code_of(const char* metric_text)
{
    if (std::strcmp(metric_text, "kPa") == 0) return imperial() ? imperial_atm : metric_kpa;
    return 0;
}
