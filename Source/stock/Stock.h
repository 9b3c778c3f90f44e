// One paper stock. It travels through tickets and the library file as a dictionary.
#pragma once

#include <string>

#include "services/ticket/Values.h"
#include "stock/StockValues.h"

class Stock {
public:
    Stock() = default;
    // These two take the values as they are, consistent or not.
    explicit Stock(DictionaryView dictionary);
    Stock(const Stock&) = default;
    virtual ~Stock() = default;

    // Goes through the setters, and so makes the copy consistent.
    Stock& operator=(const Stock& other);
    // Texts are compared ignoring case.
    bool operator==(const Stock& other) const;

    Dictionary asTicket() const;

    SInt32 size() const { return fields.size; }
    SInt32 width() const { return fields.width; }  // 1/100 mm, of a custom size
    SInt32 length() const { return fields.length; }
    SInt32 type() const { return fields.type; }
    const std::string& customType() const { return fields.customType; }  // also an ordered stock's sequence
    SInt32 color() const { return fields.color; }
    const std::string& customColor() const { return fields.customColor; }
    SInt32 modulus() const { return fields.modulus; }  // tabs in a set, or sheets in a sequence
    SInt32 punched() const { return fields.punched; }
    SInt32 weight() const { return fields.weight; }  // g/m2
    const std::string& description() const { return fields.description; }
    SInt32 sidesCoated() const { return fields.sidesCoated; }
    // Means something only for a paper that has a coating.
    SInt32 coatingType() const { return fields.coatingType; }
    bool hasCoating() const { return sidesCoated() != kUnset && sidesCoated() != kUncoated; }
    SInt32 finish() const { return fields.finish; }
    SInt32 grain() const { return fields.grain; }
    const std::string& customName() const { return fields.customName; }  // of the named paper
    bool customNameOnly() const { return fields.customNameOnly; }
    const std::string& comment() const { return fields.comment; }
    SInt32 source() const { return fields.source; }

    // Only a custom size has dimensions, and a dimension makes the size custom.
    void setSize(SInt32 size);
    void setWidth(SInt32 width);
    void setLength(SInt32 length);
    // A transparency is clear.
    void setType(SInt32 type);

    void setCustomType(std::string text) { fields.customType = std::move(text); }
    void setColor(SInt32 color) { fields.color = color; }
    void setCustomColor(std::string text) { fields.customColor = std::move(text); }
    void setModulus(SInt32 modulus) { fields.modulus = modulus; }
    void setPunched(SInt32 punched) { fields.punched = punched; }
    void setWeight(SInt32 weight) { fields.weight = weight; }
    void setDescription(std::string text) { fields.description = std::move(text); }
    void setSidesCoated(SInt32 sides) { fields.sidesCoated = sides; }
    void setCoatingType(SInt32 coating) { fields.coatingType = coating; }
    void setFinish(SInt32 finish) { fields.finish = finish; }
    void setGrain(SInt32 grain) { fields.grain = grain; }
    void setCustomName(std::string text) { fields.customName = std::move(text); }
    void setCustomNameOnly(bool only) { fields.customNameOnly = only; }
    void setComment(std::string text) { fields.comment = std::move(text); }
    void setSource(SInt32 source) { fields.source = source; }

    // The stock is no longer a named paper.
    void clearCustomName();

private:
    struct Fields {
        SInt32 size = kUnset;
        SInt32 width = kUnset;
        SInt32 length = kUnset;
        SInt32 type = kUnset;
        std::string customType;
        SInt32 color = kUnset;
        std::string customColor;
        SInt32 modulus = kUnset;
        SInt32 punched = kUnset;
        SInt32 weight = kUnset;
        std::string description;
        SInt32 sidesCoated = kUnset;
        SInt32 coatingType = kCoatingGloss;
        SInt32 finish = kUnset;
        SInt32 grain = kUnset;
        std::string customName;
        bool customNameOnly = false;
        std::string comment;
        SInt32 source = kUnset;
    };

    Fields fields;
};

// What a reset shows. Coating type, finish, grain, comment and source stay as they are.
void DefaultStock(Stock* stock, JobContext context);
