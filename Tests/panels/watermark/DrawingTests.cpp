/*
 * Draws watermarks, fax covers and a color swatch and judges them by what comes out. For a
 * watermark the fixture holds one record and one window: a test changes the record, and ink() has
 * it drawn into a pane of one pixel to the point and returns the box around the marks, in page
 * coordinates. A fax cover goes another way, written into memory and rendered from there. The
 * centering checks start from the middle of the Letter page, (306, 396).
 */
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include <chrono>

#include "panels/Ink.h"
#include "panels/watermark/FaxCover.h"
#include "panels/watermark/WatermarkDrawing.h"
#include "panels/watermark/WatermarkPreview.h"
#include "panels/watermark/editor/ColorSwatch.h"
#include "platform/toolbox/Events.h"
#include "platform/toolbox/Windows.h"
#include "support/DialogTest.h"

namespace {

constexpr CGRect kLetter{0, 0, 612, 792};

class WatermarkDrawing : public DialogTest {
protected:
    WatermarkDrawing() { setDefaultValues(&record, kWatermarkInches); }
    ~WatermarkDrawing() override { DisposeWindow(window); }

    // What the preview shows in a pane of the page's own size, inside its frame and with y upwards.
    QImage preview()
    {
        ControlRef pane = CreateControl(GetRootControl(window), ControlKind::UserPane, Rect::At(0, 0, 612, 792));
        WatermarkPreview shown;
        shown.set(kLetter, record);
        // The handler refers to the local `shown`, so the pane must be disposed of before this
        // function returns.
        InstallEventHandler(pane, {kEventControlDraw}, [&](const Event&) { return shown.draw(pane), noErr; });
        QImage page = GetControlWidget(pane)->grab().toImage().mirrored();
        DisposeControl(pane);
        // A black pixel at the edge proves that the pane was drawn at all, so an empty page means
        // no watermark and not a handler that never ran.
        EXPECT_EQ(page.pixelColor(0, 400), QColor(Qt::black));
        return page.copy(page.rect().marginsRemoved({kFrame, kFrame, kFrame, kFrame}));
    }

    // Cutting off the frame moved the origin to (4, 4); the shift undoes that.
    QRect ink() { return InkOf(preview()).translated(kFrame, kFrame); }

    static constexpr int kFrame = 4;
    _WatermarkData record;
    WindowRef window = CreateNewWindow(WindowClass::Dialog, 612, 792);
};

}  // namespace

TEST_F(WatermarkDrawing, TextIsCenteredOnThePageMovedByItsOffsets)
{
    record.textString = "HIH";
    record.angle = 0;
    const QRect level = ink();
    EXPECT_LE((level.center() - QPoint(306, 396)).manhattanLength(), 3);
    EXPECT_NEAR(level.height(), 0.69 * 72, 2);
    // The middle letter is an I, so the page's center lies on its stem. preview() has no frame,
    // hence the 4 less in both directions.
    const QColor stem = preview().pixelColor(306 - kFrame, 396 - kFrame);
    EXPECT_NEAR(stem.red(), 191, 2);  // a quarter of blue over white
    EXPECT_EQ(stem.blue(), 255);

    // Offsets count in inches here, so 1 moves the text by 72 pixels, to the right and up.
    record.xOffset = record.yOffset = 1;
    EXPECT_THAT(ink(), IsAbout(level.translated(72, 72)));
    record.angle = 90;
    EXPECT_NEAR(ink().height(), level.width(), 2);

    // Turned counter-clockwise, a text starts at the lower left.
    record.angle = 45;
    LayOutWatermark(kLetter, &record);
    EXPECT_LT(record.xPos, 306 + 72);
    // Rows of the mirrored image count upwards, so top() is the lowest ink on the page.
    EXPECT_NEAR(record.yPos, ink().top(), 8);
    EXPECT_EQ(record.glyphs, (std::vector<CGGlyph>{43, 44, 43}));
}

