// The ticket keys of the Image Options panel.
#pragma once

constexpr char kResolutionKey[] = "com.orvel.print.Resolution";
constexpr char kHalftoneScreenKey[] = "com.orvel.print.HalftoneScreen";
constexpr char kInvertImageOptionsKey[] = "com.orvel.print.InvertImageOptions";
constexpr char kImageShiftOptionsJobKey[] = "com.orvel.print.ImageShiftOptionsJob";
constexpr char kImageShiftOptionsPageKey[] = "com.orvel.print.ImageShiftOptionsPage";
