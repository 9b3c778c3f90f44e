#include "panels/postscript/PageLabels.h"

#include <cstdio>
#include <cstdlib>

#include "platform/foundation/Format.h"
#include "services/PageVariables.h"

namespace {

template <class... Arguments>
void Write(std::string_view format, const Arguments&... arguments)
{
    std::fputs(Format(format, arguments...).c_str(), stdout);
}

std::string Classification()
{
    constexpr std::pair<std::string_view, const char*> kTexts[] = {
        {"none", ""},         {"confidential", "CONFIDENTIAL"}, {"classified", "CLASSIFIED"},
        {"secret", "SECRET"}, {"topsecret", "TOP SECRET"},      {"unclassified", "UNCLASSIFIED"},
    };
    const char* value = std::getenv("CLASSIFICATION");
    for (const auto& [keyword, text] : kTexts) {
        if (value && keyword == value)
            return text;
    }
    return value ? value : "";
}

// For the inside of a PostScript string.
std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const UInt8 byte : text) {
        if (byte < ' ' || byte > '~') {
            escaped += Format("\\%03o", byte);
            continue;
        }
        if (byte == '(' || byte == ')' || byte == '\\')
            escaped += '\\';
        escaped += static_cast<char>(byte);
    }
    return escaped;
}

}  // namespace

void WriteCommon()
{
    constexpr char kPath[] = "newpath 4 2 roll moveto exch dup 0 rlineto exch 0 exch rlineto neg 0 rlineto closepath";
    constexpr char kDefinition[] = "userdict/%@/%@ where{pop/%@ load}\n{{%@ %@ %@}bind}ifelse put\n";
    Write(kDefinition, "ESPrc", "rectclip", "rectclip", "", kPath, "clip newpath");
    Write(kDefinition, "ESPrf", "rectfill", "rectfill", "gsave", kPath, "fill grestore");
    Write(kDefinition, "ESPrs", "rectstroke", "rectstroke", "gsave", kPath, "stroke grestore");
}

void WriteLabelProlog(std::string_view label, float bottom, float top, float width)
{
    std::string text = Classification();
    text.append(text.empty() || label.empty() ? "" : " - ").append(label);
    if (text.empty())
        return Write("userdict/ESPwl{}bind put\n");

    Write("userdict/ESPpl(%@)put\n", Escaped(text));
    Write("userdict/ESPpf /Helvetica-Bold findfont 14 scalefont put\n");

    // The box's width and the text's left edge stay on the stack for both labels.
    Write("userdict/ESPwl{\n  ESPpf setfont\n  ESPpl stringwidth pop dup 12 add exch -0.5 mul %.1f add\n", width / 2);
    for (const float boxBottom : {bottom - 2, top - 18}) {
        for (const auto& [gray, paint] : {std::pair(1, "ESPrf"), std::pair(0, "ESPrs")})
            Write("  %d setgray dup 6 sub %.1f 3 index 20 %@\n", gray, boxBottom, paint);
        Write("  dup %.1f moveto ESPpl show\n", boxBottom + 4);
    }
    Write("  pop pop\n}bind put\n");
}

void WriteLabels(SInt32 orientation)
{
    const bool isTurned = (orientation ^ Orientation) & kPageLandscape;
    const float width = isTurned ? PageLength : PageWidth;
    const float length = isTurned ? PageWidth : PageLength;

    Write("gsave\n");
    if (orientation == kPageLandscape)
        Write("%.1f 0.0 translate 90 rotate\n", length);
    else if (orientation == kPageReversePortrait)
        Write("%.1f %.1f translate 180 rotate\n", width, length);
    else if (orientation == kPageReverseLandscape)
        Write("0.0 %.1f translate -90 rotate\n", width);
    Write("ESPwl\ngrestore\n");
}
