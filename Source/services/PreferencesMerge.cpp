/*
 * Works out what one stored key should hold from three values: what the disk holds, what the owner
 * read and what it wants now. MergedValue decides by intent and unit, passing dictionaries to
 * MergedEntries, other tidied values to TidiedValue and string arrays to MergeLists. StoredValue
 * holds on to the reading that becomes the `before` of a StoredChange. No file is touched here,
 * and a null result means that the key is to go.
 */
#include "services/PreferencesMerge.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "services/ticket/Values.h"

namespace {

// Two nulls are the same through the pointer comparison; CFEqual is reached only when both are
// there.
bool Same(CFTypeRef one, CFTypeRef other)
{
    return one == other || (one && other && CFEqual(one, other));
}

const CFDictionaryEntries& EntriesOf(CFTypeRef value)
{
    // Static because a reference to it is returned.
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

// The entries that `after` keeps in the order that they had in `before`: the longest run of both, in order, of those
// that are in both.
std::vector<std::string> Unmoved(const std::vector<std::string>& before, const std::vector<std::string>& after)
{
    std::vector<std::string> was;
    std::vector<std::string> is;
    // An entry on one side only was added or removed, not moved, so it takes no part.
    std::ranges::copy_if(before, std::back_inserter(was),
                         [&](const std::string& each) { return Contains(after, each); });
    std::ranges::copy_if(after, std::back_inserter(is),
                         [&](const std::string& each) { return Contains(before, each); });

    // longest[i][j]: of was[i...] and is[j...]
    std::vector<std::vector<size_t>> longest(was.size() + 1, std::vector<size_t>(is.size() + 1));
    // Filled from the ends backwards, as each cell needs the ones after it; the extra row and
    // column of zeros stand for a list that has run out.
    for (size_t i = was.size(); i-- > 0;) {
        for (size_t j = is.size(); j-- > 0;)
            longest[i][j] =
                was[i] == is[j] ? longest[i + 1][j + 1] + 1 : std::max(longest[i + 1][j], longest[i][j + 1]);
    }
    // From A B C to C A B, skipping C leaves a run of 2 and skipping A only 1, so A and B are
    // unmoved and C counts as moved.
    std::vector<std::string> unmoved;
    for (size_t i = 0, j = 0; i < was.size() && j < is.size();) {
        if (was[i] == is[j]) {
            unmoved.push_back(was[i]);
            ++i;
            ++j;
        } else if (longest[i + 1][j] >= longest[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    return unmoved;
}

// A tidier form of one value: only where the disk still holds what was read. Of two dictionaries, field by field.
Ref<CFTypeRef> TidiedValue(CFTypeRef onDisk, CFTypeRef before, CFTypeRef after)
{
    const auto disk = CFCast<CFDictionaryRef>(onDisk);
    const auto was = CFCast<CFDictionaryRef>(before);
    const auto is = CFCast<CFDictionaryRef>(after);
    // Unless all three are dictionaries, the value is taken as one: `after` only if the disk still
    // equals `before`.
    if (!disk || !was || !is)
        return Retained(Same(onDisk, before) ? after : onDisk);

    Dictionary tidied = Dictionary::CopyOf(disk);
    // Both sides are walked so that removed fields are found as well as new ones. A field in both
    // comes up twice, harmlessly, since the test reads `disk` and not `tidied`.
    for (const auto* side : {&EntriesOf(was), &EntriesOf(is)}) {
        for (const auto& [field, value] : *side) {
            CFTypeRef old = CFDictionaryGetValue(was, field);
            CFTypeRef now = CFDictionaryGetValue(is, field);
            // With {a:1, b:2} read, {a:3} wanted and {a:1, b:5} on disk, a becomes 3 and b stays
            // 5.
            if (!Same(old, now) && Same(CFDictionaryGetValue(disk, field), old))
                tidied.set(field, now);
        }
    }
    return tidied.ref();
}

Ref<CFTypeRef> MergedEntries(CFTypeRef onDisk, const StoredChange& change)
{
    Dictionary merged = Dictionary::CopyOf(CFCast<CFDictionaryRef>(onDisk));
    const auto& before = EntriesOf(change.before);
    const auto& after = EntriesOf(change.after);
    const auto merge = [&](const std::string& key) {
        const auto was = before.find(key);
        const auto is = after.find(key);
        const CFTypeRef old = was == before.end() ? nullptr : was->second.get();
        const CFTypeRef now = is == after.end() ? nullptr : is->second.get();
        if (Same(old, now))
            return;
        // A tidied entry that the disk lacks is written only if the owner read none either;
        // otherwise another dialog has removed it, and it stays away.
        CFTypeRef stored = CFDictionaryGetValue(merged.get(), key);
        if (change.intent != Intent::Tidy)
            merged.set(key, now);
        else if (stored)
            merged.set(key, TidiedValue(stored, old, now));
        else if (!old)
            merged.set(key, now);
    };
    for (const auto& [key, value] : after)
        merge(key);
    // Entries that only `before` has are the owner's removals.
    for (const auto& [key, value] : before) {
        if (!after.contains(key))
            merge(key);
    }
    // Removing what was never stored stores nothing.
    if (!onDisk && CFDictionaryGetEntries(merged.get()).empty())
        return nullptr;
    return merged.ref();
}

}  // namespace

StoredValue::StoredValue(const StoredKey& key, std::string_view member)
    : name(member.empty() ? key.name : member), unit(key.unit), longest(key.longest)
{}

CFTypeRef StoredValue::take(DictionaryView file)
{
    // The pointer handed out is held by `was`, so a later take() or remember() may release it.
    was = Retained(file.value(name));
    return was;
}

StoredChange StoredValue::change(Ref<CFTypeRef> wanted, Intent intent) const
{
    // `was` is left as it is, so further changes are measured against the same reading until
    // take() or remember().
    return {name, was, std::move(wanted), unit, longest, intent};
}

StoredChange ChangeOf(const StoredKey& key, Ref<CFTypeRef> after, Intent intent, std::string_view member)
{
    // With no `before`, a Tidy change fills in only what the disk lacks.
    return {std::string(member.empty() ? key.name : member), nullptr, std::move(after), key.unit, key.longest, intent};
}

bool ChangesSomething(const StoredChange& change)
{
    // Counts even when the values are equal, because the disk may hold something else by now.
    if (change.intent == Intent::Replace)
        return true;
    switch (change.unit) {
    case MergeUnit::Whole:
        return !Same(change.before, change.after);
    case MergeUnit::Entries: {
        const auto before = CFCast<CFDictionaryRef>(change.before);
        const auto after = CFCast<CFDictionaryRef>(change.after);
        if (before && after)
            return !CFEqual(before, after);
        // One side is no dictionary here, so only actual entries make a difference.
        return !EntriesOf(before).empty() || !EntriesOf(after).empty();
    }
    case MergeUnit::List:
        // Order counts too: a mere move is a change.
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
    if (change.intent == Intent::Replace)
        return change.after;
    // Returns the disk's value untouched, even one whose form does not fit the unit.
    if (!ChangesSomething(change))
        return Retained(onDisk);
    if (change.intent == Intent::Tidy && change.unit != MergeUnit::Entries)
        return TidiedValue(onDisk, change.before, change.after);
    switch (change.unit) {
    case MergeUnit::Whole:
        return change.after;
    case MergeUnit::Entries:
        // Takes away the whole dictionary, with entries that others added. An empty `after` under
        // Intent::Change removes only those that the owner had read.
        if (!change.after)
            return nullptr;
        // A value of another form is merged as if absent; ChangeStoredFile keeps the old file
        // first.
        return MergedEntries(FitsUnit(onDisk, change.unit) ? onDisk : nullptr, change);
    case MergeUnit::List: {
        if (!change.after)
            return nullptr;
        auto merged = MergeLists(StringsOf(onDisk), StringsOf(change.before), StringsOf(change.after));
        // Cut from the end: with a limit of 3, adding D before A B C leaves D A B.
        if (merged.size() > change.longest)
            merged.resize(change.longest);
        return CreateArrayOfStrings(merged);
    }
    }
    return change.after;
}

// With A B C read, C A D wanted and A B C X on disk, dropping B leaves A C X. C counts as unmoved,
// A goes after it and D after A: C A D X.
std::vector<std::string> MergeLists(const std::vector<std::string>& onDisk, const std::vector<std::string>& before,
                                    const std::vector<std::string>& after)
{
    std::vector<std::string> merged;
    for (const std::string& entry : onDisk) {
        const bool removed = Contains(before, entry) && !Contains(after, entry);
        if (!removed && !Contains(merged, entry))
            merged.push_back(entry);
    }

    const std::vector<std::string> unmoved = Unmoved(before, after);
    std::optional<std::string> previous;  // the last entry of `after` that is in `merged`
    for (const std::string& entry : after) {
        if (Contains(before, entry)) {
            // One that the other side removed stays removed, wherever this side moved it.
            if (!Contains(merged, entry))
                continue;
            if (Contains(unmoved, entry)) {
                previous = entry;
                continue;
            }
        }
        // Taken out first, as the entry may be there already, moved by this side or added by both.
        // The place is looked up afterwards, since erasing shifts the positions.
        std::erase(merged, entry);
        const auto place = previous ? std::ranges::find(merged, *previous) + 1 : merged.begin();
        merged.insert(place, entry);
        previous = entry;
    }
    return merged;
}
