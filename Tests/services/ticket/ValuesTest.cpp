/*
 * Checks the typed reading and writing of dictionaries on which tickets are built. Reading is
 * strict: a value of another type or out of range counts as absent and leaves an output parameter
 * unchanged. Writing picks the stored type from the argument, and a null reference removes the
 * key. Expected contents are given as XML and compared as whole dictionaries.
 */
#include <gmock/gmock.h>

#include "services/ticket/Values.h"
#include "support/Fixtures.h"

namespace {

TEST(Values, OnlyAWholeNumberInRangeIsAnInteger)
{
    // A real without a fraction passes, but numbers are never cut to fit: 4294967297 is 2^32 + 1
    // and would otherwise read as 1. Texts and booleans do not count as numbers.
    const std::pair<std::string, std::optional<SInt32>> cases[] = {
        {"<integer>-2147483648</integer>", INT32_MIN},
        {"<integer>2147483647</integer>", INT32_MAX},
        {"<real>3</real>", 3},
        {"<integer>4294967297</integer>", {}},
        {"<integer>-2147483649</integer>", {}},
        {"<real>2.5</real>", {}},
        {"<real>nan</real>", {}},
        {"<string>3</string>", {}},
        {"<true/>", {}},
    };
    for (const auto& [xml, integer] : cases) {
        const auto dictionary = DictionaryFromXML("<key>key</key>" + xml);
        EXPECT_EQ(DictionaryView(dictionary).integer("key"), integer) << xml;

        // 99 is in none of the cases, so it shows that a failed read left the output alone.
        SInt32 value = 99;
        EXPECT_EQ(GetCFIndexFromCFDictionary(dictionary, "key", &value), integer.has_value()) << xml;
        EXPECT_EQ(value, integer.value_or(99)) << xml;
    }
}

TEST(Values, AnotherTypeReadsAsAbsent)
{
    const auto stored = DictionaryFromXML("<key>number</key><integer>1</integer><key>text</key><string>1</string>");
    const DictionaryView view(stored);
    EXPECT_EQ(view.real("number"), 1.0);
    EXPECT_EQ(view.real("text"), std::nullopt);
    EXPECT_EQ(view.boolean("number"), std::nullopt);
    EXPECT_EQ(view.string("number"), std::nullopt);
    // A view of something that is no dictionary is empty, so lookups can be chained without a
    // check at each level.
    EXPECT_EQ(view.dictionary("text").dictionary("deeper").string("text"), std::nullopt);
}

TEST(Values, EachArgumentIsStoredAsItsOwnType)
{
    // An enumerator has to be stored as a plain integer.
    enum Sides : SInt32 { kTwoSided = 2 };
    Dictionary dictionary;
    // A string literal is a pointer, which C++ would readily convert to bool; it has to arrive as
    // a text.
    dictionary.set("a", "text");
    dictionary.set("b", false);
    dictionary.set("c", kTwoSided);
    dictionary.set("d", 2.0);
    dictionary.set("e", Dictionary());
    WriteTicketValue(dictionary.ref(), "f", INT32_MIN);
    // The key is set first so that the null reference has something to remove; the comparison
    // fails if it is still there.
    dictionary.set("gone", 1);
    dictionary.set("gone", Ref<CFStringRef>());
    EXPECT_TRUE(CFEqual(dictionary.get(), DictionaryFromXML(R"(
        <key>a</key><string>text</string> <key>b</key><false/> <key>c</key><integer>2</integer>
        <key>d</key><real>2</real> <key>e</key><dict/> <key>f</key><integer>-2147483648</integer>)")));
}

TEST(Values, ChangingACopyLeavesTheOriginal)
{
    Dictionary original;
    original.set("key", 1);
    Dictionary copy = Dictionary::CopyOf(original);
    EXPECT_EQ(copy.integer("key"), 1);
    copy.set("key", 2);
    EXPECT_EQ(original.integer("key"), 1);
}

TEST(Values, AnInnerDictionaryIsMadeOnce)
{
    Dictionary outer;
    outer.set("text", "no dictionary");
    // The two cases are a key that is not there and one that holds a text, which the new
    // dictionary replaces.
    for (const char* key : {"absent", "text"}) {
        WriteTicketValue(CFDictionaryGetDictionaryOrCreate(outer.ref(), key), "first", 1);
        // The second call has to find the dictionary made by the first; a fresh one would lose
        // "first".
        WriteTicketValue(CFDictionaryGetDictionaryOrCreate(outer.ref(), key), "second", 2);
        EXPECT_EQ(outer.dictionary(key).integer("first"), 1) << key;
        EXPECT_EQ(outer.dictionary(key).integer("second"), 2) << key;
    }
    EXPECT_EQ(CFDictionaryGetDictionaryOrCreate(nullptr, "key"), nullptr);
}

}  // namespace
