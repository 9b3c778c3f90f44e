#include <gmock/gmock.h>

#include "services/PreferencesMerge.h"
#include "services/ticket/Values.h"
#include "support/Fixtures.h"

namespace {

using Texts = std::vector<std::string>;

TEST(StoredListMerge, KeepsBothSidesAdditionsAndRemovals)
{
    const struct {
        Texts onDisk, before, after, merged;
    } cases[] = {
        // Most recent first: each side put one in front.
        {{"d", "a", "b"}, {"a", "b"}, {"c", "a", "b"}, {"c", "d", "a", "b"}},
        // Appended on both sides, as the watermark menu does.
        {{"A", "B", "C"}, {"A", "B"}, {"A", "B", "D"}, {"A", "B", "D", "C"}},
        // This side removed one, the other added one.
        {{"d", "a", "b"}, {"a", "b"}, {"a"}, {"d", "a"}},
        // The other side removed one that this side left alone.
        {{"b"}, {"a", "b"}, {"a", "b"}, {"b"}},
        // A rename keeps its place; what the other added stays.
        {{"A", "B", "C", "D"}, {"A", "B", "C"}, {"A", "X", "C"}, {"A", "X", "C", "D"}},
        // A move to the front is this side's.
        {{"a", "b", "c"}, {"a", "b", "c"}, {"c", "a", "b"}, {"c", "a", "b"}},
        // Both added the same.
        {{"n", "a"}, {"a"}, {"n", "a"}, {"n", "a"}},
        {{}, {}, {"a"}, {"a"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MergeLists(c.onDisk, c.before, c.after), c.merged) << testing::PrintToString(c.after);
}

TEST(StoredListMerge, DropsWhatGoesBeyondTheLongest)
{
    const StoredChange change{"order", CreateArrayOfStrings(Texts{"a", "b"}),
                              CreateArrayOfStrings(Texts{"c", "a", "b"}), MergeUnit::List, 3};
    const auto merged = MergedValue(CreateArrayOfStrings(Texts{"d", "a", "b"}), change);
    EXPECT_EQ(StringsInArray(CFCast<CFArrayRef>(merged.get())), (Texts{"c", "d", "a"}));
}

TEST(StoredEntriesMerge, TakesOnlyTheEntriesThatThisSideChanged)
{
    const auto onDisk = DictionaryFromXML(
        "<key>kept</key><integer>1</integer><key>theirs</key><integer>2</integer><key>both</key><integer>3</integer>"
        "<key>gone</key><integer>4</integer>");
    const StoredChange change{"papers",
                              DictionaryFromXML("<key>kept</key><integer>1</integer><key>both</key><integer>0</"
                                                "integer><key>gone</key><integer>4</integer>"),
                              DictionaryFromXML("<key>kept</key><integer>1</integer><key>both</key><integer>5</"
                                                "integer><key>mine</key><integer>6</integer>"),
                              MergeUnit::Entries};
    EXPECT_TRUE(CFEqual(MergedValue(onDisk, change),
                        DictionaryFromXML("<key>kept</key><integer>1</integer><key>theirs</key><integer>2</integer>"
                                          "<key>both</key><integer>5</integer><key>mine</key><integer>6</integer>")));
}

TEST(StoredChangeMerge, WhatThisSideLeftAsItWasIsTheDisks)
{
    const Ref<CFTypeRef> one = DictionaryFromXML("<key>a</key><true/>");
    const auto theirs = DictionaryFromXML("<key>b</key><true/>");
    const struct {
        MergeUnit unit;
        Ref<CFTypeRef> before, after;
    } unchanged[] = {
        {MergeUnit::Whole, one, one},
        {MergeUnit::Entries, nullptr, DictionaryFromXML("")},
        {MergeUnit::List, nullptr, CreateArrayOfStrings(Texts{})},
        {MergeUnit::List, CreateArrayOfStrings(Texts{"a"}), CreateArrayOfStrings(Texts{"a"})},
    };
    for (const auto& c : unchanged) {
        const StoredChange change{"key", c.before, c.after, c.unit};
        EXPECT_FALSE(ChangesSomething(change));
        EXPECT_EQ(MergedValue(theirs, change).get(), theirs.get());
    }
}

TEST(StoredChangeMerge, OnlyAContainerOfTheRightFormCanBeMergedInto)
{
    const auto array = CreateArrayOfStrings(Texts{"a"});
    const auto dictionary = DictionaryFromXML("");
    EXPECT_TRUE(FitsUnit(nullptr, MergeUnit::Entries));
    EXPECT_TRUE(FitsUnit(dictionary, MergeUnit::Entries));
    EXPECT_FALSE(FitsUnit(array, MergeUnit::Entries));
    EXPECT_TRUE(FitsUnit(array, MergeUnit::List));
    EXPECT_FALSE(FitsUnit(dictionary, MergeUnit::List));
    EXPECT_TRUE(FitsUnit(array, MergeUnit::Whole));
}

}  // namespace
