// The ticket keys of the Advanced panel.
#pragma once

constexpr char kBookletLayoutOrderKey[] = "com.orvel.print.AdvancedBookletLayoutOrderStr";
constexpr char kRotateImage180Key[] = "com.orvel.print.AdvancedRotateImage180";
constexpr char kEmitZUMTKey[] = "com.orvel.print.EmitZUMT";
constexpr char kOutputOrderKey[] = "com.orvel.print.OutputOrder";
constexpr char kPagesToPrintSelectedKey[] = "com.orvel.print.PagesToPrintSelected";
constexpr char kPagesToPrintFromKey[] = "com.orvel.print.PagesToPrintFrom";
constexpr char kPagesToPrintToKey[] = "com.orvel.print.PagesToPrintTo";
