// The ticket keys of the Special Pages panel.
#pragma once

constexpr char kFrontCoverKey[] = "com.orvel.print.SpecialPages.FrontCover";
constexpr char kBackCoverKey[] = "com.orvel.print.SpecialPages.BackCover";
constexpr char kInsertListKey[] = "com.orvel.print.SpecialPages.InsertList";
constexpr char kExceptionListKey[] = "com.orvel.print.SpecialPages.ExceptionList";
