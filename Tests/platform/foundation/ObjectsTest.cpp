// References, values and collections.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "platform/foundation/CFCharacterSet.h"
#include "platform/foundation/CFCollections.h"
#include "platform/foundation/CFShow.h"
#include "platform/foundation/CFURL.h"
#include "platform/foundation/CFUUID.h"
#include "platform/foundation/CFValues.h"
#include "support/Fixtures.h"

namespace {

// Sets a flag of the test when it is destroyed, which makes the moment of the last release
// visible. It borrows the Font type id, though it holds no font.
struct Mortal final : CFTypeOf<CFTypeID::Font> {
    explicit Mortal(bool* flag) : isDead(flag) {}
    ~Mortal() override { *isDead = true; }

    // Points into the test, so the flag must outlive the object.
    bool* const isDead;
};

TEST(Objects, LiveUntilTheirLastOwnerLetsGo)
{
    bool isDead = false;
    Ref<CFTypeRef> first = Adopt(new Mortal(&isDead));
    const auto dictionary = Adopt(CFDictionaryCreateMutable());
    CFDictionarySetValue(dictionary, "key", first);
    // From here the dictionary is the sole owner.
    first = nullptr;
    // Stores the value over itself. The slot being replaced holds the last reference, so the new
    // value has to be retained before the old one is released, or it would die in between.
    CFDictionarySetValue(dictionary, "key", CFDictionaryGetValue(dictionary, "key"));

    auto copy = Adopt(CFDictionaryCreateMutableCopy(dictionary));
    // The copy has a reference of its own, so the object survives this and dies with the copy.
    CFDictionaryRemoveValue(dictionary, "key");
    EXPECT_FALSE(isDead);
    copy = nullptr;
    EXPECT_TRUE(isDead);
}

TEST(Objects, AreEqualByTheirContentsAtAnyDepth)
{
    const char* const different[] = {
        "",
        "<key>a</key><dict/>",
        "<key>a</key><array/>",
        "<key>b</key><array/>",
        "<key>a</key><array><true/></array>",
        "<key>a</key><array><false/></array>",
        "<key>a</key><array><integer>1</integer></array>",
        "<key>a</key><array><string>1</string></array>",
        "<key>a</key><array><string>2</string></array>",
    };
    // Both loops draw from the same array, so comparing pointers tells whether the two entries are
    // the same one. The dictionaries are built anew for each of the 81 pairs, so equality cannot
    // come from identity.
    for (const char* one : different) {
        for (const char* other : different)
            EXPECT_EQ(CFEqual(DictionaryFromXML(one), DictionaryFromXML(other)), one == other) << one << ' ' << other;
    }
}

TEST(Objects, OfAnotherTypeReadAsEmpty)
{
    // A boolean is cast to each of the other types. The getters then answer with an empty value,
    // and for numbers with nullopt, which cannot be mistaken for a real 0.
    const CFTypeRef other = CFBooleanGet(true);
    EXPECT_EQ(CFStringGetUTF8(CFCast<CFStringRef>(other)), "");
    EXPECT_EQ(CFNumberGetInteger(CFCast<CFNumberRef>(other)), std::nullopt);
    EXPECT_EQ(CFNumberGetReal(CFCast<CFNumberRef>(other)), std::nullopt);
    EXPECT_TRUE(CFDataGetBytes(CFCast<CFDataRef>(other)).empty());
    EXPECT_TRUE(CFArrayGetValues(CFCast<CFArrayRef>(other)).empty());
    EXPECT_EQ(CFDictionaryGetValue(CFCast<CFDictionaryRef>(other), "key"), nullptr);
}

TEST(Objects, AreShownOnOneLineWithControlCharactersEscaped)
{
    const auto list = Adopt(CFArrayCreateMutable());
    CFArrayAppendValue(list, Adopt(CFNumberCreateWithInteger(-2147483648)));
    CFArrayAppendValue(list, Adopt(CFNumberCreateWithReal(1.5)));
    CFArrayAppendValue(list, CFBooleanGet(true));
    CFArrayAppendValue(list, Adopt(CFStringCreate("tab\there \"quoted\" \\ é")));
    const auto dictionary = Adopt(CFDictionaryCreateMutable());
    CFDictionarySetValue(dictionary, "list", list);
    // Added last but shown first, since entries are listed in the order of their keys.
    CFDictionarySetValue(dictionary, "empty", Adopt(CFStringCreate("")));

    testing::internal::CaptureStderr();
    CFShow(dictionary);
    CFShow(nullptr);
    // Escapes are octal: a tab is \011, a quote \042 and a backslash \134. The é is no control
    // character and passes unchanged.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "{empty = \"\"; list = (-2147483648, 1.5, true, \"tab\\011here \\042quoted\\042 \\134 é\")}\n(null)\n");
}

TEST(Dictionary, ListsItsKeysInByteOrder)
{
    const auto dictionary = Adopt(CFDictionaryCreateMutable());
    std::vector<std::string> keys = {"b", "", "ab", "é", "a", "B", "aa", "\x7f", "ba"};
    for (const std::string& key : keys)
        CFDictionarySetValue(dictionary, key, CFBooleanGet(true));
    // std::string compares bytes as unsigned, so this gives the expected order: "" first, "B"
    // before "a", and "\x7f" before "é", whose first byte is 0xC3.
    std::ranges::sort(keys);

    std::vector<std::string> listed;
    for (const auto& [key, value] : CFDictionaryGetEntries(dictionary))
        listed.push_back(key);
    EXPECT_EQ(listed, keys);
}

// Each made and filled on one thread and dropped on another, while the others make theirs.
TEST(Dictionary, MayBeMadeAndDroppedOnAnyThread)
{
    constexpr int kThreads = 4;
    constexpr int kEach = 2000;
    // Sized before the threads start, so each one appends to a vector of its own and no lock is
    // needed.
    std::vector<std::vector<Ref<CFMutableDictionaryRef>>> made(kThreads);
    const auto make = [&](int thread) {
        for (int each = 0; each < kEach; ++each) {
            auto dictionary = Adopt(CFDictionaryCreateMutable());
            CFDictionarySetValue(dictionary, "thread", Adopt(CFNumberCreateWithInteger(thread)));
            CFDictionarySetValue(dictionary, "a key longer than a short string",
                                 Adopt(CFNumberCreateWithInteger(each)));
            made[thread].push_back(std::move(dictionary));
        }
    };
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread)
        threads.emplace_back(make, thread);
    for (std::thread& thread : threads)
        thread.join();
    // The threads are joined, so their objects may be destroyed and the vector used again.
    threads.clear();

