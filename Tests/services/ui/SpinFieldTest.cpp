/*
 * Checks a number field coupled with arrows and a slider. The value is an integer whose last
 * digits are the decimals, so 750 with two decimals shows as 7.50. The controls find one another
 * through properties that hold control numbers, and these must be set before a SpinField is made.
 * A change in one control has to reach the others, within the range. Typed text may stay out of
 * range until the focus leaves the field.
 */
#include "platform/foundation/Locale.h"
#include "services/ui/ControlsTest.h"
#include "services/ui/SpinField.h"

namespace {

// The field is QPDE:1, its arrows QPDE:2 and its slider QPDE:3.
class SpinFieldTest : public ControlsTest {
protected:
    SpinFieldTest()
    {
        // Field and slider point to the arrows, and the arrows point back to both, so a change can
        // start at any of the three.
        SetControlIntegerProperty(field, kSpinArrowsProperty, 2);
        SetControlIntegerProperty(slider, kSpinArrowsProperty, 2);
        SetControlIntegerProperty(arrows, kSpinEditProperty, 1);
        SetControlIntegerProperty(arrows, kSpinOtherProperty, 3);
    }

    const ControlRef field = add(ControlKind::EditText, 1);
    const ControlRef arrows = add(ControlKind::LittleArrows, 2);
    const ControlRef slider = add(ControlKind::Slider, 3);
    const ControlRef nextField = add(ControlKind::EditText, 4);
};

TEST_F(SpinFieldTest, ReadsWhatIsTypedCutTowardZeroAndWithinItsRange)
{
    // Surplus decimals are cut and not rounded: 7.559 gives 755 and -0.539 gives -53. What lies
    // outside gives the nearer limit and counts as invalid, even with 400 digits, and a lone minus
    // sign reads as 0.
    const struct {
        const char* locale;
        SInt32 decimals;
        std::string typed;
        SInt32 value;
        bool valid;
    } cases[] = {
        {"en_US", 2, "7.5", 750, true},
        {"en_US", 2, "0.53", 53, true},  // 52 by way of a binary fraction
        {"en_US", 2, "0.126", 12, true},
        {"en_US", 2, "7.559", 755, true},
        {"en_US", 2, "-0.539", -53, true},
        {"de_DE", 2, "0,539", 53, true},
        {"de_DE", 1, "300,25", 3002, true},
        {"en_US", 0, "100.7", 100, true},
        {"de_DE", 0, "100,7", 100, true},
        {"en_US", 2, "-", 0, true},
        {"en_US", 2, "10.01", 1000, false},
        {"en_US", 2, "42949673", 1000, false},  // 4 in 32 bits
        {"en_US", 2, std::string(400, '9'), 1000, false},
        {"en_US", 2, '-' + std::string(400, '9'), -100, false},
    };
    const SpinField spin(arrows, {-100, 10000}, 0, SpinField::Typing::Kept);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SetCurrentLocale(c.locale);
        spin.setDecimals(c.decimals);
        // With two decimals the limit of 1000 means 10.00; the other cases need more room, as
        // 300,25 with one decimal is 3002.
        spin.setRange({-100, c.decimals == 2 ? 1000 : 10000});
        // Starts each case from a value that none of them expects, so a paste that had no effect
        // would be noticed.
        spin.setValue(1);
        work("paste QPDE:1 " + c.typed);
        EXPECT_EQ(spin.value(), c.value);
        EXPECT_EQ(spin.isValid(), c.valid);
        EXPECT_EQ(GetControlValue(slider), c.value);
        // The text stays as typed even where the value was cut or limited.
        EXPECT_EQ(GetControlText(field), c.typed);
    }
}

TEST_F(SpinFieldTest, RefusesLettersAndReturnAndTidiesItsTextWhenTheFocusLeaves)
{
    const SpinField spin(arrows, {0, 1000}, 0);
    spin.setDecimals(2);
    // The x, the paste with a comma and Return make the three beeps. That leaves 123, then 12
    // after Backspace; as 12.00 is above the limit of 10.00, the field is corrected once it loses
    // the focus.
    work(R"(
        type QPDE:1 1x23
        paste QPDE:1 4,5
        key Return
        expect beeps 3
        key End
        key Backspace
        expect QPDE:1 text 12
        click QPDE:4
        expect QPDE:1 text 10.00
    )");
    EXPECT_TRUE(spin.isValid());
}

TEST_F(SpinFieldTest, KeepsWhatIsTypedOnlyUntilTheFocusLeaves)
{
    const SpinField spin(arrows, {0, 1000}, 0, SpinField::Typing::Kept);
    spin.setDecimals(2);
    // Leaving the field rewrites 7.559 as the value it stands for, 7.55. The 12 stays visible
    // while the focus is there and then becomes 10.00; no beep accompanies either correction.
    work(R"(
        type QPDE:1 7.559
        key Tab
        expect QPDE:1 text 7.55
        type QPDE:1 12
        expect QPDE:1 text 12
        click QPDE:4
        expect QPDE:1 text 10.00
        expect beeps 0
    )");
    EXPECT_EQ(spin.value(), 1000);
}

TEST_F(SpinFieldTest, ArrowsStopAtTheLimitsAndTheSliderFollowsBothWays)
{
    SetControlIntegerProperty(arrows, kSpinPercentProperty, 1);
    SetControlIncrement(arrows, 10);
    const SpinField spin(arrows, {5, 25}, 20);
    // A step of 10 from 20 is shortened to the limit of 25 without a beep; the beep comes when the
    // value can no longer move. Likewise 8 goes down to 5, and the next step down gives the second
    // beep.
    work(R"(
        arrow QPDE:2 up
        expect QPDE:1 text 25%
        expect QPDE:3 value 25
        expect beeps 0
        arrow QPDE:2 up
        expect beeps 1
        slide QPDE:3 8
        expect QPDE:1 text 8%
        arrow QPDE:2 down
        arrow QPDE:2 down
        expect QPDE:1 text 5%
        expect beeps 2
    )");
}

TEST_F(SpinFieldTest, AValueOutsideTheRangeIsRefusedAndNotShown)
{
    SetControlIntegerProperty(arrows, kSpinAngleProperty, 1);
    SetControlIntegerProperty(arrows, kSpinDecimalsProperty, 1);
    const SpinField spin(arrows, {0, 900}, 450);

    // A value set by the program is refused outright, unlike typed text, which is brought to the
    // nearer limit. Field and slider keep 450, shown with one decimal as 45.0.
    EXPECT_EQ(SetSpinControlValue(arrows, 901), paramErr);
    EXPECT_EQ(GetControlText(field), "45.0\u02DA");
    EXPECT_EQ(GetControlValue(slider), 450);
}

TEST_F(SpinFieldTest, FindsItsPartnersInItsOwnPane)
{
    ControlRef pane = add(ControlKind::UserPane, 5);
    ControlRef ownField = CreateControl(pane, ControlKind::EditText, {});
    ControlRef ownArrows = CreateControl(pane, ControlKind::LittleArrows, {});
    // The pane's controls repeat the numbers of the outer ones, so a search through the whole
    // window could find the wrong field.
    SetControlID(ownField, GetControlID(field));
    SetControlID(ownArrows, GetControlID(arrows));
    SetControlIntegerProperty(ownArrows, kSpinEditProperty, 1);

    const SpinField spin(ownArrows, {0, 9}, 7);
    EXPECT_EQ(GetControlText(ownField), "7");
    // The outer field stays empty, which shows that the 7 did not reach it.
    EXPECT_EQ(GetControlText(field), "");
}

}  // namespace
