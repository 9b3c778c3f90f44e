/*
 * Converts covers, inserts and exception pages to and from the dictionaries of a job ticket. Each
 * constructor lets SpecialPage read the start page and stock and then reads its own keys; each
 * asTicket starts from the base's dictionary and adds the same keys, so both sides must change
 * together.
 */
#include "specialpages/model/SpecialPage.h"

#include "jobticket/JobTicketKeys.h"

using namespace SpecialPageKey;

namespace {

// Used for reading and for writing, so a key added here is carried both ways.
constexpr const char* kPageColorKeys[] = {PageColorKey::kOutputColor, PageColorKey::kAntialiasing,
                                          PageColorKey::kHighlightColorOptions, PageColorKey::kFullColorOptions};

}  // namespace

SpecialPage::SpecialPage(DictionaryView dictionary)
    : firstPage(dictionary.integer(kStartPage).value_or(0)), paper(dictionary.dictionary(kStock))
{}

Dictionary SpecialPage::asTicket() const
{
    Dictionary dictionary;
    dictionary.set(kStartPage, firstPage);
    dictionary.set(kStock, paper.asTicket());
    return dictionary;
}

Cover::Cover(DictionaryView dictionary)
    : SpecialPage(dictionary), sides(dictionary.integer(kSidesImaged).value_or(kCoverBlank))
{}

Dictionary Cover::asTicket() const
{
    Dictionary dictionary = SpecialPage::asTicket();
    dictionary.set(kSidesImaged, sides);
    return dictionary;
}

Insert::Insert(DictionaryView dictionary) : SpecialPage(dictionary), sheets(dictionary.integer(kQuantity).value_or(1))
{}

Dictionary Insert::asTicket() const
{
    Dictionary dictionary = SpecialPage::asTicket();
    dictionary.set(kQuantity, sheets);
    return dictionary;
}

// A missing end page becomes 0. With a start page of 5 the range would then run from 5 to 0, which
// ExceptionPageList::place drops.
ExceptionPage::ExceptionPage(DictionaryView dictionary)
    : SpecialPage(dictionary),
      lastPage(dictionary.integer(kEndPage).value_or(0)),
      sides(dictionary.integer(kSidesImaged).value_or(kUnset)),
      halftoneScreen(dictionary.integer(kHalftoneScreen).value_or(kUnset)),
      darkness(dictionary.integer(kLightenDarken).value_or(kUnset))
{
    ImageShiftSetOptionsFromTicket(&shift, dictionary.dictionary(kImageShiftOptionsPageKey));
    // Only keys that are present are copied, as plain CF values whose types are not checked.
    for (const char* key : kPageColorKeys) {
        if (const CFTypeRef value = dictionary.value(key))
            color.set(key, value);
    }
}

Dictionary ExceptionPage::asTicket() const
{
    Dictionary dictionary = SpecialPage::asTicket();
    dictionary.set(kEndPage, lastPage);
    dictionary.set(kImageShiftOptionsPageKey, ImageShiftCreateTicketFromOptions(shift));

    const std::pair<const char*, SInt32> settings[] = {
        {kSidesImaged, sides}, {kHalftoneScreen, halftoneScreen}, {kLightenDarken, darkness}};
    // An unset value gets no key, and a missing key reads back as kUnset, so "not set" survives
    // the round trip without kUnset being stored in the ticket.
    for (const auto& [key, value] : settings) {
        if (value != kUnset)
            dictionary.set(key, value);
    }
    for (const char* key : kPageColorKeys)
        dictionary.set(key, color.value(key));
    return dictionary;
}
