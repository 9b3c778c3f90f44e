// Property-list files that outlive a print dialog: the user's, and the machine's in the folder "Orvel".
#pragma once

#include <string_view>

#include "platform/foundation/CFURL.h"
#include "services/ticket/Values.h"

// An empty dictionary when the file is missing, unparsable or holds no dictionary. NULL only when there is no
// Preferences folder.
Ref<CFMutableDictionaryRef> CopyUserPreferences(std::string_view fileName);

// A write that fails leaves the earlier file whole.
bool WriteUserPreferences(std::string_view fileName, CFDictionaryRef preferences);

// Changes one key of the user's file and keeps the others.
bool WriteUserPreference(std::string_view fileName, std::string_view key, const Value& value);

// The user's file or, without a Preferences folder, the machine's "OrvelFeatures.plist". NULL when there is neither.
Ref<CFMutableDictionaryRef> CopyUserOrMachinePreferences(std::string_view fileName);

// Of a machine-wide file. Makes the folder "Orvel" when it is missing; NULL when that fails.
Ref<CFURLRef> CopyPreferenceFileURL(std::string_view fileName);

// A machine-wide file; NULL when it is missing, unparsable or holds no dictionary.
Ref<CFMutableDictionaryRef> CopyXMLData(std::string_view fileName);

Ref<CFTypeRef> CreatePropertiesFromXMLFile(CFURLRef file);
