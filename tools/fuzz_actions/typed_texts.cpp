#include "tools/fuzz_actions/typed_texts.h"

#include <iterator>
#include <string>

namespace {

// Windows text (code page 1250 or 1252) as the screens send it.
const std::string table[] = {
    // numbers, in and out of the settings' limits
    "0", "1", "2", "12.5", "-3", "2,75", "100", "0.001", "1e3", "99999999", "250", "4", "20", "1E30",
    // formulas
    "1", "1+2", "sqrt(4)", "2*3-1", "(1", "1/0", "A", "qmA+1", "TA-TB", "1+", "pA*2",
    // names, passwords, tags
    "Jan", "Anna", "Abcdefghij", "Kowalski", "1234", "111111111", "123456789", "12a", "Tag 1",
    // addresses, and units typed for a value
    "192.168.1.10", "255.255.255.0", "10.0.0.1", "256.1.1.1", "1.2.3.4.5", "m3/h", "kg/s", "GJ", "t/h", "xyz/h", "kWh",
    // hostile
    "", " ", "-", ".", ",", "1..2", "--1", "+1", "0x10", "1,2,3", "1e39", "-1e39", "nan", "inf", "))))",
    "%s%n%x", "\x01\x02\x7f", "\xff\xfe\xfd", "\x17\x18\x19\x1a\x1b\x1c\x1d\x1e\x1f", "\xb9\xea\xb3\x9c\xe6\xbf\x9f",
    "\xe9\xe8\xfc\xdf\xf1", "\r\n", "\t",
    std::string(300, '9'), std::string(6000, 'A'), std::string(250, '(') + "1", std::string(40, 'W'),
};

const char allowed_symbols[] = "ABCEFHIJKLMNOQTUVXY";
const std::string names[] = {"Oil", "Glycol", "Brine", "Abcdefghijkl", "Abcdefghijklm", "\xd3\xb3\xea", "WWWWWWWWWWWW",
                             "a1", "", "Water", "\xb9\xea", "OIL"};
const std::string keywords[] = {"medium", "char", "chka", "mediumx", "charx", "med"};
const std::string gaps[] = {" ", "\n", " kg/m3 ", "; ", "\t", " C\r\n"};

std::string number(double value, bool comma)
{
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (comma)
        for (char& c : text)
            if (c == '.') c = ',';
    return text;
}

int point_count(byte_reader& in)
{
    const int b = in.byte();
    return b < 200 ? b % 8 : (b - 199) * 180;   // a few, or thousands: a record larger than the free bytes
}

}  // namespace

std::string typed_text(byte_reader& in)
{
    const int choice = in.byte();
    if (choice >= 250) return in.raw_text(64);
    return table[static_cast<std::size_t>(choice) % std::size(table)];
}

std::string import_file_text(byte_reader& in, bool medium, int serial)
{
    const int form = in.byte();
    if (form >= 240) return in.raw_text(255);
    const int faults = in.byte();   // bit by bit: which check the file should fail
    const bool fault = form % 4 == 0;
    auto faulty = [&](int bit) { return fault && (faults & 1 << bit); };

    std::string text = "#" + keywords[faulty(0) ? 3 + in.below(3) : medium ? 0 : 1 + in.below(2)] + " ";
    std::string name = names[static_cast<std::size_t>(in.byte()) % std::size(names)];
    if (serial > 0) name += static_cast<char>('a' + serial % 26);
    text += name + " ";
    if (medium) {
        const char symbol = allowed_symbols[(in.byte() + serial) % (std::size(allowed_symbols) - 1)];
        if (!faulty(1)) text += std::string(1, symbol) + "\n";
        else text += in.byte() % 2 ? "D\n" : "a\n";
    }
    const bool comma = form & 16;
    const std::string& gap = gaps[static_cast<std::size_t>(form >> 5) % std::size(gaps)];
    const int tables = medium ? 2 : 1;
    for (int t = 0; t < tables; ++t) {
        int points = point_count(in);
        if (!fault && points < 2) points = 2;
        const double step = faulty(2) && t == 0 ? -1.0 : 1.0 + in.byte() % 50;
        double x = in.byte() - 40;
        for (int p = 0; p < points; ++p, x += step) {
            double y = t == 0 ? 1000.0 - p : 4.19 * (x + 40.0);
            if (faulty(3) && t == 0 && p == 1) y = -5;
            text += number(x, comma) + gap;
            if (faulty(4) && p + 1 == points) break;   // only x of the last point
            text += faulty(5) && p == 0 ? "1234567890" + gap : number(y, comma) + gap;
        }
        if (t + 1 < tables && !faulty(6)) text += "#\n";
    }
    return text;
}
