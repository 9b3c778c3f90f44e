// Property-list files that outlive a print dialog: the user's, and the machine's in the folder "Orvel".
//
// They are the user's work, so reading one takes what it can: a value that cannot be read is left out, with one line
// on standard error that names the file and the places. A file that cannot be read at all, or is no regular file of
// a sane size, reads as missing. Before anything is written over a file that was not read whole, or that holds a value
// where an owner cannot place it, the file is kept beside itself: each distinct one once.
//
// Several print dialogs may hold one file at once. Each reads a file once, and again only when another has replaced it
// since. A write takes the file's lock, lays over what the disk holds then only what this dialog changed, and replaces
// the file whole; nothing is written when that changes nothing, and nothing at all without the lock.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/foundation/CFURL.h"
#include "services/PreferencesMerge.h"
#include "services/ticket/Values.h"

// Without it, no user file can be read or written.
bool HasUserPreferencesFolder();

// An empty dictionary when the file is missing, unparsable or holds no dictionary, unless this dialog read it earlier:
// then what it read last. NULL only when there is no Preferences folder. Its values are shared with other readers:
// replace them, never change them in place.
Ref<CFMutableDictionaryRef> CopyUserPreferences(std::string_view fileName);

// Lays `changes` over the stored file at `path`, as this dialog's owners made them since they read it. Where the file
// cannot be read now, they are laid over what this dialog last read of it, and the damaged file is kept first: then
// `kept` names where.
std::error_code ChangeStoredFile(const std::string& path, std::span<const StoredChange> changes,
                                 std::string* kept = nullptr);

// The same in the user's file. False, with a line on standard error, when the change did not reach the file; it
// then holds what it held.
bool ChangeUserPreferences(std::string_view fileName, std::span<const StoredChange> changes,
                           std::string* kept = nullptr);

// Makes the file hold `preferences`: each key that differs from what this dialog read is a change of its own.
bool WriteUserPreferences(std::string_view fileName, CFDictionaryRef preferences);

// Makes one key of the user's file hold a value that the user chose as a whole, and keeps the others.
bool WriteUserPreference(std::string_view fileName, const StoredKey& key, const Value& value);

// The user's file or, without a Preferences folder, the machine's "OrvelFeatures.plist". NULL when there is neither.
Ref<CFMutableDictionaryRef> CopyUserOrMachinePreferences(std::string_view fileName);

// Of a machine-wide file. Makes the folder "Orvel" when it is missing; NULL when that fails.
Ref<CFURLRef> CopyPreferenceFileURL(std::string_view fileName);

// A machine-wide file; NULL when it is missing, unparsable or holds no dictionary. Shared as CopyUserPreferences's.
Ref<CFMutableDictionaryRef> CopyXMLData(std::string_view fileName);

Ref<CFTypeRef> CreatePropertiesFromXMLFile(CFURLRef file);
