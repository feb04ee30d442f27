/*
 * Tests the reading and writing of settings files on byte vectors built in memory. The tests start
 * from valid_file(), which saves a prepared document; the helpers then overwrite single fields and
 * bring the check values back in step, so that a case fails at the check it is aimed at. The image
 * checksum has to be redone before the header check byte, which covers it. A refused file gives a
 * null document and one message, caught by a capturing_presenter; an accepted one gives no message
 * and, saved again, the same bytes after its header.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "model/document/sett_qr7.h"
#include "model/file/checksums.h"
#include "model/file/settings_file.h"
#include "model/sett.h"
#include "tests/model/capturing_presenter.h"
#include "tests/model/file/media_record.h"

namespace {

const std::string bad_format = "Bad file format";
const std::string unknown_version = "Settings saved by an unknown software version.";

using file_t = std::vector<std::uint8_t>;

// Needs a zero byte in the file, since strlen stops at nothing else; gives 10 for "K316 v0.08".
std::size_t version_length(const file_t& f) { return std::strlen(reinterpret_cast<const char*>(f.data())); }

void put16(file_t& f, std::size_t at, std::uint16_t v)
{
    f[at] = static_cast<std::uint8_t>(v);
    f[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// Recomputes the header check byte, so that a change reaches the later checks.
void fix_header(file_t& f)
{
    const std::size_t l = version_length(f);
    // The check byte stands right after the string's zero. It covers the version without that
    // zero, then the last two bytes of the file, which in a whole file are the image checksum. N,
    // the media and the users can therefore change without this repair.
    f[l + 1] = crc7_stored(crc7_continue(crc7_continue(0, std::span(f).first(l)), std::span(f).last(2)));
}

void fix_image_checksum(file_t& f)
{
    const auto image = std::span(f).last(image_file_size);
    // The sum goes low byte first into the image's last two bytes. The header check byte covers
    // these, so fix_header() has to come after.
    put16(f, f.size() - 2, image_checksum(image, 82));
    fix_header(f);
}

file_t with_version(const file_t& f, const std::string& version)
{
    const std::size_t l = version_length(f);
    file_t out(version.begin(), version.end());
    out.push_back(0);
    // Copies from the check byte on, so a version of another length moves all later fields. The
    // copied check byte still belongs to the old version until fix_header() redoes it.
    out.insert(out.end(), f.begin() + static_cast<std::ptrdiff_t>(l) + 1, f.end());
    fix_header(out);
    return out;
}

// A valid metric file with one user, one medium record and a marked image.
file_t valid_file(std::size_t media_records = 1)
{
    auto doc = new_settings(settings_type_metric);
    auto* d = static_cast<sett_qr7*>(doc.get());
    d->users.users[3].name = {'E', 'v', 'a'};
    d->users.users[3].password = 4711;
    d->users.users[3].rights = 0x1FF;
    d->image[500] = 0x42;
    d->image[11000] = 0x17;
    // Record i fills bytes 64 * i to 64 * i + 63 of the media block; with no records the saved
    // file has N = 0.
    for (std::size_t i = 0; i < media_records; ++i)
        put_media_record(d->media, 64 * i, static_cast<std::uint8_t>('A' + i), "M" + std::to_string(i), 64, true);
    d->read_trees();
    return doc->save_file();
}

struct corpus_case {
    const char* name;
    // Builds the file when the loop reaches the case. Lambdas that start from the good file hold
    // it by reference, so it has to outlive the list.
    std::function<file_t()> make;
    std::string message;
};

}  // namespace

TEST(SettingsFile, WrittenFileHasTheDocumentedLayout)
{
    const file_t f = valid_file(0);
    // 16 bytes up to the media, no media, 394 bytes of users and 11264 of image with its checksum.
    ASSERT_EQ(f.size(), 11674u);
    EXPECT_EQ(std::string(f.begin(), f.begin() + 10), "K316 v0.08");
    EXPECT_EQ(f[10], 0);
    EXPECT_EQ(f[11] & 0x80, 0x80);
    EXPECT_EQ(f[12] | f[13] << 8, 0);
    EXPECT_EQ(f[14] | f[15] << 8, 0xFFFF);   // media checksum of no bytes
    EXPECT_EQ(f[16 + 375], 1);                // the one-digit default admin password
    EXPECT_EQ(f[16 + 378] | f[16 + 379] << 8 | f[16 + 380] << 16, 4082635);
    EXPECT_EQ(f[16 + 394 + 106], 0);          // metric
    const auto image = std::span(f).last(image_file_size);
    EXPECT_EQ(image[11262] | image[11263] << 8, image_checksum(image, 82));
}

TEST(SettingsFile, CorpusOfBadFilesIsRefusedWithItsMessage)
{
    const file_t good = valid_file();
    const std::size_t n = 64;
    // 10 version characters, then 6 bytes for the zero, the check byte, N and the media checksum,
    // then 64 bytes of media: the users start at 80 and the image at 80 + 394 = 474.
    const std::size_t users_at = 10 + 6 + n;
    const std::vector<corpus_case> cases = {
        {"empty", [] { return file_t{}; }, bad_format},
        {"version only", [&] { return file_t(good.begin(), good.begin() + 11); }, bad_format},
        {"shorter than the version window", [&] { return file_t(good.begin(), good.begin() + 28); }, bad_format},
        {"version string of 28 characters",
         [&] { return with_version(good, std::string(28, 'K')); }, bad_format},
        {"version string without an end",
         [&] {
             file_t f = good;
             std::memset(f.data(), 'K', 29);
             return f;
         },
         bad_format},
        {"header check byte wrong",
         [&] {
             file_t f = good;
             f[11] ^= 0x01;
             return f;
         },
         bad_format},
        {"header wrong and version unknown",
         [&] {
             file_t f = with_version(good, "Other 1.00");
             // with_version() has just made the check byte right, so it is broken afterwards. The
             // new version also has ten characters, which keeps the byte at 11. The header is
             // judged before the version, hence the format message.
             f[11] ^= 0x01;
             return f;
         },
         bad_format},
        {"version unknown after the retry", [&] { return with_version(good, "K317 v0.08"); }, unknown_version},
        {"version shorter than four characters", [&] { return with_version(good, "K3"); }, unknown_version},
        {"N not a multiple of 64",
         [&] {
             file_t f = good;
             put16(f, 12, 63);
             return f;
         },
         bad_format},
        {"N above the block",
         [&] {
             file_t f = good;
             put16(f, 12, 65535);
             return f;
         },
         bad_format},
        {"N larger than the file holds",
         [&] {
             file_t f = good;
             // 1023 * 64, so it passes the multiple-of-64 rule, yet the whole file has only 11738
             // bytes.
             put16(f, 12, 65472);
             return f;
         },
         bad_format},
        {"N smaller than the media in the file",
         [&] {
             file_t f = good;
             put16(f, 12, 0);
             return f;
         },
         bad_format},
        {"one extra byte",
         [&] {
             file_t f = good;
             f.push_back(0);
             // The added zero changes which two bytes are last. Without this repair the file would
             // fail at the header check and not for its length.
             fix_header(f);
             return f;
         },
         bad_format},
        {"one extra byte, version found by the retry",
         [&] {
             // The same damage as in the case above, but once the version was found by the retry,
             // a later failure is reported as an unknown version.
             file_t f = with_version(good, "K316 v0.05");
             f.push_back(0);
             fix_header(f);
             return f;
         },
         unknown_version},
        {"media checksum wrong",
         [&] {
             file_t f = good;
             f[16 + 10] ^= 0x01;
             return f;
         },
         bad_format},
        {"users checksum wrong",
         [&] {
             file_t f = good;
             f[users_at + 50] ^= 0x01;
             return f;
         },
         bad_format},
        {"image checksum wrong",
         [&] {
             file_t f = good;
             f[users_at + 394 + 500] ^= 0x01;
             return f;
         },
         bad_format},
        {"image checksum wrong, version found by the retry",
         [&] {
             file_t f = with_version(good, "K316 v0.01");
             // Hits the image but not its last two bytes, so the header check still holds.
             f[f.size() - 100] ^= 0x01;
             return f;
         },
         unknown_version},
        {"unit set changed without the checksum",
         [&] {
             file_t f = good;
             f[users_at + 394 + 106] = 1;
             return f;
         },
         bad_format},
    };
    // Truncated at every field boundary and one byte before the end.
    std::vector<corpus_case> all = cases;
    for (std::size_t cut : {10u, 11u, 12u, 14u, 14u + 64u, 16u + 64u, 16u + 64u + 394u, 16u + 64u + 394u + 11262u,
                            static_cast<unsigned>(good.size() - 1)}) {
        // `cut` is captured by value because the loop variable is gone by the time make() runs.
        all.push_back({"truncated", [&good, cut] { return file_t(good.begin(), good.begin() + cut); }, bad_format});
    }

    for (const corpus_case& c : all) {
        capturing_presenter seen;
        const file_t f = c.make();
        EXPECT_EQ(read_settings_file(f), nullptr) << c.name << " (" << f.size() << " bytes)";
        // Ends the test on a wrong count, as the next checks index the first message.
        ASSERT_EQ(seen.texts.size(), 1u) << c.name;
        EXPECT_EQ(seen.texts[0], c.message) << c.name;
        EXPECT_EQ(seen.kinds[0], message_ok) << c.name;
    }
}

TEST(SettingsFile, ValidFilesOpen)
{
    const file_t good = valid_file();
    struct open_case {
        const char* name;
        file_t file;
        bool imperial;
    };
    file_t imperial = good;
    imperial[10 + 6 + 64 + 394 + 106] = 1;
    // Redoes the image checksum and then the header check byte; the corpus has the same change
    // without this, and there it is refused.
    fix_image_checksum(imperial);
    const std::vector<open_case> cases = {
        {"as written", good, false},
        {"version found by the retry", with_version(good, "K316 v0.03"), false},
        {"unit set changed with the checksum fixed", imperial, true},
        {"without media", valid_file(0), false},
    };
    for (const open_case& c : cases) {
        capturing_presenter seen;
        auto doc = read_settings_file(c.file);
        ASSERT_NE(doc, nullptr) << c.name;
        EXPECT_TRUE(seen.texts.empty()) << c.name;
        const auto* d = static_cast<const sett_qr7*>(doc.get());
        EXPECT_EQ(d->imperial, c.imperial) << c.name;
        EXPECT_FALSE(doc->is_from_older_version()) << c.name;
        EXPECT_FALSE(doc->is_modified()) << c.name;
        // Whatever version it was read with, it is written with the current one.
        const file_t again = doc->save_file();
        EXPECT_EQ(std::string(again.begin(), again.begin() + 10), "K316 v0.08") << c.name;
        // Everything after the version string and its check byte comes back unchanged.
        const auto after_header = static_cast<std::ptrdiff_t>(version_length(c.file)) + 2;
        // Skips the version, its zero and the check byte, which can differ because it covers the
        // version: a file read as v0.03 is saved as v0.08.
        EXPECT_EQ(file_t(again.begin() + 12, again.end()), file_t(c.file.begin() + after_header, c.file.end()))
            << c.name;
    }
}
