#include "panels/postscript/PageSetup.h"

#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/foundation/Format.h"
#include "services/ppd/LibCups.h"

namespace {

struct JobOptions {
    int count;
    cups_option_t* options;

    const char* operator[](const char* name) const { return cupsGetOption(name, count, options); }
};

void TakePageSize(const ppd_size_t& size)
{
    PageWidth = size.width;
    PageLength = size.length;
    PageLeft = size.left;
    PageRight = size.right;
    PageBottom = size.bottom;
    PageTop = size.top;
    std::fputs(Format("DEBUG: Page = %.0fx%.0f; %.0f,%.0f to %.0f,%.0f\n", PageWidth, PageLength, PageLeft, PageBottom,
                      PageRight, PageTop)
                   .c_str(),
               stderr);
}

void TakeOrientation(JobOptions job)
{
    // In the order of IPP's values, which begin at 3.
    constexpr PageOrientation kRequested[] = {kPagePortrait, kPageLandscape, kPageReverseLandscape,
                                              kPageReversePortrait};

    if (const char* landscape = job["landscape"]) {
        if (const std::string word = FoldCase(landscape); word != "no" && word != "off" && word != "false") {
            Orientation = kPageLandscape;
            return;
        }
    }
    if (const char* requested = job["orientation-requested"]) {
        if (const SInt32 value = LeadingInteger(requested); value >= 3 && value <= 6)
            Orientation = kRequested[value - 3];
    }
}

// Counter-clockwise, so that each quarter turn of the page moves a margin on by one side.
void TakeMargins(JobOptions job)
{
    constexpr const char* kOptions[] = {"page-left", "page-bottom", "page-right", "page-top"};
    float* const edges[] = {&PageLeft, &PageBottom, &PageRight, &PageTop};
    const float farEdges[] = {0, 0, PageWidth, PageLength};

    for (size_t side = 0; side < 4; ++side) {
        const char* text = job[kOptions[side]];
        if (!text)
            continue;
        float margin = 0;
        std::from_chars(text, text + std::strlen(text), margin);
        const size_t edge = (side + Orientation) % 4;
        *edges[edge] = edge < 2 ? margin : farEdges[edge] - margin;
    }
}

bool IsDuplexMarked(PPDRef ppd)
{
    for (const char* option : {"Duplex", "JCLDuplex", "EFDuplex", "KD03Duplex"}) {
        if (ppdIsMarked(ppd, option, "DuplexNoTumble") || ppdIsMarked(ppd, option, "DuplexTumble"))
            return true;
    }
    return false;
}

void SetPrintableArea(float left, float bottom, float right, float top)
{
    PageLeft = left;
    PageBottom = bottom;
    PageRight = right;
    PageTop = top;
}

}  // namespace

PPDRef SetCommonOptions(int optionCount, cups_option_s* options, bool changeSize)
{
    std::setlocale(LC_TIME, "");
    const PPDRef ppd = ppdOpenFile(std::getenv("PPD"));
    ppdMarkDefaults(ppd);
    cupsMarkOptions(ppd, optionCount, options);

    if (const ppd_size_t* size = ppdPageSize(ppd, nullptr))
        TakePageSize(*size);
    if (ppd) {
        ColorDevice = ppd->color_device;
        LanguageLevel = ppd->language_level;
    }
    TakeOrientation({optionCount, options});
    TakeMargins({optionCount, options});
    if (changeSize)
        UpdatePageVars();
    Duplex = Duplex || IsDuplexMarked(ppd);
    return ppd;
}

void UpdatePageVars()
{
    switch (Orientation) {
    case kPageLandscape:
        SetPrintableArea(PageBottom, PageLeft, PageTop, PageRight);
        std::swap(PageWidth, PageLength);
        break;
    case kPageReversePortrait:
        SetPrintableArea(PageWidth - PageRight, PageLength - PageTop, PageWidth - PageLeft, PageLength - PageBottom);
        break;
    case kPageReverseLandscape:
        SetPrintableArea(PageLength - PageTop, PageWidth - PageRight, PageLength - PageBottom, PageWidth - PageLeft);
        std::swap(PageWidth, PageLength);
        break;
    }
}
