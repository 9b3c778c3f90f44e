// The parts of a job that are printed differently from the rest: covers, inserts and exception pages.
#pragma once

#include <memory>

#include "panels/imageshift/ImageShift.h"
#include "specialpages/SpecialPagesKeys.h"
#include "stock/Stock.h"

// A key that is missing from a page's dictionary, or holds the wrong type, leaves its field at the default.
class SpecialPage {
public:
    virtual ~SpecialPage() = default;

    virtual Dictionary asTicket() const;
    virtual std::unique_ptr<SpecialPage> clone() const = 0;

    // An insert goes after this page.
    SInt32 startPage() const { return firstPage; }
    void setStartPage(SInt32 page) { firstPage = page; }

    // What is unset in it is taken from the job's stock.
    Stock* stock() { return &paper; }
    const Stock* stock() const { return &paper; }

protected:
    SpecialPage() = default;
    explicit SpecialPage(DictionaryView dictionary);
    SpecialPage(const SpecialPage&) = default;
    SpecialPage& operator=(const SpecialPage&) = default;

private:
    SInt32 firstPage = 0;
    Stock paper;
};

inline constexpr _SettingMap CoverSidesImagedMap[] = {
    {"CoverBlankorPreprinted", kCoverBlank},
    {"CoverPrintSide1", kCoverSide1},
    {"CoverPrintSide2", kCoverSide2},
    {"CoverPrintSide1And2", kCoverBothSides},
};

// Whether it is the front or the back cover is for its holder to know.
class Cover final : public SpecialPage {
public:
    Cover() = default;
    explicit Cover(DictionaryView dictionary);

    Dictionary asTicket() const override;
    std::unique_ptr<SpecialPage> clone() const override { return std::make_unique<Cover>(*this); }

    // The start page means nothing, and is not compared.
    bool operator==(const Cover& other) const { return sides == other.sides && *stock() == *other.stock(); }

    SInt32 sidesImaged() const { return sides; }
    void setSidesImaged(SInt32 sidesImaged) { sides = sidesImaged; }

private:
    SInt32 sides = kCoverBlank;
};

class Insert final : public SpecialPage {
public:
    Insert() = default;
    explicit Insert(DictionaryView dictionary);

    Dictionary asTicket() const override;
    std::unique_ptr<SpecialPage> clone() const override { return std::make_unique<Insert>(*this); }

    // Of blank sheets.
    SInt32 quantity() const { return sheets; }
    void setQuantity(SInt32 quantity) { sheets = quantity; }

private:
    SInt32 sheets = 1;
};

class ExceptionPage final : public SpecialPage {
public:
    ExceptionPage() = default;
    explicit ExceptionPage(DictionaryView dictionary);

    Dictionary asTicket() const override;
    std::unique_ptr<SpecialPage> clone() const override { return std::make_unique<ExceptionPage>(*this); }

    // It belongs to the range.
    SInt32 endPage() const { return lastPage; }
    void setEndPage(SInt32 page) { lastPage = page; }

    SInt32 plex() const { return sides; }
    void setPlex(SInt32 plex) { sides = plex; }

    _IS_Options* imageShift() { return &shift; }
    const _IS_Options* imageShift() const { return &shift; }

    SInt32 lightenDarken() const { return darkness; }
    void setLightenDarken(SInt32 lightenDarken) { darkness = lightenDarken; }

private:
    SInt32 lastPage = 0;
    SInt32 sides = kUnset;
    _IS_Options shift;

    // No dialog sets these; they come from an imported job ticket. The colour settings are kept as they came.
    SInt32 halftoneScreen = kUnset;
    SInt32 darkness = kUnset;
    Dictionary color;
};
