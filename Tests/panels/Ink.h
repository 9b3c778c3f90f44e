// Where a page has ink on it, as a peer of ours draws it.
#pragma once

#include <gmock/gmock.h>

#include <QImage>

#include "support/Program.h"
#include "support/TemporaryFolder.h"

// A Letter page of PostScript or PDF, through Ghostscript, at a pixel for each point and with y upwards. Null when
// Ghostscript has anything to say.
inline QImage RenderPage(std::string_view document)
{
    const TemporaryFolder folder;
    const Outcome outcome = RunProgram({"gs", "-q", "-dSAFER", "-sDEVICE=png16m", "-r72", "-sPAPERSIZE=letter", "-o",
                                        folder.path("page.png"), folder.write("page", document)});
    EXPECT_EQ(outcome.out + outcome.err, "");
    return outcome.status == 0 ? QImage(QString::fromStdString(folder.path("page.png"))).mirrored() : QImage();
}

// Of everything that is not white.
inline QRect InkOf(const QImage& page)
{
    QRect ink;
    for (int y = 0; y < page.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0, width = page.width(); x < width; ++x) {
            if (row[x] != 0xFFFFFFFF)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

MATCHER_P(IsAbout, rect, "")
{
    *result_listener << arg.x() << "," << arg.y() << " " << arg.width() << "x" << arg.height() << " against "
                     << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
    return (arg.topLeft() - rect.topLeft()).manhattanLength() <= 3 &&
           (arg.bottomRight() - rect.bottomRight()).manhattanLength() <= 3;
}
