/*
 * Checks the XML property list reader and writer against each other, against Python and against
 * libxml2. Most tests send values through CFPropertyListCreateXMLData and ReadPropertyList and
 * compare them with CFEqual. The reader has two modes: the strict one refuses a list with any
 * fault, while the forgiving one drops a damaged value and reports its path. Helpers hold both
 * modes to the same rules. Towards the end, seeded random lists are damaged, to compare two ways
 * of reading one document and to compare readings that reuse earlier parts with fresh ones.
 */
#include <gmock/gmock.h>
#include <iconv.h>

#include <limits>
#include <random>

#include "platform/foundation/CFCollections.h"
#include "platform/foundation/CFPropertyList.h"
#include "platform/foundation/CFURL.h"
#include "platform/foundation/CFValues.h"
#include "platform/foundation/Locale.h"
#include "support/Fixtures.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

using namespace std::string_literals;
using testing::HasSubstr;

namespace {

// Passing dropped also chooses the mode: with it the reading is forgiving, without it strict. Both
// outputs are overwritten whether or not the reading succeeds.
Ref<CFTypeRef> Read(std::string_view xml, std::string* error = nullptr, std::vector<std::string>* dropped = nullptr)
{
    PropertyListReading reading =
        ReadPropertyList(xml, dropped ? PropertyListMode::KeepWhatCanBeRead : PropertyListMode::Strict);
    if (error)
        *error = std::move(reading.error);
    if (dropped)
        *dropped = std::move(reading.dropped);
    return std::move(reading.list);
}

// Where the writer refuses a value it returns an empty text, which the strict reader refuses in
// turn, so a failure on either side ends as null.
Ref<CFTypeRef> WrittenAndRead(CFTypeRef value)
{
    return Read(CFPropertyListCreateXMLData(value));
}

Ref<CFTypeRef> ArrayOf(CFTypeRef member)
{
    auto array = Adopt(CFArrayCreateMutable());
    CFArrayAppendValue(array, member);
    return array;
}

// The first pass over the tags writes all openings and the second all closings: a depth of 2 gives
// two <array> followed by two </array> inside the plist.
std::string NestedArrays(size_t depth)
{
    std::string xml = "<plist>";
    for (const char* tag : {"<array>", "</array>"}) {
        for (size_t level = 0; level < depth; ++level)
            xml += tag;
    }
    return xml + "</plist>";
}

// The values are picked for what is hard to carry: markup in a key, a carriage return, the end
// mark of CDATA, a zero byte. The layout test and the Python script spell out the same values, so
// a change here has to be made there too.
Ref<CFDictionaryRef> OneOfEachType()
{
    const UInt8 bytes[] = {0, 0xFF, '<'};
    auto list = Adopt(CFDictionaryCreateMutable());
    CFDictionarySetValue(list, "<&>", Adopt(CFStringCreate(" é\r\n]]>")));
    CFDictionarySetValue(list, "array", ArrayOf(CFBooleanGet(true)));
    CFDictionarySetValue(list, "data", Adopt(CFDataCreate(bytes)));
    CFDictionarySetValue(list, "date", Adopt(CFDateCreate(1'000'000'000)));
    CFDictionarySetValue(list, "dictionary", Adopt(CFDictionaryCreateMutable()));
    CFDictionarySetValue(list, "integer", Adopt(CFNumberCreateWithInteger(-1234567)));
    CFDictionarySetValue(list, "real", Adopt(CFNumberCreateWithReal(1280.627441)));
    return list;
}

// Also when damaged values may be left out.
void ExpectRefusedSilently(const std::string& xml)
{
    // Some of the inputs are megabytes long, so the trace shows just their start.
    SCOPED_TRACE(xml.substr(0, 200));
    for (const bool leavingOut : {false, true}) {
        std::string error;
        std::vector<std::string> dropped;
        // By default libxml2 prints its errors to stderr, and nothing of that may reach a user's
        // terminal. Each mode is captured by itself, because fetching the captured text ends the
        // capture.
        testing::internal::CaptureStderr();
        const auto list = Read(xml, &error, leavingOut ? &dropped : nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_FALSE(list);
        EXPECT_NE(error, "");
        // An error is one line, so that it can stand in a log or a message, whatever line breaks
        // the input held.
        EXPECT_EQ(error.find('\n'), error.npos) << error;
    }
}

// The same text in another encoding, by the C library.
std::string Encoded(const std::string& text, const char* encoding)
{
    const std::unique_ptr<void, int (*)(iconv_t)> converter(iconv_open(encoding, "UTF-8"), iconv_close);
    // UTF-32 takes four bytes for a character that UTF-8 holds in one, and the 8 leave room for a
    // byte order mark.
    std::string in = text, out(text.size() * 4 + 8, '\0');
    char *from = in.data(), *to = out.data();
    size_t left = in.size(), room = out.size();
    EXPECT_NE(iconv(converter.get(), &from, &left, &to, &room), size_t(-1)) << encoding;
    // iconv has lowered room by what it wrote. For "A" in UTF-16LE, out begins with 12 bytes and
    // 10 are left over, so 2 remain.
    out.resize(out.size() - room);
    return out;
}

// What the forgiving reader gives, and what it left out. The strict reader reads exactly those lists in which the
// forgiving one leaves nothing out, and reads the same values.
std::pair<Ref<CFTypeRef>, std::vector<std::string>> ReadBothWays(const std::string& xml)
{
    PropertyListReading forgiving = ReadPropertyList(xml, PropertyListMode::KeepWhatCanBeRead);
    const PropertyListReading strict = ReadPropertyList(xml, PropertyListMode::Strict);
    // Once anything was left out, the strict reader must give no list at all, so null is what it
    // is compared with. A list that both refuse compares null with null.
    EXPECT_TRUE(CFEqual(strict.list, forgiving.dropped.empty() ? forgiving.list.get() : nullptr)) << xml;
    // A list that was read comes with no error. Where there is none, this compares the error with
    // itself and holds.
    EXPECT_EQ(strict.list ? "" : strict.error, strict.error);
    EXPECT_TRUE(strict.dropped.empty());
    return {std::move(forgiving.list), std::move(forgiving.dropped)};
}

TEST(PropertyList, BothReadersReadEveryEncodingThatXMLKnowsAlike)
{
    // The two accented letters lie outside ASCII, so a wrong guess at the encoding would change
    // them.
    const std::string body = "<plist><dict><key>name</key><string>Caf\u00e9 \u00c5</string></dict></plist>";
    const auto expected = DictionaryFromXML("<key>name</key><string>Caf\u00e9 \u00c5</string>");
    // Each byte order with a byte order mark and without, declared by its own name, by the name of both orders, or not
    // at all. Without a mark, Unicode takes the name of both orders for big-endian and the C library for little-endian,
    // so only the first bytes tell; the C library writes that name little-endian, behind a mark of its own.
    const struct {
        const char* encoding;
        const char* bothOrders;
    } encodings[] = {
        {"UTF-16LE", "UTF-16"}, {"UTF-16BE", "UTF-16"}, {"UTF-32LE", "UTF-32"}, {"UTF-32BE", "UTF-32"},
        {"UTF-16", "UTF-16"},   {"UTF-32", "UTF-32"},   {"IBM037", nullptr},
    };
    for (const auto& [encoding, bothOrders] : encodings) {
        // The name of both orders is null for EBCDIC, so two of its three turns are skipped below.
        for (const char* declared : {encoding, bothOrders, static_cast<const char*>(nullptr)}) {
            for (const bool marked : {false, true}) {
                SCOPED_TRACE(std::string(encoding) + " declared " + (declared ? declared : "not") +
                             (marked ? ", marked" : ""));
                // Here the C library puts a mark in front by itself, and another one from the test
                // would be a second.
                const bool marksItself = bothOrders && std::string_view(encoding) == bothOrders;
                if ((marked && (marksItself || !bothOrders)) || (!declared && !bothOrders))
                    continue;  // EBCDIC is XML only where it says so, and without a mark
                const std::string start =
                    "<?xml version=\"1.0\"" + (declared ? " encoding=\"" + std::string(declared) + "\"" : "") + "?>";
                // U+FEFF is put in as UTF-8 and converted with the rest, so it becomes the mark of
                // the encoding at hand: FF FE in UTF-16LE, FE FF in UTF-16BE.
                const auto [list, dropped] = ReadBothWays(Encoded((marked ? "\uFEFF" : "") + start + body, encoding));
                EXPECT_TRUE(list && CFEqual(list, expected));
                EXPECT_THAT(dropped, testing::IsEmpty());
            }
        }
    }
    // A unit that holds no character, such as half of a UTF-16 pair, makes it no text.
    for (const auto& [encoding, letter, half] :
         {std::tuple{"UTF-32LE", "C\0\0\0", "\0\xD8\0\0"}, std::tuple{"UTF-32BE", "\0\0\0C", "\0\0\xD8\0"}}) {
        // The capital C of the name is the sole one in the body, so the search finds that letter.
        // It is replaced with the unit 0xD800 in the same byte order. Lengths are given because
        // the literals contain zero bytes.
        std::string broken = Encoded(body, encoding);
        broken.replace(broken.find(std::string(letter, 4)), 4, std::string(half, 4));
        EXPECT_FALSE(ReadBothWays(broken).first) << encoding;
    }
}

TEST(PropertyList, AUTF8MarkWinsOverTheEncodingDeclaredAfterItAndADoubtIsReported)
{
    const std::string mark = "\xEF\xBB\xBF";
    const std::string latin1 = "<?xml version='1.0' encoding='ISO-8859-1'?>";
    // Reported only where the choice of encoding made a difference. "Cafe" has the same bytes in
    // both encodings, so that case expects no report.
    const std::string doubt =
        "its encoding (read as UTF-8, as its byte order mark says, and not as the ISO-8859-1 "
        "that it declares)";
    const auto list = [](const char* value) {
        return DictionaryFromXML("<key>a</key><string>"s + value + "</string>");
    };
    // The last case has no mark, so its declaration counts and the single byte E9 is read as é.
    const struct {
        std::string xml;
        Ref<CFDictionaryRef> read;
        std::vector<std::string> dropped;
    } cases[] = {
        {mark + latin1 + "<plist><dict><key>a</key><string>Caf\u00e9</string></dict></plist>",
         list("Caf\u00e9"),
         {doubt}},
        // A Latin-1 letter behind the mark is not UTF-8: it costs its value, and is never garbled.
        {mark + latin1 + "<plist><dict><key>a</key><string>Caf\xE9</string><key>b</key><true/></dict></plist>",
         DictionaryFromXML("<key>b</key><true/>"),
         {doubt, "a (<string>)"}},
        {mark + latin1 + "<plist><dict><key>a</key><string>Cafe</string></dict></plist>", list("Cafe"), {}},
        {mark + "<?xml version='1.0' encoding='utf-8'?><plist><dict><key>a</key><string>\u00e9</string></dict></plist>",
         list("\u00e9"),
         {}},
        {mark + "<plist><dict><key>a</key><string>\u00e9</string></dict></plist>", list("\u00e9"), {}},
        {latin1 + "<plist><dict><key>a</key><string>\xE9</string></dict></plist>", list("\u00e9"), {}},
    };
    for (const auto& c : cases) {
        const auto [read, dropped] = ReadBothWays(c.xml);
        EXPECT_TRUE(CFEqual(read, c.read)) << c.xml;
        EXPECT_EQ(dropped, c.dropped) << c.xml;
    }
}

TEST(PropertyList, AKeyGivenTwiceKeepsItsFirstValueAndSaysSo)
{
    // One key is repeated at the top and one in an inner dictionary, each time with a different
    // value. ReadBothWays also checks that the strict reader refuses the whole list.
    const auto [list, dropped] = ReadBothWays(
        "<plist><dict><key>Papers</key><array><string>A4</string></array><key>Papers</key><array/>"
        "<key>more</key><dict><key>x</key><true/><key>x</key><false/><key>y</key><integer>1</integer></dict>"
        "</dict></plist>");
    EXPECT_TRUE(CFEqual(list, DictionaryFromXML("<key>Papers</key><array><string>A4</string></array><key>more</key>"
                                                "<dict><key>x</key><true/><key>y</key><integer>1</integer></dict>")));
    // An inner key is reported with the path that leads to it.
    EXPECT_THAT(dropped, testing::ElementsAre("Papers (a second <array>)", "more/x (a second <false>)"));

    std::string error;
    // Even two equal values are refused.
    EXPECT_FALSE(Read("<plist><dict><key>a</key><true/><key>a</key><true/></dict></plist>", &error));
    EXPECT_EQ(error, "the key a is given twice");
}

TEST(PropertyList, EveryTypeComesBackInAnyLocale)
{
    for (const char* locale : {"en_US", "de_DE"}) {
        SetCurrentLocale(locale);
        const std::string xml = CFPropertyListCreateXMLData(OneOfEachType());
        // Looks at the text itself, because a writer and a reader that both used the German comma
        // would still agree with each other.
        EXPECT_THAT(xml, HasSubstr("<real>1280.627441</real>"));
        EXPECT_TRUE(CFEqual(Read(xml), OneOfEachType())) << xml;
    }
}

// Stored files are compared and kept byte for byte, so their layout may not drift: a tab for each level, one element a
// line, and entities only where they must be.
TEST(PropertyList, IsWrittenInTheLayoutOfStoredFiles)
{
    // The carriage return has to be written as &#13;, since an XML parser turns a plain CR LF into
    // LF. An empty dictionary still gets both of its tags, each on its own line. The tabs in this
    // literal are part of what is compared.
    EXPECT_EQ(CFPropertyListCreateXMLData(OneOfEachType()), R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>&lt;&amp;&gt;</key>
	<string> é&#13;
]]&gt;</string>
	<key>array</key>
	<array>
		<true/>
	</array>
	<key>data</key>
	<data>AP88</data>
	<key>date</key>
	<date>2001-09-09T01:46:40Z</date>
	<key>dictionary</key>
	<dict>
	</dict>
	<key>integer</key>
	<integer>-1234567</integer>
	<key>real</key>
	<real>1280.627441</real>
</dict>
</plist>
)");
}

TEST(PropertyList, StringsComeBackExactly)
{
    // These are texts that XML handling tends to alter: blanks at the ends, each kind of line end,
    // and characters that look like markup already. The text "&amp;" must come back as those five
    // characters and not as one ampersand.
    const std::string cases[] = {
        "",
        " ",
        "  both ends\t",
        "\n",
        "\r",
        "a\r\nb\n\rc",
        "&amp; &#13; <!-- \"'",
        "日本語 😀",
        "\u0085\u2028",
        std::string(11'000'000, 'x'),  // beyond what libxml2 takes by default
    };
    for (const std::string& text : cases) {
        const auto string = Adopt(CFStringCreate(text));
        EXPECT_TRUE(CFEqual(WrittenAndRead(string), string)) << text.substr(0, 40);
    }
}

TEST(PropertyList, NumbersKeepTheirTypeAndEveryDigit)
{
    using Integer = std::numeric_limits<SInt64>;
    using Real = std::numeric_limits<double>;
    for (const SInt64 value : {Integer::min(), SInt64{0}, Integer::max()}) {
        const auto number = Adopt(CFNumberCreateWithInteger(value));
        EXPECT_TRUE(CFEqual(WrittenAndRead(number), number)) << value;
    }
    // 612.0 must remain a real although it is whole. 0.1 + 0.2 is 0.30000000000000004 and takes 17
    // digits to come back exactly. The largest and smallest values test the ends of the exponent.
    for (const double value : {612.0, 0.1 + 0.2, -1e-7, Real::max(), Real::denorm_min(), -Real::infinity()}) {
        const auto number = Adopt(CFNumberCreateWithReal(value));
        EXPECT_TRUE(CFEqual(WrittenAndRead(number), number)) << value;
    }
}

TEST(PropertyList, PythonReadsOursAndWeReadPythons)
{
    // A raw literal, so the escapes in it are read by Python. The script checks each value it
    // loaded, then writes the list back on stdout without the one entry that plistlib would alter.
    constexpr char kScript[] = R"(
import datetime, plistlib, sys
ours = plistlib.load(open(sys.argv[1], 'rb'))
assert ours == {'<&>': ' \xe9\r\n]]>', 'array': [True], 'data': b'\0\xff<', 'dictionary': {}, 'integer': -1234567,
                'date': datetime.datetime(2001, 9, 9, 1, 46, 40), 'real': 1280.627441}, ours
del ours['<&>']  # plistlib does not write carriage returns
plistlib.dump(ours, sys.stdout.buffer)
)";
    const TemporaryFolder folder;
    const std::string file = folder.write("ours", CFPropertyListCreateXMLData(OneOfEachType()));
    const Outcome python = RunProgram({"/usr/bin/python3", "-c", kScript, file});
    // A failed assert in the script ends Python with a status other than 0, and its stderr shows
    // the values it saw.
    ASSERT_EQ(python.status, 0) << python.err;

    // Taken from the same source as the file, less the entry that the script deleted.
    const auto expected = Adopt(CFDictionaryCreateMutableCopy(OneOfEachType()));
    CFDictionaryRemoveValue(expected, "<&>");
    EXPECT_TRUE(CFEqual(Read(python.out), expected)) << python.out;
}

TEST(PropertyList, ReadsWhatAPersonMayWrite)
{
    // The string mixes a Latin-1 byte, a CDATA section and a character reference, which join into
    // é<&A. The data is broken over two lines and decodes to 00 01 02 03. The integer has a plus
    // sign and white space on both sides.
    const auto list = Read(
        "<?xml version='1.0' encoding='ISO-8859-1'?><plist><dict> <!-- by hand -->"
        "<key>s</key><string>\xE9<![CDATA[<&]]>&#x41;</string>"
        "<key>i</key><integer> +7\n</integer>"
        "<key>d</key><data>\n\tAAEC\n\tAw==\n</data></dict></plist>");
    EXPECT_TRUE(CFEqual(list, DictionaryFromXML("<key>d</key><data>AAECAw==</data><key>i</key><integer>7</integer>"
                                                "<key>s</key><string>é&lt;&amp;A</string>")));
}

TEST(PropertyList, WhatXMLForbidsIsNotWritten)
{
    const auto list = Adopt(CFDictionaryCreateMutable());
    // A run of forbidden bytes becomes a single U+FFFD: the five things between a and z leave one,
    // and so do the two after k. The s suffix matters, since without it the text would end at the
    // zero byte.
    CFDictionarySetValue(list, "k\x1B\xFF", Adopt(CFStringCreate("a\0\x01\x0C\uFFFF\xC3z"s)));
    EXPECT_TRUE(CFEqual(WrittenAndRead(list), DictionaryFromXML("<key>k\uFFFD</key><string>a\uFFFDz</string>")));
}

TEST(PropertyList, WritesNothingRatherThanAPart)
{
    EXPECT_EQ(CFPropertyListCreateXMLData(nullptr), "");
    // A URL has no form in a property list. The array around it could be written, but the result
    // would then lack a member without saying so, and therefore nothing is written.
    EXPECT_EQ(CFPropertyListCreateXMLData(ArrayOf(Adopt(CFURLCreateWithString("ipp://printer")))), "");
    // So many seconds lie far beyond the year 9999, the last that four digits can hold.
    EXPECT_EQ(CFPropertyListCreateXMLData(ArrayOf(Adopt(CFDateCreate(std::numeric_limits<SInt64>::max())))), "");
}

TEST(PropertyList, EveryTruncationIsAnError)
{
    const std::string xml = CFPropertyListCreateXMLData(OneOfEachType());
    // The longest cut lacks just the final >. One byte more would be a complete list, with or
    // without the line end after it.
    for (size_t size = 0; size <= xml.rfind('>'); ++size)
        ExpectRefusedSilently(xml.substr(0, size));
}

TEST(PropertyList, WronglyTypedInputIsAnError)
{
    // The same damaged values are used below, where the forgiving reader has to lose them and
    // nothing else.
    for (const char* value : kDamagedValues)
        EXPECT_FALSE(Read("<plist>"s + value + "</plist>")) << value;
    // Faults of structure and of content, each of which makes the whole list worthless in either
    // mode if it stands directly under plist. The long integer is one more than the largest
    // SInt64.
    for (const char* value : {
             "",
             "text",
             "<true/><true/>",
             "<true>yes</true>",
             "<color/>",
             "<key>a</key>",
             "<plist><true/></plist>",
             "<integer/>",
             "<integer>1.5</integer>",
             "<integer>+-1</integer>",
             "<integer>9223372036854775808</integer>",
             "<real>1,5</real>",
             "<date>yesterday</date>",
             "<data>@@@@</data>",
             "<string><string/></string>",
             "<string>&unknown;</string>",
             "<string>&#1;</string>",
             "<\xFFstring>a</\xFFstring>",
             "<array><key>a</key></array>",
             "<dict><true/></dict>",
             "<dict><key>a</key></dict>",
             "<dict><key>a</key><key>b</key><true/></dict>",
         })
        ExpectRefusedSilently("<plist>"s + value + "</plist>");

    ExpectRefusedSilently("<dict/>");
    // A second root after a complete list is refused as well.
    ExpectRefusedSilently("<plist><true/></plist><plist/>");
    // The start of a binary property list, which is not XML. The suffix keeps its zero bytes.
    ExpectRefusedSilently("bplist00\xD0\x08\0\0"s);
    // The encoding is known, but the bytes are no text in it.
    ExpectRefusedSilently("<?xml version='1.0' encoding='Shift_JIS'?><plist><string>\x81\x01\xFF</string></plist>");
}

TEST(PropertyList, ADamagedValueCostsOnlyItsKeyOrItsPlace)
{
    // The first 200 bytes are enough to hold everything that stands before the plist tag, and just
    // that part is used.
    const std::string prolog = CFPropertyListCreateXMLData(Adopt(CFDictionaryCreateMutable())).substr(0, 200);
    // What must survive from every document below. U+FDD0 and U+FDD1 stand for no character, yet
    // XML allows them, so they have to pass unchanged.
    const auto good = DictionaryFromXML(
        "<key>before</key><string>\uFDD0 \uFDD1</string>"
        "<key>list</key><array><integer>1</integer><integer>2</integer></array>"
        "<key>after</key><dict><key>x</key><true/></dict>");
    for (const char* value : kDamagedValues) {
        // With the writer's prolog and without, since libxml2 treats an unknown entity differently in each.
        for (const std::string& start : {prolog.substr(0, prolog.find("<plist")), "<?xml version='1.0'?>"s}) {
            // The damaged value appears once under a key and once between two members of an array,
            // and a third fault is a key that is not UTF-8. Good values stand before, between and
            // after them, so a reader that lost its place would be noticed.
            const std::string xml = start + "<plist><dict><key>before</key><string>\uFDD0 \uFDD1</string>" +
                                    "<key>bad</key>" + value + "<key>list</key><array><integer>1</integer>" + value +
                                    "<integer>2</integer></array><key>after</key><dict><key>x</key><true/>" +
                                    "<key>\xFF</key><true/></dict></dict></plist>";
            std::vector<std::string> dropped;
            std::string error;
            EXPECT_TRUE(CFEqual(Read(xml, &error, &dropped), good)) << xml << error;
            // Array members are reported by their index from 0, so the value between 1 and 2 is
            // list/1. In the list that is returned the gap closes and the array holds just 1 and
            // 2.
            EXPECT_EQ(dropped.size(), 3) << xml;
            EXPECT_THAT(dropped,
                        testing::ElementsAre(HasSubstr("bad (<"), HasSubstr("list/1 (<"), "after/\uFFFD (<true>)"))
                << xml;
        }
    }
}

TEST(PropertyList, NothingThatIsReadFailsToBeWritten)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto number = Adopt(CFNumberCreateWithReal(nan));
    // NaN is unequal to itself under ==, so this also requires CFEqual to take two of them as
    // equal. Without that, a list holding one would always look changed.
    EXPECT_TRUE(CFEqual(WrittenAndRead(number), number));
    EXPECT_TRUE(CFEqual(Read("<plist><array><real>nan</real></array></plist>"), ArrayOf(number)));
    EXPECT_FALSE(CFEqual(number, Adopt(CFNumberCreateWithReal(0))));

    // The first and last years that four digits can hold, and a date with an offset from UTC.
    // Whatever moment the reader takes from them, the writer must be able to express it.
    for (const char* date : {"9999-12-31T23:59:59Z", "0001-01-01T00:00:00Z", "9999-12-31T23:59:59+05:00"}) {
        const auto list = Read("<plist><date>"s + date + "</date></plist>");
        ASSERT_TRUE(list) << date;
        EXPECT_TRUE(CFEqual(WrittenAndRead(list), list)) << date;
    }
}

TEST(PropertyList, NeverExpandsAnEntity)
{
    const TemporaryFolder folder;
    // The file exists and can be read, so a reader that followed the reference would succeed and
    // the test would fail.
    const std::string secret = folder.write("secret", "secret");
    const std::string declarations = folder.write("dtd", "<!ENTITY e 'text'>");
    // Four ways to bring in a text: an entity declared in place, one that names a file, an
    // external set of declarations, and a parameter entity that loads such a set.
    for (const std::string& type :
         {"[<!ENTITY e 'text'>]"s, "[<!ENTITY e SYSTEM '" + secret + "'>]", "SYSTEM '" + declarations + "'",
          "[<!ENTITY % p SYSTEM '" + declarations + "'>%p;]"})
        ExpectRefusedSilently("<!DOCTYPE plist " + type + "><plist><string>&e;</string></plist>");
    // An inclusion needs no document type at all, so it is tried separately.
    ExpectRefusedSilently("<plist xmlns:xi='http://www.w3.org/2001/XInclude'><array><xi:include href='" + secret +
                          "' parse='text'/></array></plist>");
}

std::string RandomText(std::mt19937& dice)
{
    static const std::string_view kPieces[] = {"a",      "Z",      "0",    " ",      "\t",     "\n",        "\r",
                                               "<",      ">",      "&",    "]]>",    "\"",     "'",         "\u00e9",
                                               "\u00a0", "\u0085", "\x7f", "\ufffd", "\ufdd0", "\U0001F600"};
    std::string made;
    // Takes 0 to 3 pieces, so empty texts and repeated keys occur too.
    for (auto pieces = dice() % 4; pieces > 0; --pieces)
        made += kPieces[dice() % std::size(kPieces)];
    return made;
}

// With texts that hold what XML escapes, forbids or takes apart; a dictionary of a few members at the top.
Ref<CFTypeRef> RandomValue(std::mt19937& dice, int depth = 0)
{
    // The top is a dictionary in any case. Depths 1 to 3 may be of any type, and below that the
    // choice starts at case 2, which leaves out both containers, so the recursion ends at depth 4.
    switch (depth == 0 ? 0 : depth > 3 ? 2 + dice() % 6 : dice() % 8) {
    case 0: {
        auto dictionary = Adopt(CFDictionaryCreateMutable());
        // The top draws 3 to 6 members and an inner dictionary 0 to 3. Fewer remain if two of the
        // random keys are equal, since the later value then replaces the earlier.
        for (auto members = dice() % 4 + (depth == 0 ? 3 : 0); members > 0; --members)
            CFDictionarySetValue(dictionary, RandomText(dice), RandomValue(dice, depth + 1));
        return dictionary;
    }
    case 1: {
        auto array = Adopt(CFArrayCreateMutable());
        for (auto members = dice() % 4; members > 0; --members)
            CFArrayAppendValue(array, RandomValue(dice, depth + 1));
        return array;
    }
    case 2:
        return Adopt(CFStringCreate(RandomText(dice)));
    case 3:
        return Adopt(CFNumberCreateWithInteger(static_cast<int>(dice() % 2001) - 1000));
    case 4:
        // Eighths are exact in binary, so their decimal form is short and exact as well.
        return Adopt(CFNumberCreateWithReal(static_cast<double>(dice() % 1000) / 8));
    case 5:
        // CFBooleanGet hands over no reference, so one is taken here. Adopting it would later
        // release a reference that was never ours.
        return Retained(CFBooleanGet(dice() % 2));
    case 6:
        return Adopt(CFDateCreate(dice() % 2'000'000'000));
    default:
        const UInt8 bytes[] = {1, 2, 0xFF};
        // The first 0 to 3 of the bytes, which covers empty data and each form of base64 padding.
        return Adopt(CFDataCreate({bytes, dice() % 4}));
    }
}

// As the writer writes it.
std::string RandomList(std::mt19937& dice)
{
    return CFPropertyListCreateXMLData(RandomValue(dice));
}

// Fixed names, so that a later version of a library can change or drop the very members that the
// earlier one had. The third is plain text here and gets its ampersand escaped when written.
constexpr const char* kMemberNames[] = {"m0", "m1", "&lt;", "\u00e9", "a b", "m5", "m6", "m7"};

// As the stored files hold their lists: dictionaries of members under most top-level keys.
Ref<CFDictionaryRef> RandomLibrary(std::mt19937& dice)
{
    auto library = Adopt(CFDictionaryCreateMutable());
    for (const char* key : {"papers", "<&>", "forms"}) {
        auto members = Adopt(CFDictionaryCreateMutable());
        for (const char* member : kMemberNames) {
            // About two of three members are present, so that Changed can add some as well. Depth
            // 2 still lets a member be a container.
            if (dice() % 3)
                CFDictionarySetValue(members, member, RandomValue(dice, 2));
        }
        // One time in five the key holds a random value in place of the members, so readers cannot
        // count on a dictionary there.
        CFDictionarySetValue(library, key, dice() % 5 ? Ref<CFTypeRef>(members) : RandomValue(dice, 1));
    }
    return library;
}

// With a few members changed, added or gone.
Ref<CFDictionaryRef> Changed(CFDictionaryRef library, std::mt19937& dice)
{
    // Copies both levels before changing them. The earlier library stays as it was, and the loop
    // does not alter the dictionary that it walks.
    auto later = Adopt(CFDictionaryCreateMutableCopy(library));
    for (const auto& [key, value] : CFDictionaryGetEntries(library)) {
        const auto members = CFCast<CFDictionaryRef>(value.get());
        if (!members)
            continue;
        auto changed = Adopt(CFDictionaryCreateMutableCopy(members));
        for (const char* member : kMemberNames) {
            // One draw decides: of eight results, 0 removes the member, 1 sets it to a new value
            // whether or not it was there, and the other six leave it alone.
            if (const auto change = dice() % 8; change == 0)
                CFDictionaryRemoveValue(changed, member);
            else if (change == 1)
                CFDictionarySetValue(changed, member, RandomValue(dice, 2));
        }
        CFDictionarySetValue(later, key, changed);
    }
    return later;
}

// The same list with a few pieces of XML, sound or not, put in, taken out or cut off.
std::string Damaged(std::string xml, std::mt19937& dice)
{
    // Pieces that may land anywhere, also inside a tag or a character. The zero byte needs its
    // length given, since a view made from the bare literal would be empty.
    static const std::string_view kPieces[] = {"<",
                                               ">",
                                               "&",
                                               "&amp;",
                                               "&lt;",
                                               "&quot;",
                                               "&apos;",
                                               "&#13;",
                                               "&#0;",
                                               "&#65;",
                                               "&#x41;",
                                               "&#x10FFFF;",
                                               "&#x110000;",
                                               "&#xD800;",
                                               "&#xFFFE;",
                                               "&#99999999999;",
                                               "&#;",
                                               "&#x;",
                                               "&foo;",
                                               "&amp",
                                               "]]>",
                                               "]]",
                                               "\r",
                                               "\r\n",
                                               std::string_view("\0", 1),
                                               "\x01",
                                               "\x7f",
                                               "\xc2\x80",
                                               "\xc2\xa0",
                                               "\xef\xbf\xbe",
                                               "\xef\xbf\xbd",
                                               "\xed\xa0\x80",
                                               "\xf4\x90\x80\x80",
                                               "\xf0\x9f\x98\x80",
                                               "\xc0\xaf",
                                               "\xe0\x80\x80",
                                               "\xff",
                                               "\xc3",
                                               "<!-- c -->",
                                               "<![CDATA[x]]>",
                                               "<?pi x?>",
                                               "</",
                                               "/>",
                                               "<true/>",
                                               "<true />",
                                               "<false></false>",
                                               "<string>",
                                               "</string>",
                                               "<key>k</key>",
                                               "<key>",
                                               "</key>",
                                               "<dict>",
                                               "</dict>",
                                               "<dict/>",
                                               "<array>",
                                               "</array>",
                                               "<integer>1</integer>",
                                               "<integer>x</integer>",
                                               "<real>1.5</real>",
                                               "<date>2020-01-01T00:00:00Z</date>",
                                               "<data>AAAA</data>",
                                               "<data>*</data>",
                                               "<plist>",
                                               "</plist>",
                                               "<plist version=\"1.0\">",
                                               " version=\"1\"",
                                               " a=\"b\"",
                                               " a='b'",
                                               " a=\"b\" a='c'",
                                               " a=\"<\"",
                                               " a=b",
                                               " a = \"b\"",
                                               " xmlns=\"u\"",
                                               " xmlns:x=\"u\"",
                                               " x:a=\"b\"",
                                               "<x:a>",
                                               "<A>",
                                               "<dict1>",
                                               "<unknown>",
                                               " ",
                                               "\t",
                                               "\n",
                                               "=",
                                               "\"",
                                               "'",
                                               "<!DOCTYPE plist>",
                                               "<?xml version=\"1.0\"?>",
                                               "\xef\xbb\xbf"};
    // What a text may hold, sound or not.
    static const std::string_view kInTexts[] = {"&#13;",        "&#0;",
                                                "&#x10FFFF;",   "&#x110000;",
                                                "&#xD800;",     "&#xFFFE;",
                                                "&foo;",        "&amp",
                                                "]]>",          "]]",
                                                "\r",           "\r\n",
                                                "\x01",         "\x7f",
                                                "\xc2\x80",     "\xc2\xa0",
                                                "\xef\xbf\xbe", "\xef\xbf\xbf",
                                                "\xed\xa0\x80", "\xf4\x90\x80\x80",
                                                "\xc0\xaf",     "\xe0\x80\x80",
                                                "\xff",         "\xc3",
                                                "<!-- c -->",   "<![CDATA[<x>]]>",
                                                "<?pi x?>"};
    // These go right before the > of a tag, where some are sound attributes and others repeat a
    // name, lack quotes or hold a <.
    static const std::string_view kInTags[] = {" a=\"b\"",
                                               " a='b'",
                                               " a=\"b\" a='c'",
                                               " a=\"b\" b='c'",
                                               " a=\"<\"",
                                               " a=\"&amp;\"",
                                               " a=b",
                                               " a = \"b\"",
                                               " a=\"b\"c=\"d\"",
                                               " xmlns=\"u\"",
                                               " xmlns:x=\"u\"",
                                               " x:a=\"b\"",
                                               "/",
                                               " ",
                                               "\t\n"};
    // One to three changes, each applied to the result of the one before, so a later change may
    // hit an earlier one.
    for (auto changes = 1 + dice() % 3; changes > 0; --changes) {
        // The end of the text is a place too. The + 1 also keeps the divisor above 0 after a cut
        // has left nothing.
        size_t at = dice() % (xml.size() + 1);
        // Half of them in a text, and some in a tag.
        if (dice() % 2) {
            // Looks forward from the chosen place. If no such tag follows, this change does
            // nothing and is not made up for.
            const size_t text = xml.find(dice() % 2 ? "<key>" : "<string>", at);
            if (text != xml.npos)
                xml.insert(xml.find('>', text) + 1, kInTexts[dice() % std::size(kInTexts)]);
            continue;
        }
        // A third of the other half. If no < follows, the search for > starts at npos and fails as
        // well, so the case falls through to the changes below.
        if (const size_t tag = xml.find('<', at); dice() % 3 == 0 && xml.find('>', tag) != xml.npos) {
            xml.insert(xml.find('>', tag), kInTags[dice() % std::size(kInTags)]);
            continue;
        }
        switch (dice() % 4) {
        case 0:
        case 1:
            xml.insert(at, kPieces[dice() % std::size(kPieces)]);
            break;
        case 2:
            xml.erase(at, 1 + dice() % 8);
            break;
        default:
            // A quarter of these cut the text off here. The rest copy up to 39 bytes from anywhere
            // to this place, which can repeat keys or upset the nesting.
            if (dice() % 4 == 0)
                xml.resize(at);
            else
                xml.insert(at, xml.substr(dice() % (xml.size() + 1), dice() % 40));
        }
    }
    return xml;
}

TEST(PropertyList, WhatItReadsByItselfItReadsAsLibXML2Does)
{
    // The reader leaves to libxml2 every document that holds a comment, and a comment before all but the declaration
    // says nothing, so the two readings of each document must agree in what they give and in why they refuse. A third
    // of the documents have no declaration.
    constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";
    // A fixed seed, so that a failure comes back on the next run.
    std::mt19937 dice(22);
    size_t sound = 0;
    for (int round = 0; round < 6000; ++round) {
        const std::string written = RandomList(dice);
        const std::string damaged = round % 8 == 0 ? written : Damaged(written, dice);
        // Damage has reached the declaration itself, which both readings below need whole, either
        // to keep it or to cut it off at its known length.
        if (!damaged.starts_with(kDeclaration))
            continue;
        const size_t start = round % 3 == 0 ? kDeclaration.size() : 0;
        const std::string xml = damaged.substr(start);
        // When the declaration is left out, start equals its length and the first piece is empty,
        // so the comment comes first. Otherwise it stands directly behind the declaration.
        const std::string withComment =
            damaged.substr(start, kDeclaration.size() - start) + "<!---->" + damaged.substr(kDeclaration.size());
        for (const auto mode : {PropertyListMode::Strict, PropertyListMode::KeepWhatCanBeRead}) {
            // Damage may have put a comment into this text too. Both readings then go the same way
            // and agree trivially, which does no harm.
            const PropertyListReading ours = ReadPropertyList(xml, mode);
            const PropertyListReading theirs = ReadPropertyList(withComment, mode);
            SCOPED_TRACE(xml);
            ASSERT_EQ(bool(ours.list), bool(theirs.list));
            EXPECT_TRUE(!ours.list || CFEqual(ours.list, theirs.list));
            EXPECT_EQ(ours.error, theirs.error);
            EXPECT_EQ(ours.dropped, theirs.dropped);
            // Counts readings and not documents: two modes in 6000 rounds make at most 12000, and
            // a sound document counts twice. The bounds below keep the generator from drifting
            // into lists that are nearly all sound or nearly all broken, which would test little.
            sound += ours.list && ours.dropped.empty();
        }
    }
    // Both what is read whole and what is refused or left out are many.
    EXPECT_GT(sound, 1000U);
    EXPECT_LT(sound, 6000U);
}

TEST(PropertyList, ALaterVersionReadsTheSameWithWhatAnEarlierReadingKept)
{
    // What an earlier reading kept changes nothing but the cost: each later version, changed, damaged or cut off,
    // reads the same with it as without it, in either mode, and so does the version after that.
    std::mt19937 dice(23);
    // One version in four is damaged after it was written, so what is kept may come from a list
    // with faults.
    const auto version = [&](CFDictionaryRef library) {
        const std::string xml = CFPropertyListCreateXMLData(library);
        return dice() % 4 == 0 ? Damaged(xml, dice) : xml;
    };
    constexpr PropertyListMode kModes[] = {PropertyListMode::Strict, PropertyListMode::KeepWhatCanBeRead};
    for (int round = 0; round < 1000; ++round) {
        const auto first = RandomLibrary(dice);
        const auto second = Changed(first, dice);
        // Now and then a version is the one before, as another dialog may write it, damage and all.
        std::string versions[] = {version(first), version(second), version(Changed(second, dice))};
        // Goes from front to back, so the third version may equal the second and, through it, the
        // first.
        for (size_t later = 1; later < std::size(versions); ++later) {
            if (dice() % 4 == 0)
                versions[later] = versions[later - 1];
        }
        // The mode of the first reading and that of the later ones vary independently, since parts
        // kept in one mode may be offered to the other.
        for (const auto earlierMode : kModes) {
            for (const auto mode : kModes) {
                auto kept = ReadPropertyListKeepingParts(versions[0], earlierMode, nullptr).parts;
                for (size_t later = 1; later < std::size(versions); ++later) {
                    SCOPED_TRACE(versions[later]);
                    // Read without anything kept, this is the yardstick for the reading beside it.
                    const PropertyListReading fresh = ReadPropertyList(versions[later], mode);
                    PropertyListReading reading = ReadPropertyListKeepingParts(versions[later], mode, kept);
                    ASSERT_EQ(bool(reading.list), bool(fresh.list));
                    EXPECT_TRUE(!fresh.list || CFEqual(reading.list, fresh.list));
                    EXPECT_EQ(reading.error, fresh.error);
                    EXPECT_EQ(reading.dropped, fresh.dropped);
                    // A reading may keep nothing. The older parts are then offered to the next
                    // version, which must not be misled by them.
                    if (reading.parts)
                        kept = std::move(reading.parts);
                }
            }
        }
    }
}

TEST(PropertyList, ALaterVersionSharesTheMembersWhoseTextIsTheSame)
{
    // The pointer is borrowed from the list of the reading, so the reading has to live as long as
    // the pointer is used. Comparing such pointers tells whether two readings share one object,
    // which CFEqual would not.
    const auto member = [](const PropertyListReading& reading, const char* name) {
        const auto papers =
            CFCast<CFDictionaryRef>(CFDictionaryGetValue(CFCast<CFDictionaryRef>(reading.list.get()), "papers"));
        return CFDictionaryGetValue(papers, name);
    };
    const std::string earlier =
        "<plist><dict><key>papers</key><dict>"
        "<key>a</key><dict><key>w</key><integer>80</integer></dict>"
        "<key>b</key><string>B</string><key>c</key><array><true/></array>"
        "</dict></dict></plist>";
    std::string later = earlier;
    later.replace(later.find("B</string>"), 1, "B2");
    // The first place where two dictionaries close together is the end of papers, so d becomes its
    // last member.
    later.insert(later.find("</dict></dict>"), "<key>d</key><false/>");
    for (const auto mode : {PropertyListMode::Strict, PropertyListMode::KeepWhatCanBeRead}) {
        const PropertyListReading first = ReadPropertyListKeepingParts(earlier, mode, nullptr);
        const PropertyListReading second = ReadPropertyListKeepingParts(later, mode, first.parts);
        ASSERT_TRUE(first.list && second.list);
        // a and c have the same text in both versions and must be the very same objects. b has
        // changed and must be a new one.
        EXPECT_EQ(member(second, "a"), member(first, "a"));
        EXPECT_EQ(member(second, "c"), member(first, "c"));
        EXPECT_NE(member(second, "b"), member(first, "b"));
        EXPECT_TRUE(CFEqual(member(second, "b"), Adopt(CFStringCreate("B2"))));
        // And the next version takes them from the second.
        const PropertyListReading third = ReadPropertyListKeepingParts(later, mode, second.parts);
        // a was itself taken over by the second reading, so parts must be passed on along a chain
        // of versions and not just from the one that first read them.
        EXPECT_EQ(member(third, "a"), member(first, "a"));
        EXPECT_EQ(member(third, "b"), member(second, "b"));
    }
    // A member that lost a value is read again, and says so again.
    const std::string damaged =
        "<plist><dict><key>papers</key><dict><key>a</key><dict><key>w</key><integer>x</integer></dict>"
        "</dict></dict></plist>";
    const PropertyListReading leftOut =
        ReadPropertyListKeepingParts(damaged, PropertyListMode::KeepWhatCanBeRead, nullptr);
    EXPECT_THAT(leftOut.dropped, testing::ElementsAre("papers/a/w (<integer>)"));
    // The text is the same as before, yet its loss is reported once more. If the member were
    // simply taken over, the second reading would look complete.
    EXPECT_EQ(ReadPropertyListKeepingParts(damaged, PropertyListMode::KeepWhatCanBeRead, leftOut.parts).dropped,
              leftOut.dropped);
    // What a reading of the other mode kept is not taken.
    const PropertyListReading strict = ReadPropertyListKeepingParts(earlier, PropertyListMode::Strict, nullptr);
    // The temporary reading lives to the end of this statement and strict beyond it, so the two
    // addresses belong to live objects and can be compared.
    EXPECT_NE(member(ReadPropertyListKeepingParts(earlier, PropertyListMode::KeepWhatCanBeRead, strict.parts), "a"),
              member(strict, "a"));
}

TEST(PropertyList, ReaderAndWriterShareOneDepthLimit)
{
    // The deepest list that is allowed must pass through the reader, the writer and the reader
    // again.
    const auto deepest = Read(NestedArrays(kDeepestPropertyList));
    ASSERT_TRUE(deepest);
    EXPECT_TRUE(CFEqual(WrittenAndRead(deepest), deepest));

    // One more array around it is too deep for the writer, just as one more level is for the
    // reader. Were the limits to differ, a list could be stored that cannot be read back.
    EXPECT_EQ(CFPropertyListCreateXMLData(ArrayOf(deepest)), "");
    ExpectRefusedSilently(NestedArrays(kDeepestPropertyList + 1));
    // Far beyond the limit, the reader must still refuse with an error, and not use up the stack
    // by descending first.
    ExpectRefusedSilently(NestedArrays(200'000));
}

}  // namespace
