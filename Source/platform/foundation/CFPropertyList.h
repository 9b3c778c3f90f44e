// XML property lists.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/CFBase.h"
#include "platform/foundation/Ref.h"

// The most values that may lie inside one another.
constexpr size_t kDeepestPropertyList = 128;

// What a reader does with a value that it cannot read or place.
enum class PropertyListMode {
    // Refuses the whole list, for files of our own, in which such a value is a fault.
    Strict,
    // Leaves that value out and names its place, for files that a user keeps or brings: a leaf of the wrong form, an
    // unknown element, text that is not of its encoding or names an unknown entity, a key given twice (the first value
    // is kept). A list whose structure is broken, that declares entities, or that is nested too deeply is still
    // refused whole.
    KeepWhatCanBeRead,
};

// What a reading keeps for a later reading of a newer version of the same document: each member of a dictionary that
// is a value in the top-level dictionary, such as one paper of a library, with the text that it was read from. The
// later reading takes over each member whose text is still the same instead of reading it again, so that a small
// change to a large file costs what changed.
class PropertyListParts;

struct PropertyListReading {
    Ref<CFTypeRef> list;  // NULL for anything but a whole, well-typed property list of sane depth
    std::string error;    // why `list` is NULL
    // What was left out, each by its place, such as "Papers/2/weight (<integer>)", or what could not be told for sure.
    // The strict reader reads exactly those lists in which the other leaves nothing out, with the same values.
    std::vector<std::string> dropped;
    std::shared_ptr<const PropertyListParts> parts = {};  // NULL where it kept none, or was not asked to
};

PropertyListReading ReadPropertyList(std::string_view xml, PropertyListMode mode);
// The same reading, of a document that is read again whenever another program has changed it: it keeps its parts,
// and takes over those of `earlier`, what the reading of an earlier version kept, NULL for none. Only the cost differs.
PropertyListReading ReadPropertyListKeepingParts(std::string_view xml, PropertyListMode mode,
                                                 std::shared_ptr<const PropertyListParts> earlier);

// Strict: NULL, with the reason in `error`, for a list that the strict reader refuses.
CFTypeRef CFPropertyListCreateFromXMLData(std::string_view xml, std::string* error = nullptr);
// One line that names `source` and the first few of `dropped`: "SOURCE: left out what could not be read: a (<integer>),
// b (<date>) and 3 more".
std::string DescribeDroppedValues(std::string_view source, const std::vector<std::string>& dropped);

// Always well-formed XML: characters that XML forbids are dropped. Empty when `list` holds an object that a property
// list cannot carry, or is nested too deeply to be read back.
std::string CFPropertyListCreateXMLData(CFTypeRef list);
