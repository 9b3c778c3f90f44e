#include "platform/graphics/CGImage.h"

#include <sys/stat.h>

#include <QBuffer>
#include <QFileInfo>
#include <QIconEngine>
#include <QImageReader>
#include <QPixmap>

#include <mutex>
#include <optional>

#include "platform/foundation/Ref.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/system/Files.h"

namespace {

const QByteArray kPNGSignature("\x89PNG\r\n\x1a\n", 8);
constexpr qsizetype kIconEntryHeader = 8;  // type and length, big-endian, before the entry's data

// The bytes of a picture file, and where its pixels are in them: the whole file in the format that its name says, or a
// PNG inside an icon family.
struct Source {
    QByteArray format;  // of `data`
    QByteArray data;
    QByteArray named;  // the format that the file's name says
    QByteArray whole;
};

// Qt asks every image plugin whether it knows data that it is not told the format of, and that loads them all. Told
// the format, it loads only the one that reads it.
class NamedFormatReader {
public:
    explicit NamedFormatReader(const Source& source)
    {
        buffer.setData(source.data);
        reader.setDevice(&buffer);
        reader.setFormat(source.format);
        reader.setAutoDetectImageFormat(false);
        reader.setAutoTransform(true);
    }

    QImageReader reader;

private:
    QBuffer buffer;
};

// Entries of an icon family that hold no picture.
bool IsIconFamilyNote(const QByteArray& type)
{
    return type == "TOC " || type == "icnV" || type == "name" || type == "info";
}

// `data` replaces `largest` when it holds a PNG that is wider.
void KeepLarger(QByteArray data, QSize& largestSize, QByteArray& largest)
{
    NamedFormatReader entry({"png", data, "png", data});
    if (const QSize size = entry.reader.size(); size.width() > largestSize.width()) {
        largestSize = size;
        largest = std::move(data);
    }
}

// The largest entry of an icon family file whose pictures are all PNG; an empty source for any other file, which Qt
// then reads as a whole.
Source LargestIconEntry(const QByteArray& family, QSize& size)
{
    if (!family.startsWith("icns"))
        return {};

    QByteArray largest;
    for (qsizetype at = kIconEntryHeader; at + kIconEntryHeader <= family.size();) {
        const auto* length = reinterpret_cast<const uchar*>(family.constData() + at + 4);
        const qsizetype entryLength = (qsizetype{length[0]} << 24) | (length[1] << 16) | (length[2] << 8) | length[3];
        if (entryLength < kIconEntryHeader || at + entryLength > family.size())
            break;
        QByteArray data = family.mid(at + kIconEntryHeader, entryLength - kIconEntryHeader);
        if (data.startsWith(kPNGSignature))
            KeepLarger(std::move(data), size, largest);
        else if (!IsIconFamilyNote(family.mid(at, 4)))
            return {};
        at += entryLength;
    }
    return largest.isEmpty() ? Source{} : Source{"png", largest, "icns", family};
}

QImage ReadLargestImage(QImageReader& reader)
{
    QImage largest;
    for (int index = 0; index < reader.imageCount() && reader.jumpToImage(index); ++index) {
        if (QImage image = reader.read(); image.width() > largest.width())
            largest = std::move(image);
    }
    return largest;
}

// Any picture that Qt can read: by what the bytes look like, and by the name's format for one that cannot be told so.
QImage ReadAnyImage(const QByteArray& whole, const QByteArray& named)
{
    QBuffer buffer;
    buffer.setData(whole);
    buffer.open(QIODevice::ReadOnly);
    for (const QByteArray& format : {QByteArray(), named}) {
        buffer.seek(0);
        QImageReader reader(&buffer, format);
        reader.setAutoTransform(true);
        if (QImage pixels = named == "icns" ? ReadLargestImage(reader) : reader.read(); !pixels.isNull())
            return pixels;
    }
    return {};
}

// A picture that is decoded when its pixels are first wanted; its size comes from the file's header.
struct Image final : CFTypeOf<CFTypeID::Image> {
    explicit Image(QImage decoded) : size(decoded.size()), decoded(std::move(decoded))
    {
        std::call_once(once, [] {});
    }
    Image(Source source, QSize size) : size(size), source(std::move(source)) {}

