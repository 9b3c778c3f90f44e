#include "platform/graphics/CGImage.h"

#include <QImageReader>

#include "platform/graphics/QtGraphics.h"

namespace {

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
    QImageReader reader(QString::fromStdString(path));
    reader.setAutoTransform(true);
    QImage pixels = path.ends_with(".icns") ? ReadLargestImage(reader) : reader.read();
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
