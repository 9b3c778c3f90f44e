// Checks the elements of a job ticket against what the device profile allows for one feature.
#pragma once

#include <map>

#include "jobticket/import/ZUMTFile.h"
#include "platform/foundation/CFCharacterSet.h"
#include "services/Conventions.h"

// The whole text, which may have a fraction of zeros; nothing for another text or a number beyond 32 bits.
std::optional<SInt32> ParseInteger(std::string_view text);

// Looks the feature up once, since every special page is read through every feature. Borrows from the profile.
class FeatureSyntax {
public:
    explicit FeatureSyntax(DictionaryView profileFeature);

    // Nothing when the element is missing, empty or invalid.
    std::optional<FeatureValue> valueOf(ZUMTNode node) const;
    // The profile's name for the element's keyword; empty when it holds no valid keyword.
    std::string_view keywordOf(ZUMTNode node) const;
    // The keyword that a name stands for, where the profile says so; otherwise the value as it is.
    FeatureValue preferringKeyword(FeatureValue value) const;

    bool hasKeyword(std::string_view name) const { return keywords.value(name); }
    const std::optional<FeatureValue>& defaultValue() const { return usualValue; }

private:
    std::optional<FeatureValue> keywordValue(std::string_view text) const;
    std::optional<FeatureValue> numberValue(std::string_view text) const;
    std::optional<FeatureValue> nameValue(std::string_view text) const;

    DictionaryView feature;
    DictionaryView keywords;
    DictionaryView numbers;
    DictionaryView names;
    Ref<CFCharacterSetRef> nameCharacters;  // NULL: any
    // The ZUMT spelling of each keyword, to the profile's name for it; the first keyword that has a spelling wins.
    std::map<std::string_view, std::string_view, std::less<>> keywordsBySpelling;
    std::optional<FeatureValue> usualValue;
};
