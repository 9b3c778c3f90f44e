/*
 * Exercises image loading on files built in memory and written to a temporary folder, then on the
 * pictures of the built plugin bundles. The builders at the top make PNGs and icon families of
 * plain colours, so a single pixel tells which picture was decoded. Qt's own reading serves as the
 * reference for exact comparison.
 */
#include <gmock/gmock.h>

#include <QBuffer>
#include <QImageReader>

#include <filesystem>

#include "platform/foundation/Ref.h"
#include "platform/graphics/QtGraphics.h"
#include "support/TemporaryFolder.h"

namespace {

std::string PNGOf(QSize size, QColor color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes.toStdString();
}

std::string BigEndian(size_t number)
{
    // Four bytes, highest first, so the number must stay below 2^32: 258 becomes 0, 0, 1, 2.
    return {char(number >> 24), char(number >> 16 & 0xff), char(number >> 8 & 0xff), char(number & 0xff)};
}

// A 128 by 128 entry of the older kind, "it32", of one colour: four zero bytes, then each channel compressed by runs.
std::string OldStyleIconEntry(QColor color)
{
    constexpr int kPixels = 128 * 128, kLongestRun = 130, kShortestRun = 3;
    std::string data(4, '\0');
    for (const int channel : {color.red(), color.green(), color.blue()}) {
        for (int left = kPixels; left > 0;) {
            // 16384 pixels make 126 runs of 130 and one of 4, so no remainder falls below the
            // shortest run.
            const int run = std::min(left, kLongestRun);
            // The first byte encodes the run length, the second the value to repeat: 130 gives
            // 0xFF and 4 gives 0x81.
            data += {char(0x80 + run - kShortestRun), char(channel)};
            left -= run;
        }
    }
    return data;
}

// An icon family of these entries, each a type and its data.
std::string IconFamily(const std::vector<std::pair<std::string, std::string>>& entries)
{
    // Each stored length counts its own 8-byte header, so 19 bytes of data are entered as 27. The
    // length of the whole family does the same.
    std::string body;
    for (const auto& [type, data] : entries)
        body += type + BigEndian(data.size() + 8) + data;
    return "icns" + BigEndian(body.size() + 8) + body;
}

// What Qt reads from the file when it works the format out from the contents.
QImage ReadAtOnce(const std::string& path)
{
    QImageReader reader(QString::fromStdString(path));
    if (!path.ends_with(".icns"))
        return reader.read();
    QImage largest;
    for (int index = 0; index < reader.imageCount() && reader.jumpToImage(index); ++index) {
        // A picture that fails to read is null and has width 0, so it is never kept. Among equal
        // widths the first stays.
        if (QImage image = reader.read(); image.width() > largest.width())
            largest = std::move(image);
    }
    return largest;
}

}  // namespace

// The "TOC " entry holds no picture and "icp6" is broken, so the blue 32 by 32 picture is the
// largest that counts.
TEST(Image, AnIconFamilyGivesItsLargestPictureAndItsSizeBeforeItIsDecoded)
{
    const TemporaryFolder folder;
    const std::string path = folder.write("Icon.icns", IconFamily({{"icp4", PNGOf({16, 16}, Qt::red)},
                                                                   {"TOC ", "a table of contents"},
                                                                   {"icp5", PNGOf({32, 32}, Qt::blue)},
                                                                   {"icp6", "\x89PNG broken"}}));
    const auto icon = Adopt(CGImageCreateWithFile(path));
    EXPECT_EQ(CGImageGetWidth(icon), 32);
    EXPECT_EQ(CGImageGetHeight(icon), 32);
    EXPECT_EQ(ToQImage(icon).pixelColor(5, 5), QColor(Qt::blue));

    // Pictures of other kinds are left to Qt, which reads the whole family.
    const std::string mixed = folder.write(
        "Mixed.icns", IconFamily({{"icp5", PNGOf({32, 32}, Qt::blue)}, {"it32", OldStyleIconEntry(Qt::green)}}));
    const auto either = Adopt(CGImageCreateWithFile(mixed));
    EXPECT_EQ(CGImageGetWidth(either), 128);
    // The last pixel is right only if the channels were expanded to their very end, the final run
    // of 4 included.
    EXPECT_EQ(ToQImage(either).pixelColor(127, 127), QColor(Qt::green));
    EXPECT_EQ(ToQImage(either), ReadAtOnce(mixed));
}

