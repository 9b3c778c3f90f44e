/*
 * Converts a stock to and from its dictionary form and keeps its attributes in step with each
 * other. kUnset or an empty text stands for an attribute without a value: the dictionary
 * constructor fills it in for an absent key, and asTicket leaves most such entries out. The
 * consistency rules live in the setters, which assignment also runs, while both constructors store
 * what they are given. A new field has to be added by hand to the dictionary constructor, asTicket
 * and the comparison; assignment copies it along with the rest.
 */
#include "stock/Stock.h"

#include <tuple>

#include "platform/foundation/Text.h"

Stock::Stock(DictionaryView dictionary)
{
    const auto number = [&](const char* key) { return dictionary.integer(key).value_or(kUnset); };
    const auto text = [&](const char* key) { return dictionary.string(key).value_or(""); };

    fields.size = number(StockKey::kSize);
    // Dimensions beside a standard size are ignored, so they stay unset.
    if (fields.size == kStockSizeCustom) {
        fields.width = number(StockKey::kWidth);
        fields.length = number(StockKey::kLength);
    }
    fields.type = number(StockKey::kType);
    fields.customType = text(StockKey::kCustomType);
    if (fields.type == kStockTypePreCutTab || fields.type == kStockTypeOrdered)
        fields.modulus = number(StockKey::kModulus);
    fields.color = number(StockKey::kColor);
    fields.customColor = text(StockKey::kCustomColor);
    fields.weight = number(StockKey::kWeight);
    fields.punched = number(StockKey::kPunched);
    fields.description = text(StockKey::kDescription);
    // Without an entry for the sides, the coating type keeps its initial gloss, even if the
    // dictionary names another.
    if (const auto sides = dictionary.integer(StockKey::kSidesCoated)) {
        fields.sidesCoated = *sides;
        fields.coatingType = dictionary.integer(StockKey::kCoatingType).value_or(fields.coatingType);
    }
    fields.finish = number(StockKey::kFinish);
    fields.grain = number(StockKey::kGrain);
    fields.customName = text(StockKey::kCustomName);
    fields.customNameOnly = dictionary.boolean(StockKey::kCustomNameOnly).value_or(false);
    fields.comment = text(StockKey::kComment);
    fields.source = number(StockKey::kSource);
}

Dictionary Stock::asTicket() const
{
    Dictionary dictionary;
    const auto number = [&](const char* key, SInt32 value) {
        if (value != kUnset)
            dictionary.set(key, value);
    };
    const auto text = [&](const char* key, const std::string& value) {
        if (!value.empty())
            dictionary.set(key, value);
    };

    number(StockKey::kSize, size());
    if (size() == kStockSizeCustom) {
        dictionary.set(StockKey::kWidth, width());
        dictionary.set(StockKey::kLength, length());
    }
    // Written even when it is kUnset, which the constructor reads back as the same value.
    dictionary.set(StockKey::kType, type());
    text(StockKey::kCustomType, customType());
    number(StockKey::kModulus, modulus());
    number(StockKey::kColor, color());
    text(StockKey::kCustomColor, customColor());
    number(StockKey::kWeight, weight());
    number(StockKey::kPunched, punched());
    text(StockKey::kDescription, description());
    if (sidesCoated() != kUnset) {
        dictionary.set(StockKey::kSidesCoated, sidesCoated());
        dictionary.set(StockKey::kCoatingType, coatingType());
    }
    number(StockKey::kFinish, finish());
    number(StockKey::kGrain, grain());
    text(StockKey::kCustomName, customName());
    if (customNameOnly())
        dictionary.set(StockKey::kCustomNameOnly, true);
    text(StockKey::kComment, comment());
    number(StockKey::kSource, source());
    return dictionary;
}

Stock& Stock::operator=(const Stock& other)
{
    if (this == &other)
        return *this;
    fields = other.fields;
    // The setters run after the plain copy so that they can correct it: a blue transparency
    // arrives clear. An unset width or length leaves the size as copied.
    setWidth(other.width());
    setLength(other.length());
    setType(other.type());
    return *this;
}

bool Stock::operator==(const Stock& other) const
{
    // The coating type counts even on uncoated paper: two uncoated stocks, one gloss and one
    // matte, are unequal.
    const auto numbers = [](const Fields& of) {
        return std::tie(of.size, of.width, of.length, of.color, of.type, of.modulus, of.weight, of.punched,
                        of.sidesCoated, of.coatingType, of.finish, of.grain, of.customNameOnly, of.source);
    };
    const auto sameText = [&](std::string Fields::*text) {
        return CompareIgnoringCase(fields.*text, other.fields.*text) == 0;
    };
    return numbers(fields) == numbers(other.fields) && sameText(&Fields::customColor) &&
           sameText(&Fields::customType) && sameText(&Fields::description) && sameText(&Fields::customName) &&
           sameText(&Fields::comment);
}

// The order of calls matters: a width set before a standard size is lost, and one set after it
// turns the size back to custom.
void Stock::setSize(SInt32 size)
{
    fields.size = size;
    if (size != kStockSizeCustom)
        fields.width = fields.length = kUnset;
}

void Stock::setWidth(SInt32 width)
{
    fields.width = width;
    if (width != kUnset)
        fields.size = kStockSizeCustom;
}

void Stock::setLength(SInt32 length)
{
    fields.length = length;
    if (length != kUnset)
        fields.size = kStockSizeCustom;
}

// The colour is forced only at this moment. A later setColor can tint a transparency, until
// assignment makes the copy clear again.
void Stock::setType(SInt32 type)
{
    fields.type = type;
    if (type == kStockTypeTransparency)
        fields.color = kStockColorClear;
}

void Stock::clearCustomName()
{
    fields.customName.clear();
    fields.customNameOnly = false;
}

void DefaultStock(Stock* stock, JobContext context)
{
    // Drops the width and length too, as kUnset is not the custom size.
    stock->setSize(kUnset);
    stock->setColor(kUnset);
    stock->setType(kUnset);
    stock->setPunched(context == kJobContextJob ? kStockNotPunched : kUnset);
    stock->setWeight(kUnset);
    stock->setCustomType({});
    stock->setCustomColor({});
    stock->setModulus(kUnset);
    stock->setDescription({});
    stock->clearCustomName();
    stock->setSidesCoated(kUnset);
}