    for (int thread = 0; thread < kThreads; ++thread) {
        for (int each = 0; each < kEach; ++each) {
            const CFDictionaryRef dictionary = made[thread][each];
            ASSERT_EQ(CFNumberGetInteger(CFCast<CFNumberRef>(CFDictionaryGetValue(dictionary, "thread"))), thread);
            ASSERT_EQ(CFNumberGetInteger(
                          CFCast<CFNumberRef>(CFDictionaryGetValue(dictionary, "a key longer than a short string"))),
                      each);
        }
    }
    // Thread 0 clears what was made in slot 1, and thread 3 wraps round to slot 0, so each slot is
    // dropped once. The number is captured by value because the loop changes it meanwhile.
    for (int thread = 0; thread < kThreads; ++thread)
        threads.emplace_back([&, thread] { made[(thread + 1) % kThreads].clear(); });
    for (std::thread& thread : threads)
        thread.join();
}

TEST(Number, ARealIsAnIntegerOnlyWhenWholeAndInRange)
{
    // The range is not symmetric: -0x1p63 is exactly INT64_MIN, while 0x1p63 is one more than
    // INT64_MAX and so has no integer.
    const std::pair<double, std::optional<SInt64>> cases[] = {
        {-3.0, -3}, {-0x1p63, INT64_MIN}, {0.5, {}}, {0x1p63, {}}, {HUGE_VAL, {}}, {NAN, {}},
    };
    for (const auto& [real, integer] : cases)
        EXPECT_EQ(CFNumberGetInteger(Adopt(CFNumberCreateWithReal(real))), integer) << real;
}

TEST(CharacterSet, HoldsCharactersAndNotBytes)
{
    // In UTF-8 é is the bytes C3 A9. The lone C3 tested below is a part of it and must not count
    // as a member. The range takes in both of its ends, and then b is taken out again.
    const auto set = Adopt(CFCharacterSetCreateWithCharactersInString("é"));
    CFCharacterSetAddCharactersInRange(set, 'a', 'c');
    CFCharacterSetRemoveCharactersInString(set, "b");
    EXPECT_TRUE(CFCharacterSetContainsAll(set, "acé"));
    for (const char* text : {"ab", "d", "\xC3"})
        EXPECT_FALSE(CFCharacterSetContainsAll(set, text)) << text;
}

TEST(URL, CarriesAnyPath)
{
    // The %41 is part of the name. Its percent sign must become %25, or the path would come back
    // with an A. The last byte is not UTF-8 and is escaped as it stands.
    const std::string path = "/Application Support/100%41 #?é\xFF";
    const auto url = Adopt(CFURLCreateWithFileSystemPath(path));
    EXPECT_EQ(CFURLGetString(url), "file:///Application%20Support/100%2541%20%23%3F%C3%A9%FF");
    EXPECT_EQ(CFURLGetFileSystemPath(url), path);
    // A URL of another scheme has no path in the file system.
    EXPECT_EQ(CFURLGetFileSystemPath(Adopt(CFURLCreateWithString("ipp://printer/ipp"))), "");
}

TEST(UUID, HasOneTextForm)
{
    const auto uuid = Adopt(CFUUIDCreateFromString("bdb091f4-e57f-11d3-B5CC-0050E4603277"));
    EXPECT_EQ(CFUUIDGetString(uuid), "BDB091F4-E57F-11D3-B5CC-0050E4603277");
    EXPECT_EQ(CFUUIDGetUUIDBytes(uuid).front(), 0xBD);
    EXPECT_TRUE(CFEqual(Adopt(CFUUIDCreateFromUUIDBytes(CFUUIDGetUUIDBytes(uuid))), uuid));
    EXPECT_FALSE(CFEqual(Adopt(CFUUIDCreate()), Adopt(CFUUIDCreate())));

    // In turn: empty, too short, in braces, one digit too many, and a letter that is no hex digit.
    for (const char* text : {"", "BDB091F4", "{BDB091F4-E57F-11D3-B5CC-0050E4603277}",
                             "BDB091F4-E57F-11D3-B5CC-0050E46032770", "GDB091F4-E57F-11D3-B5CC-0050E4603277"})
        EXPECT_FALSE(Adopt(CFUUIDCreateFromString(text))) << text;
}

}  // namespace