TEST(Image, ReadsAPictureWhateverItsNameSaysAndRefusesWhatIsNone)
{
    const TemporaryFolder folder;
    // "cut.icns" keeps 40 bytes: two 8-byte headers and 24 bytes of the PNG, just enough to state
    // its width and height but no pixels. A readable size alone must not make it a picture.
    const struct {
        const char* name;
        std::string contents;
        int width;  // 0: no picture
    } cases[] = {
        {"right.png", PNGOf({8, 4}, Qt::green), 8},
        {"misnamed.gif", PNGOf({8, 4}, Qt::green), 8},
        {"misnamed.icns", PNGOf({8, 4}, Qt::green), 0},  // an icon family or nothing
        {"garbage.png", "\x89PNG\r\n\x1a\n not really", 0},
        {"garbage.gif", "GIF89a", 0},
        {"cut.icns", IconFamily({{"icp5", PNGOf({32, 32}, Qt::blue)}}).substr(0, 40), 0},
        {"empty.icns", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto image = Adopt(CGImageCreateWithFile(folder.write(c.name, c.contents)));
        EXPECT_EQ(image != nullptr, c.width > 0);
        // A null image has to report width 0, which lets the failing cases share these checks.
        EXPECT_EQ(CGImageGetWidth(image), c.width);
        EXPECT_EQ(ToQImage(image).width(), c.width);
    }
    EXPECT_EQ(CGImageCreateWithFile(folder.path("missing.png")), nullptr);
}

TEST(Image, APictureIsReadAgainOnlyWhenItsFileChanged)
{
    const TemporaryFolder folder;
    const std::string path = folder.write("seal.png", PNGOf({8, 4}, Qt::green));
    const auto first = Adopt(CGImageCreateWithFile(path));
    // The same object is expected, not just an equal picture, while the first reference is still
    // held.
    EXPECT_EQ(Adopt(CGImageCreateWithFile(path)), first);

    // Replaced, and written over in place at the same size.
    std::filesystem::rename(folder.write("new.png", PNGOf({8, 4}, Qt::red)), path);
    // The old green picture is still alive in "first", so a lookup by path alone would return it.
    const auto replaced = Adopt(CGImageCreateWithFile(path));
    EXPECT_EQ(ToQImage(replaced).pixelColor(0, 0), QColor(Qt::red));
    folder.write("seal.png", PNGOf({8, 4}, Qt::blue));
    EXPECT_EQ(ToQImage(Adopt(CGImageCreateWithFile(path))).pixelColor(0, 0), QColor(Qt::blue));

    folder.write("seal.png", "no picture");
    EXPECT_EQ(CGImageCreateWithFile(path), nullptr);
    EXPECT_EQ(CGImageCreateWithFile(path), nullptr);
    std::filesystem::remove(path);
    EXPECT_EQ(CGImageCreateWithFile(path), nullptr);
}

TEST(Image, EveryPictureOfTheBundlesLooksAsQtWouldReadItAtOnce)
{
    int pictures = 0;
    for (const auto& bundle : {"orvelfeatures", "accounting"}) {
        // The plugins must be built before this runs, as the iterator throws if a folder is
        // missing.
        const auto folder = std::string(ORVEL_BINARY_DIR "/plugins/") + bundle + ".plugin/Contents/Resources";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string path = entry.path().string();
            if (!path.ends_with(".png") && !path.ends_with(".gif") && !path.ends_with(".icns"))
                continue;
            SCOPED_TRACE(path);
            ++pictures;
            const auto image = Adopt(CGImageCreateWithFile(path));
            const QImage expected = ReadAtOnce(path);
            // Stops here if Qt reads nothing, since two null images would otherwise compare as
            // equal.
            ASSERT_FALSE(expected.isNull());
            EXPECT_EQ(CGImageGetWidth(image), expected.width());
            EXPECT_EQ(CGImageGetHeight(image), expected.height());
            EXPECT_EQ(ToQImage(image), expected);
        }
    }
    // Without a minimum, folders holding no pictures would let the test pass with nothing
    // compared.
    EXPECT_GT(pictures, 100);
}