    const QImage& pixels() const
    {
        std::call_once(once, [this] {
            decoded = NamedFormatReader(source).reader.read();
            if (decoded.isNull())
                decoded = ReadAnyImage(source.whole, source.named);
        });
        return decoded;
    }

    const QSize size;

private:
    const Source source;
    mutable std::once_flag once;
    mutable QImage decoded;
};

// Draws what it stands for only once the picture is wanted on screen.
class ImageIconEngine final : public QIconEngine {
public:
    explicit ImageIconEngine(CGImageRef image) : image(Retained(image)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const QSize own = static_cast<const Image*>(image.get())->size;
        return own.width() <= size.width() && own.height() <= size.height() ? own
                                                                            : own.scaled(size, Qt::KeepAspectRatio);
    }

    QIconEngine* clone() const override { return new ImageIconEngine(image); }
    bool isNull() override { return false; }

private:
    const QIcon& icon()
    {
        if (decoded.isNull())
            decoded = QIcon(QPixmap::fromImage(ToQImage(image)));
        return decoded;
    }

    const Ref<CGImageRef> image;
    QIcon decoded;
};

// The picture file read last, by what it is on disk: a watermark is drawn again at every change in the editor, and
// reading and decoding a large picture takes most of a second. Also one that holds no picture that Qt can decode.
class LastPicture {
public:
    // Nothing when that file is not the one kept.
    std::optional<Ref<CGImageRef>> find(const std::string& path, const struct stat& file)
    {
        const std::scoped_lock lock(mutex);
        if (path != kept.path || FileIdentity::Of(file) != kept.file)
            return std::nullopt;
        return kept.image;
    }

    void keep(const std::string& path, const struct stat& file, CGImageRef image)
    {
        const std::scoped_lock lock(mutex);
        kept = {path, FileIdentity::Of(file), Retained(image)};
    }

private:
    struct Kept {
        std::string path;
        FileIdentity file;
        Ref<CGImageRef> image;
    };

    std::mutex mutex;
    Kept kept;
};

LastPicture gLastPicture;

CGImageRef ReadImageFile(const std::string& path)
{
    // Read here, since the reader of pictures would wait on a pipe and read a device for ever.
    const auto contents = ReadFile(path, nullptr, kLargestPictureFile);
    if (!contents)
        return nullptr;
    const QByteArray whole(contents->data(), std::ssize(*contents));
    const QByteArray format = QFileInfo(QString::fromStdString(path)).suffix().toLower().toLatin1();
    QSize size;
    Source source;
    if (format == "icns") {
        source = LargestIconEntry(whole, size);
    } else if (format == "png" || format == "gif") {
        source = {format, whole, format, whole};
        NamedFormatReader header(source);
        size = header.reader.canRead() ? header.reader.size() : QSize();
        if (header.reader.transformation() & QImageIOHandler::TransformationRotate90)
            size.transpose();
    }
    if (!source.format.isEmpty() && size.isValid() && !size.isEmpty())
        return new Image(std::move(source), size);

    QImage pixels = ReadAnyImage(whole, format);
    return pixels.isNull() ? nullptr : new Image(std::move(pixels));
}

}  // namespace

QImage ToQImage(CGImageRef image)
{
    return image ? static_cast<const Image*>(image)->pixels() : QImage();
}

QIcon ToQIcon(CGImageRef image)
{
    return image ? QIcon(new ImageIconEngine(image)) : QIcon();
}

CGImageRef CGImageCreateWithFile(const std::string& path)
{
    struct stat file;
    if (stat(path.c_str(), &file) != 0)
        return nullptr;
    if (auto kept = gLastPicture.find(path, file))
        return kept->leak();
    CGImageRef image = ReadImageFile(path);
    gLastPicture.keep(path, file, image);
    return image;
}

SInt32 CGImageGetWidth(CGImageRef image)
{
    return image ? static_cast<const Image*>(image)->size.width() : 0;
}

SInt32 CGImageGetHeight(CGImageRef image)
{
    return image ? static_cast<const Image*>(image)->size.height() : 0;
}
