/*
 * Checks the limits on length and characters in edit fields. Input goes through the dialog's
 * steps; refusals are counted as beeps, and the fixture collects the events the window receives in
 * order.
 */
#include "services/ui/ControlsTest.h"
#include "services/ui/InputLimiter.h"

namespace {

class InputLimiterTest : public ControlsTest {
protected:
    // What the window hears from its fields.
    InputLimiterTest()
    {
        InstallEventHandler(window, {kEventInputEmpty, kEventInputTooShort, kEventInputLongEnough},
                            [this](const Event& event) {
                                // The trailing space separates the words when several events are
                                // collected in one string.
                                heard += event.type == kEventInputEmpty      ? "empty "
                                         : event.type == kEventInputTooShort ? "short "
                                                                             : "ok ";
                                return noErr;
                            });
    }

    std::string heard;
};

TEST_F(InputLimiterTest, CountsCharactersAndWhatTheyReplace)
{
    LimitInputLengthAndCharacters(add(ControlKind::EditText, 1), 0, 4);
    // The fifth typed character is refused, and a paste that is too long is refused whole, which
    // makes two beeps. The last paste fits: it has four characters, though ten bytes in UTF-8, and
    // replaces the old text.
    work(R"(
        type QPDE:1 abcde
        expect QPDE:1 text abcd
        paste QPDE:1 12345
        expect QPDE:1 text abcd
        paste QPDE:1 é日本ü
        expect QPDE:1 text é日本ü
        expect beeps 2
    )");
}

TEST_F(InputLimiterTest, RefusesOtherCharactersButNeverEditingKeys)
{
    ControlRef field = add(ControlKind::EditText, 1);
    LimitInputLengthAndCharacters(field, 0, 3, Adopt(CFCharacterSetCreateWithCharactersInString("ab")));
    // A text set by the program may exceed the limits; editing keys still have to work so that it
    // can be shortened.
    SetControlText(field, "too long");
    work(R"(
        click QPDE:1
        key End
        key Backspace
        expect QPDE:1 text 'too lon'
        type QPDE:1 axb
        paste QPDE:1 ax
        expect QPDE:1 text ab
        expect beeps 2
    )");
}

TEST_F(InputLimiterTest, SaysHowFullTheFieldIsAfterEachEdit)
{
    LimitInputLengthAndCharacters(add(ControlKind::EditText, 1), 2, 2);
    // With 2 as both least and greatest length, a is short, ab is ok, and the refused c sends
    // nothing. The two Backspace keys then give short and empty.
    work("type QPDE:1 abc \n key Backspace \n key Backspace");
    EXPECT_EQ(heard, "short ok short empty ");
}

}  // namespace
