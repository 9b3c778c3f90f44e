#include "platform/graphics/CGImage.h"

#include <QBuffer>
#include <QImageReader>

#include "platform/graphics/QtGraphics.h"
#include "platform/system/Files.h"

namespace {

// An uncompressed picture of a large page at print resolution stays below this.
constexpr size_t kLargestPictureFile = size_t{512} << 20;

struct Image final : CFTypeOf<CFTypeID::Image> {
    explicit Image(QImage decoded) : pixels(std::move(decoded)) {}

    const QImage pixels;
};

QImage ReadLargestImage(QImageReader& reader)
{
    QImage largest;
    for (int index = 0; index < reader.imageCount() && reader.jumpToImage(index); ++index) {
        if (QImage image = reader.read(); image.width() > largest.width())
            largest = std::move(image);
    }
    return largest;
}

}  // namespace

QImage ToQImage(CGImageRef image)
{
    return image ? static_cast<const Image*>(image)->pixels : QImage();
}

CGImageRef CGImageCreateWithFile(const std::string& path)
{
    // Read here, since the reader of pictures would wait on a pipe and read a device for ever.
    const auto contents = ReadFile(path, nullptr, kLargestPictureFile);
    if (!contents)
        return nullptr;
    QByteArray bytes = QByteArray::fromRawData(contents->data(), std::ssize(*contents));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);

    // By what the bytes look like, and by the name's extension for a format that cannot be told so.
    const std::string_view name = LastPathComponent(path);
    const std::string_view extension = name.substr(name.rfind('.') + 1);
    QImage pixels;
    for (const QByteArray& format : {QByteArray(), QByteArray(extension.data(), std::ssize(extension)).toLower()}) {
        buffer.seek(0);
        QImageReader reader(&buffer, format);
        reader.setAutoTransform(true);
        pixels = path.ends_with(".icns") ? ReadLargestImage(reader) : reader.read();
        if (!pixels.isNull())
            break;
    }
    return pixels.isNull() ? nullptr : new Image(std::move(pixels));
}

SInt32 CGImageGetWidth(CGImageRef image)
{
    return ToQImage(image).width();
}

SInt32 CGImageGetHeight(CGImageRef image)
{
    return ToQImage(image).height();
}
