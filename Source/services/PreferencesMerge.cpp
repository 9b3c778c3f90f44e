#include "services/PreferencesMerge.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "services/ticket/Values.h"

namespace {

bool Same(CFTypeRef one, CFTypeRef other)
{
    return one == other || (one && other && CFEqual(one, other));
}

const CFDictionaryEntries& EntriesOf(CFTypeRef value)
{
    static const CFDictionaryEntries kNone;
    const auto dictionary = CFCast<CFDictionaryRef>(value);
    return dictionary ? CFDictionaryGetEntries(dictionary) : kNone;
}

std::vector<std::string> StringsOf(CFTypeRef value)
{
    return StringsInArray(CFCast<CFArrayRef>(value));
}

bool Contains(const std::vector<std::string>& list, const std::string& entry)
{
    return std::ranges::find(list, entry) != list.end();
}

// The entry before `entry` in `list`, counting only those of `among`; nothing for none.
std::optional<std::string> PredecessorAmong(const std::vector<std::string>& list, const std::string& entry,
                                            const std::vector<std::string>& among)
{
    std::optional<std::string> predecessor;
    for (const std::string& each : list) {
        if (each == entry)
            break;
        if (Contains(among, each))
            predecessor = each;
    }
    return predecessor;
}

Ref<CFTypeRef> MergedEntries(CFTypeRef onDisk, const StoredChange& change)
{
    Dictionary merged = Dictionary::CopyOf(CFCast<CFDictionaryRef>(onDisk));
    const auto& before = EntriesOf(change.before);
    const auto& after = EntriesOf(change.after);
    for (const auto* side : {&before, &after}) {
        for (const auto& [key, value] : *side) {
            const auto was = before.find(key);
            const auto is = after.find(key);
            const CFTypeRef old = was == before.end() ? nullptr : was->second.get();
            const CFTypeRef now = is == after.end() ? nullptr : is->second.get();
            if (!Same(old, now))
                merged.set(key, now);
        }
    }
    return merged.ref();
}

}  // namespace

bool ChangesSomething(const StoredChange& change)
{
    switch (change.unit) {
    case MergeUnit::Whole:
        return !Same(change.before, change.after);
    case MergeUnit::Entries: {
        const auto before = CFCast<CFDictionaryRef>(change.before);
        const auto after = CFCast<CFDictionaryRef>(change.after);
        if (before && after)
            return !CFEqual(before, after);
        return !EntriesOf(before).empty() || !EntriesOf(after).empty();
    }
    case MergeUnit::List:
        return StringsOf(change.before) != StringsOf(change.after);
    }
    return true;
}

bool FitsUnit(CFTypeRef onDisk, MergeUnit unit)
{
    switch (unit) {
    case MergeUnit::Whole:
        return true;
    case MergeUnit::Entries:
        return !onDisk || CFCast<CFDictionaryRef>(onDisk);
    case MergeUnit::List:
        return !onDisk || CFCast<CFArrayRef>(onDisk);
    }
    return false;
}

Ref<CFTypeRef> MergedValue(CFTypeRef onDisk, const StoredChange& change)
{
    if (!ChangesSomething(change))
        return Retained(onDisk);
    switch (change.unit) {
    case MergeUnit::Whole:
        return change.after;
    case MergeUnit::Entries:
        if (!change.after)
            return nullptr;
        return MergedEntries(FitsUnit(onDisk, change.unit) ? onDisk : nullptr, change);
    case MergeUnit::List: {
        if (!change.after)
            return nullptr;
        auto merged = MergeLists(StringsOf(onDisk), StringsOf(change.before), StringsOf(change.after));
        if (merged.size() > change.longest)
            merged.resize(change.longest);
        return CreateArrayOfStrings(merged);
    }
    }
    return change.after;
}

std::vector<std::string> MergeLists(const std::vector<std::string>& onDisk, const std::vector<std::string>& before,
                                    const std::vector<std::string>& after)
{
    std::vector<std::string> merged;
    for (const std::string& entry : onDisk) {
        const bool removed = Contains(before, entry) && !Contains(after, entry);
        if (!removed && !Contains(merged, entry))
            merged.push_back(entry);
    }

    // Those that the owner neither added nor removed; only a change of their order among themselves is a move.
    std::vector<std::string> kept;
    std::ranges::copy_if(after, std::back_inserter(kept),
                         [&](const std::string& each) { return Contains(before, each); });

    std::optional<std::string> previous;  // the last entry of `after` that is in `merged`
    for (const std::string& entry : after) {
        const bool untouched =
            Contains(before, entry) && PredecessorAmong(before, entry, kept) == PredecessorAmong(after, entry, kept);
        if (untouched) {
            // Unless the other side removed it.
            if (Contains(merged, entry))
                previous = entry;
            continue;
        }
        std::erase(merged, entry);
        const auto place = previous ? std::ranges::find(merged, *previous) + 1 : merged.begin();
        merged.insert(place, entry);
        previous = entry;
    }
    return merged;
}