TEST_F(WatermarkDrawing, APictureIsScaledCenteredAndUpright)
{
    record.filename = "seal.png";
    record.filePath = home.write("seal.png", "not a picture");
    record.scale = 50;
    // A picture ignores this offset: at 50 percent it measures 100 by 50 and is expected at 306 -
    // 50 = 256 and 396 - 25 = 371.
    record.xOffset = 2;
    EXPECT_TRUE(InkOf(preview()).isNull());

    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // Only the upper half turns red. Row 410 lies above the middle, so it is red just when the
    // picture stands upright.
    std::fill_n(reinterpret_cast<QRgb*>(picture.bits()), 200 * 50, qRgb(255, 0, 0));
    picture.save(QString::fromStdString(record.filePath));
    EXPECT_THAT(ink(), IsAbout(QRect(256, 371, 100, 50)));
    EXPECT_GT(preview().pixelColor(306, 410).red(), 240);

    // Its contents say what it is, whatever its name says.
    record.filePath = home.write("seal.tif", home.read("seal.png"));
    EXPECT_THAT(ink(), IsAbout(QRect(256, 371, 100, 50)));
}

TEST_F(WatermarkDrawing, APictureThatIsNoPlainFileDrawsNothingAtOnce)
{
    // Opening a pipe that nobody writes to blocks, and /dev/zero has no end, so a plain read of
    // either would hang.
    const std::string pipe = home.path("pipe.png");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string zero = home.path("zero.png");
    ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
    record.filename = "seal.png";
    for (const std::string& path : {pipe, zero, home.path()}) {
        record.filePath = path;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(InkOf(preview()).isNull()) << path;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << path;
    }
}

TEST_F(WatermarkDrawing, AFaxCoverStaysInsideItsMargins)
{
    // Blank notes blank the sender too, which leaves a cover without any text.
    const auto cover = [&](std::string_view notes) {
        _MemoryConsumer memory;
        const FaxCoverSection sender{"From:", notes.empty() ? "" : "Ann"};
        EXPECT_EQ(DrawFaxCover({&memory, kMemoryConsumerCallbacks}, kLetter, sender, {}, {"", notes}, &record), noErr);
        return InkOf(RenderPage({memory.data.data(), memory.writeOffset}));
    };
    EXPECT_TRUE(cover("").isNull());

    // The 150 letters without a space are wider than a line, and the sentences after them are more
    // than a page holds.
    std::string notes = std::string(150, 'W') + '\n';
    while (notes.size() < 7000)
        notes += "Please call back. ";
    const QRect full = cover(notes);
    EXPECT_TRUE(QRect(31, 31, 550, 730 - 72).contains(full));
    // Without this lower bound a cover that dropped its text would pass as well.
    EXPECT_TRUE(full.contains(QRect(34, 50, 530, 630)));

    // The cover's own texts are blank, so the ink is the watermark alone.
    record.textString = "Copy";
    EXPECT_LE((cover("").center() - QPoint(306, 396)).manhattanLength(), 3);
}

TEST_F(WatermarkDrawing, TheSwatchTakesOnlyDropsThatAreAColor)
{
    ControlRef swatch;
    HIColorSwatchCreate(window, Rect::At(0, 0, 53, 30), {1, 2, 3}, &swatch);
    SetControlCommandID(swatch, 'test');
    int commands = 0;
    InstallEventHandler(window, {kEventCommandProcess}, [&](const Event&) { return ++commands, noErr; });

    // The drop follows only an accepted enter event, as in a real drag. The color is read either
    // way, so a refusal shows as the old color.
    const auto colorAfterDropping = [&](const QByteArray& bytes) {
        QMimeData data;
        data.setData("application/x-drag-flavor-colr", bytes);
        QDragEnterEvent enter({9, 9}, Qt::CopyAction, &data, {}, {});
        QDropEvent drop({9, 9}, Qt::CopyAction, &data, {}, {});
        QApplication::sendEvent(GetControlWidget(swatch), &enter);
        if (enter.isAccepted())
            QApplication::sendEvent(GetControlWidget(swatch), &drop);
        RGBColor color;
        HIColorSwatchGetColor(swatch, &color);
        return color;
    };
    EXPECT_EQ(SetControlData(swatch, kColorSwatchColorTag, std::vector<std::byte>(5)), errDataSizeMismatch);
    EXPECT_EQ(colorAfterDropping(QByteArray(8, '\x11')), (RGBColor{1, 2, 3}));
    // A color is three channels of two bytes, so six bytes of 0x11 give 0x1111 in each; eight
    // bytes changed nothing.
    EXPECT_EQ(colorAfterDropping(QByteArray(6, '\x11')), (RGBColor{0x1111, 0x1111, 0x1111}));
    // Only the accepted drop sends the command, not the refused one and not the data of the wrong
    // size.
    EXPECT_EQ(commands, 1);
}
