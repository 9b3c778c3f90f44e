// The device profile: which features of a job ticket the printer understands, and which values each may take.
//
// Whatever the queries answer is borrowed from the profile. Without a profile they answer nothing.
#pragma once

#include <vector>

#include "platform/foundation/CFBundle.h"
#include "services/ticket/Values.h"

enum class SyntaxCategory { Unknown, Keyword, Number, Name };

struct FeatureValue {
    SyntaxCategory category;
    std::string_view text = {};  // a name, or the profile's name of a keyword
    SInt32 number = 0;
};

// Reads the bundle's "Device Profile.plist", unless a profile is loaded already.
void ODPInitialize(CFBundleRef bundle);
void ODPFinalize();

DictionaryView ODPGetFeature(std::string_view name);
// In the order of their names. A NULL value matches any.
std::vector<DictionaryView> ODPGetFeaturesWithPropertyAndValue(std::string_view property, CFTypeRef value);

DictionaryView ODPGetFeatureSyntax(DictionaryView feature, SyntaxCategory category);
// Of a keyword too.
CFTypeRef ODPGetFeatureProperty(DictionaryView feature, std::string_view property);
std::vector<DictionaryView> ODPGetKeywordsWithPropertyAndValue(DictionaryView feature, std::string_view property,
                                                               CFTypeRef value);

// The default keyword, or else the default name, or else the default number.
std::optional<FeatureValue> ODPGetFeatureDefaultValue(DictionaryView feature);
