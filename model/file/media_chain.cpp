/*
 * Reads and edits records that lie end to end in the media block, each giving its own length, so
 * that the next is found only through the one before. Scanning trusts a record only after its
 * length and checksum fit, and builds the sorted index from the valid ones. Writing fills in a
 * whole record, computes its checksum last and puts zeros behind it; removing closes the gap. The
 * index is not updated by either, so it has to be scanned again afterwards.
 */
#include "model/file/media_chain.h"

#include <algorithm>
#include <cstring>

#include "model/file/checksums.h"
#include "model/texts/text_ops.h"

namespace {

std::uint16_t get16(const std::uint8_t* at) { return static_cast<std::uint16_t>(at[0] | (at[1] << 8)); }

void put16(std::uint8_t* at, std::size_t value)
{
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

// The device's order of a list: by name, bytes compared unsigned, by its own selection sort.
void sort_by_name(std::vector<media_entry>& entries)
{
    std::vector<std::pair<std::string, media_entry>> pairs;
    pairs.reserve(entries.size());
    // The whole entry travels with its name, so offset and length still point to the right record
    // after sorting.
    for (const media_entry& e : entries)
        pairs.emplace_back(std::string(e.name.begin(), std::find(e.name.begin(), e.name.end(), 0)), e);
    sort_pairs_by_name(pairs);
    for (std::size_t i = 0; i < pairs.size(); ++i) entries[i] = pairs[i].second;
}

void put_points(std::uint8_t* at, const std::vector<media_point>& points)
{
    put16(at, points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Copied as bytes because the points start at offsets such as 22, which are not aligned
        // for a float.
        std::memcpy(at + 2 + i * media_point_size, &points[i].x, sizeof(float));
        std::memcpy(at + 2 + i * media_point_size + sizeof(float), &points[i].y, sizeof(float));
    }
}

}  // namespace

std::uint16_t media_record_checksum(std::span<const std::uint8_t> record)
{
    std::uint16_t s = crc16_start;
    for (std::size_t at = media_piece_size; at < record.size(); at += media_piece_size)
        s = crc16_piece(s, record.subspan(at, std::min(media_piece_size, record.size() - at)));
    // The first piece comes last and without bytes 0 and 1, which hold the checksum itself. A
    // record of 64 bytes skips the loop and is summed over bytes 2 to 63 alone.
    return crc16_piece(s, record.subspan(2, std::min(media_piece_size, record.size()) - 2));
}

media_chain scan_media_chain(std::span<const std::uint8_t, media_block_size> block)
{
    media_chain chain;
    while (chain.length + media_piece_size <= media_block_size) {
        const std::uint8_t* rec = block.data() + chain.length;
        const std::uint32_t length = get16(rec + media_length_at);
        // A length of 0 would keep the walk on the same record for ever; the other tests keep the
        // next header on a piece boundary and the record inside the block.
        if (length == 0 || length % media_piece_size != 0 || chain.length + length > media_block_size) break;
        const auto record = block.subspan(chain.length, length);
        if (media_record_checksum(record) != get16(rec + media_checksum_at)) break;
        const bool characteristic = get16(rec + media_second_table_at) == 0;
        auto& list = characteristic ? chain.characteristics : chain.media;
        // Leaves before the length grows, so the refused record is not counted as part of the
        // chain.
        if (list.size() == user_entries_per_kind) break;
        media_entry entry;
        entry.identifier = rec[media_identifier_at];
        // The array has one byte more than is copied, and it stays 0, so a name of 13 characters
        // is still terminated.
        std::copy_n(rec + media_name_at, media_name_size, entry.name.begin());
        entry.offset = chain.length;
        entry.length = length;
        list.push_back(entry);
        chain.length += length;
    }
    sort_by_name(chain.media);
    sort_by_name(chain.characteristics);
    return chain;
}

std::uint32_t media_record_length(std::size_t points)
{
    // Past what a block can hold the exact length does not matter: it is refused for its size.
    const std::size_t bytes = media_record_overhead + std::min(points, media_point_limit + 1) * media_point_size;
    // Rounds up to whole pieces: 5 points take 24 + 40 = 64 bytes, 6 points take 72 and so 128.
    // The cap at 8182 points gives 65536, already more than the block.
    return static_cast<std::uint32_t>((bytes + media_piece_size - 1) / media_piece_size * media_piece_size);
}

std::uint32_t media_record_length(const media_record_content& content)
{
    return media_record_length(content.tables[0].size() + (content.medium ? content.tables[1].size() : 0));
}

bool write_media_record(std::span<std::uint8_t, media_block_size> block, std::uint32_t offset,
                        const media_record_content& content)
{
    const std::uint32_t length = media_record_length(content);
    // Testing the offset first keeps the subtraction from wrapping below zero.
    if (offset > media_block_size || length > media_block_size - offset) return false;
    if (content.tables[0].size() + content.tables[1].size() > media_point_limit) return false;
    std::uint8_t* rec = block.data() + offset;
    // The zeros also serve as the name's padding and as the second table offset of 0 that marks a
    // characteristic.
    std::fill_n(rec, length, 0);
    put16(rec + media_length_at, length);
    rec[media_identifier_at] = content.identifier;
    std::copy_n(content.name.begin(), std::min<std::size_t>(content.name.size(), media_name_size - 1),
                rec + media_name_at);
    put_points(rec + media_first_count_at, content.tables[0]);
    if (content.medium) {
        // The second count follows the first table's points directly: with 3 points it lies at 22
        // + 24 = 46.
        const std::size_t second = media_first_points_at + content.tables[0].size() * media_point_size;
        put16(rec + media_second_table_at, second);
        put_points(rec + second, content.tables[1]);
    }
    // Must come after all the other fields, since it covers them and the padding.
    put16(rec + media_checksum_at, media_record_checksum(block.subspan(offset, length)));
    // Records that followed in the chain are cut off by this, even when the new record is as long
    // as the old one.
    end_media_chain(block, offset + length);
    return true;
}

void remove_media_record(std::span<std::uint8_t, media_block_size> block, std::uint32_t offset, std::uint32_t length)
{
    if (length == 0 || offset > media_block_size || length > media_block_size - offset) return;
    // Source and target may overlap: the target starts lower, so copying forward reads each byte
    // before it is overwritten.
    std::copy(block.begin() + offset + length, block.end(), block.begin() + offset);
}

void end_media_chain(std::span<std::uint8_t, media_block_size> block, std::uint32_t offset)
{
    if (offset >= media_block_size) return;
    std::fill_n(block.begin() + offset, std::min<std::size_t>(media_piece_size, media_block_size - offset), 0);
}
