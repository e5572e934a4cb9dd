#include "app/Jpeg.h"

#include "platform/Error.h"

#include <QScopeGuard>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

/// libjpeg ends the process on an error unless its handler leaves by another way. An exception
/// cannot cross C code with every compiler, so the handler jumps, and the throw comes after.
struct TErrorHandler : jpeg_error_mgr {
    TErrorHandler()
    {
        jpeg_std_error(this);
        error_exit = output_message = [](j_common_ptr codec) {
            auto* const self = static_cast<TErrorHandler*>(codec->err);
            self->format_message(codec, self->Text);
            std::longjmp(self->Escape, 1);
        };
    }

    std::jmp_buf Escape;
    char Text[JMSG_LENGTH_MAX];
};

// A jump skips destructors, so whatever has one belongs to the caller.
void Decompress(jpeg_decompress_struct& codec, TErrorHandler& errors, const QByteArray& file,
                QImage& image)
{
    if (setjmp(errors.Escape))
        throw TError(std::string("JPEG error: ") + errors.Text);

    codec.err = &errors;
    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, reinterpret_cast<const unsigned char*>(file.data()),
                 static_cast<unsigned long>(file.size()));
    jpeg_read_header(&codec, TRUE);
    codec.out_color_space = JCS_RGB;
    jpeg_start_decompress(&codec);

    image = QImage(codec.output_width, codec.output_height, QImage::Format_RGB888);
    if (image.isNull())
        throw std::bad_alloc();
    while (codec.output_scanline < codec.output_height) {
        JSAMPROW row = image.scanLine(codec.output_scanline);
        jpeg_read_scanlines(&codec, &row, 1);
    }
    jpeg_finish_decompress(&codec);
}

} // namespace

QImage DecodeJpeg(const QByteArray& file)
{
    TErrorHandler errors;
    jpeg_decompress_struct codec{};
    const QScopeGuard release([&] { jpeg_destroy_decompress(&codec); });
    QImage image;
    Decompress(codec, errors, file, image);
    return image;
}
