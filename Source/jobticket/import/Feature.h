// Reading one feature of the device profile from a job ticket into ticket values.
#pragma once

#include <array>

#include "jobticket/import/FeatureSyntax.h"
#include "services/settings/SettingMap.h"

struct Feature;

// Where a feature's values go.
enum class FeatureGroup { Top, Stock, ImageShift, HighlightColor, FullColor, ColorCast, JobType, BackgroundForms };

struct _ZUMTImportFeatureContext {
    ZUMTNode group;     // where paths start
    Dictionary values;  // the job's, or a special page's
    JobContext jobContext;
    std::span<const Feature> features;  // the profile's, for reading special pages

    // Each group's dictionary, once a feature asked for it: every feature of every special page asks.
    mutable std::array<Ref<CFMutableDictionaryRef>, static_cast<size_t>(FeatureGroup::BackgroundForms) + 1> groups{};
};

// One element that gives one value. Each kind of value has its key, or none when the feature does not take that kind.
struct OneToOne {
    std::string_view path;
    const char* keywordKey = nullptr;
    KeywordMap keywords = {};
    const char* numberKey = nullptr;
    const char* nameKey = nullptr;
    const char* pageKey = nullptr;  // on a special page, in place of any of the three
};

// `values` is the dictionary of the feature's group.
using FeatureReader = void(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values);
FeatureReader ReadOneToOne;

struct FeatureRow {
    std::string_view id;
    FeatureGroup group;
    OneToOne element;
    FeatureReader* read = ReadOneToOne;
};

// Every feature that the import understands.
extern const std::span<const FeatureRow> ZUMTFeatures;

// A value as it goes into a dictionary, under one of the element's keys.
struct KeyedValue {
    const char* key;
    Value value;
};

struct Feature {
    Feature(const FeatureRow& row, DictionaryView profileFeature);

    const FeatureRow& row;
    FeatureSyntax syntax;
    // The profile's default, made once: most elements are missing from most special pages.
    std::optional<KeyedValue> storedDefault;
};

// The syntax of any feature of the profile, for a reader that checks an element against another feature's values. Made
// once for each feature of the profile, since a reader may ask on every special page.
const FeatureSyntax& ODPGetFeatureSyntaxOf(std::string_view name);

// Those of the profile's features that have a row.
std::vector<Feature> ResolveFeatures(std::span<const DictionaryView> profileFeatures);

void ZUMTImportFeature(const Feature& feature, const _ZUMTImportFeatureContext& context);

// Stores the value of the element and answers its kind. For one that is missing or invalid it stores the profile's
// default, if any, and answers nothing.
std::optional<SyntaxCategory> ZUMTImportFeatureOneToOne(const Feature& feature,
                                                        const _ZUMTImportFeatureContext& context, Dictionary& values,
                                                        std::string_view otherPath = {});

// Made when it is missing.
Dictionary GroupDictionary(const _ZUMTImportFeatureContext& context, FeatureGroup group);
