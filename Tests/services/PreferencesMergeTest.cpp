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
        // The other side moved what this side left alone.
        {{"b", "a", "c"}, {"a", "b", "c"}, {"a", "b", "c", "d"}, {"b", "a", "c", "d"}},
        // The other side removed one; this side moved another past it.
        {{"s11", "s10", "s2"}, {"s11", "s10", "s3", "s2"}, {"s10", "s11", "s3", "s2"}, {"s10", "s11", "s2"}},
        {{"a", "c"}, {"a", "b", "c"}, {"b", "c", "a"}, {"c", "a"}},
        // This side moved the one that the other side removed.
        {{"a", "c"}, {"a", "b", "c"}, {"b", "a", "c"}, {"a", "c"}},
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
    // "kept" is as this side read it, and the other side has changed it since.
    const auto onDisk = DictionaryFromXML(
        "<key>kept</key><integer>7</integer><key>theirs</key><integer>2</integer><key>both</key><integer>3</integer>"
        "<key>gone</key><integer>4</integer>");
    const StoredChange change{"papers",
                              DictionaryFromXML("<key>kept</key><integer>1</integer><key>both</key><integer>0</"
                                                "integer><key>gone</key><integer>4</integer>"),
                              DictionaryFromXML("<key>kept</key><integer>1</integer><key>both</key><integer>5</"
                                                "integer><key>mine</key><integer>6</integer>"),
                              MergeUnit::Entries};
    EXPECT_TRUE(CFEqual(MergedValue(onDisk, change),
                        DictionaryFromXML("<key>kept</key><integer>7</integer><key>theirs</key><integer>2</integer>"
                                          "<key>both</key><integer>5</integer><key>mine</key><integer>6</integer>")));
}

// As opening Named Paper clears an earlier job's mark and puts a paper that another program wrote in its standard form.
TEST(StoredEntriesMerge, ATidyingReachesOnlyTheFieldsThatTheDiskStillHoldsAsRead)
{
    const auto paper = [](const char* status, const char* comment) {
        return std::string("<dict><key>EntryStatus</key><integer>") + status +
               "</integer><key>Stock</key><dict><key>comment</key><string>" + comment + "</string></dict></dict>";
    };
    const std::string read = "<key>edited</key>" + paper("1", "old") + "<key>deleted</key>" + paper("1", "old") +
                             "<key>untouched</key>" + paper("1", "old");
    const std::string tidied = "<key>edited</key>" + paper("0", "old") + "<key>deleted</key>" + paper("0", "old") +
                               "<key>untouched</key>" + paper("0", "old") + "<key>made</key>" + paper("0", "new");
    // Another dialog deleted one paper and gave another a new comment meanwhile.
    const auto onDisk =
        DictionaryFromXML("<key>edited</key>" + paper("1", "theirs") + "<key>untouched</key>" + paper("1", "old"));

    const StoredChange tidying{"papers",           DictionaryFromXML(read), DictionaryFromXML(tidied),
                               MergeUnit::Entries, StoredKey::kUnlimited,   Intent::Tidy};
    EXPECT_TRUE(CFEqual(MergedValue(onDisk, tidying),
                        DictionaryFromXML("<key>edited</key>" + paper("0", "theirs") + "<key>untouched</key>" +
                                          paper("0", "old") + "<key>made</key>" + paper("0", "new"))));

    // A change of the user's takes the paper whole.
    StoredChange change = tidying;
    change.intent = Intent::Change;
    EXPECT_TRUE(CFEqual(MergedValue(onDisk, change), DictionaryFromXML(tidied)));
}

TEST(StoredChangeMerge, AValueMadeWhereThereWasNoneNeverReplacesAnother)
{
    const auto mine = CreateArrayOfStrings(Texts{"Draft", "Copy"});
    const auto theirs = CreateArrayOfStrings(Texts{"Draft", "Copy", "Mine"});
    for (const MergeUnit unit : {MergeUnit::Whole, MergeUnit::List}) {
        const StoredChange made{"list", nullptr, mine, unit, StoredKey::kUnlimited, Intent::Tidy};
        EXPECT_EQ(MergedValue(nullptr, made).get(), mine.get());
        EXPECT_EQ(MergedValue(theirs, made).get(), theirs.get());
    }
    // What the user chose as a whole replaces what is there, whatever this side read.
    const StoredChange chosen = ChangeOf(StoredKey("list"), mine);
    EXPECT_TRUE(ChangesSomething(chosen));
    EXPECT_EQ(MergedValue(theirs, chosen).get(), mine.get());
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
