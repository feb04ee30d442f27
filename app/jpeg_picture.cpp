#include "app/jpeg_picture.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// libjpeg reports fatal errors through error_exit, which must not return: jump back to the decoder.
struct error_manager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

void on_error(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<error_manager*>(info->err)->escape, 1);
}

void on_message(j_common_ptr) {}   // warnings of damaged data stay quiet; the result shows them

}

QImage decode_jpeg(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty()) return {};
    jpeg_decompress_struct info;
    error_manager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = on_error;
    errors.base.output_message = on_message;
    // Nothing with a destructor lives between setjmp and the calls that may jump back to it; the pointer
    // is volatile because it changes after setjmp and the error path must see its last value.
    QImage* volatile picture = nullptr;
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        delete picture;
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    picture = new QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                         QImage::Format_RGB888);
    if (picture->isNull()) {   // too large to hold
        jpeg_destroy_decompress(&info);
        delete picture;
        return {};
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = picture->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    QImage result = *picture;
    delete picture;
    return result;
}
