// Property-list files that outlive a print dialog: the user's, and the machine's in the folder "Orvel".
//
// They are the user's work, so reading one takes what it can: a value that cannot be read is left out, with one line
// on standard error that names the file and the places. A file that cannot be read at all, or is no regular file of
// a sane size, reads as missing and is kept beside itself before anything replaces it.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "platform/foundation/CFURL.h"
#include "services/ticket/Values.h"

// An empty dictionary when the file is missing, unparsable or holds no dictionary. NULL only when there is no
// Preferences folder.
Ref<CFMutableDictionaryRef> CopyUserPreferences(std::string_view fileName);

// Writes `xml` over the stored file at `path`, unless it holds that already. What is there and could not be read is
// first kept under the name with ".unreadable" in place of ".plist"; when that fails, nothing is written.
std::error_code ReplaceStoredFile(const std::string& path, const std::string& xml);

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
