// Help books: folders of HTML pages among a bundle's resources, shown in the user's browser.
#pragma once

#include <string_view>

#include "platform/foundation/CFBundle.h"

// The book is the resource "CFBundleHelpBookFolder" of the Info.plist, and goes by its "CFBundleHelpBookName".
OSStatus AHRegisterHelpBook(CFBundleRef bundle);

// An empty page is the start page, index.htm. The page's path is resolved ignoring case; fnfErr when it is missing.
OSStatus AHGotoPage(std::string_view book, std::string_view page, std::string_view anchor);

// Opens the first page that has an element with that id.
OSStatus AHLookupAnchor(std::string_view book, std::string_view anchor);
