#include "model/file/media_chain.h"

#include <algorithm>

#include "model/file/checksums.h"

namespace {

std::uint16_t get16(const std::uint8_t* at) { return static_cast<std::uint16_t>(at[0] | (at[1] << 8)); }

bool name_less(const media_entry& a, const media_entry& b)
{
    // Names are NUL-terminated within their array; compare as unsigned bytes.
    return std::lexicographical_compare(a.name.begin(), std::find(a.name.begin(), a.name.end(), 0), b.name.begin(),
                                        std::find(b.name.begin(), b.name.end(), 0));
}

}  // namespace

std::uint16_t media_record_checksum(std::span<const std::uint8_t> record)
{
    std::uint16_t s = crc16_start;
    for (std::size_t at = media_piece_size; at < record.size(); at += media_piece_size)
        s = crc16_piece(s, record.subspan(at, std::min(media_piece_size, record.size() - at)));
    return crc16_piece(s, record.subspan(2, std::min(media_piece_size, record.size()) - 2));
}

media_chain scan_media_chain(std::span<const std::uint8_t, media_block_size> block)
{
    media_chain chain;
    while (chain.length + media_piece_size <= media_block_size) {
        const std::uint8_t* rec = block.data() + chain.length;
        const std::uint32_t length = get16(rec + 2);
        if (length == 0 || length % media_piece_size != 0 || chain.length + length > media_block_size) break;
        const auto record = block.subspan(chain.length, length);
        if (media_record_checksum(record) != get16(rec)) break;
        const bool characteristic = rec[18] == 0 && rec[19] == 0;
        auto& list = characteristic ? chain.characteristics : chain.media;
        if (list.size() == user_entries_per_kind) break;
        media_entry entry;
        entry.identifier = rec[4];
        std::copy(rec + 5, rec + 5 + media_name_size, entry.name.begin());
        entry.offset = chain.length;
        entry.length = length;
        list.push_back(entry);
        chain.length += length;
    }
    std::stable_sort(chain.media.begin(), chain.media.end(), name_less);
    std::stable_sort(chain.characteristics.begin(), chain.characteristics.end(), name_less);
    return chain;
}
