// The system that an extension finds itself on: its version, its help viewer and its plug-ins.
#pragma once

#include <string_view>

#include "platform/foundation/CFBundle.h"
#include "platform/foundation/Ref.h"

bool RunningOn104OrLater();
bool RunningOn105OrLater();

// Opens the bundle's help book: at a page, or without one at the anchor, or else at its start.
OSStatus DisplayHelp(CFBundleRef bundle, std::string_view page = {}, std::string_view anchor = {});

// A bundle among the built-in plug-ins of `bundle`, with its code loaded; NULL when that fails.
Ref<CFBundleRef> LoadPrivateBundle(CFBundleRef bundle, std::string_view name);
