// The portable parts of the form framework: the exception box's text, the
// rounding of scaled sizes, the form resource's text and the binding of its
// handler names to a form's methods.
#include "forms/Exception.h"
#include "forms/ExceptionBoxText.h"
#include "forms/MethodTable.h"
#include "forms/Msg.h"
#include "forms/ResourceObject.h"
#include "forms/Scaling.h"
#include "support/ExpectedTexts.h"
#include "support/FakeDesktop.h"
#include "support/ThrownErrors.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

TEST(ExceptionBoxTextTest, FullStopFollowsAMessageWhoseLastCharacterSortsAfterTheDot)
{
    struct Case {
        const char* message;
        const char* shown;
    };
    const Case cases[] = {
        {"", ""},
        {"Cannot open", "Cannot open."},
        {"Error 5", "Error 5."},
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"(see above)", "(see above)"},
        {"a/", "a/."},
        // ending in a double-byte character (できません)
        {"\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1", "\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1."},
        // a half-width katakana (ｸﾗｽ) is one byte above the dot
        {"\xB8\xD7\xBD", "\xB8\xD7\xBD."},
    };
    FakeDesktop desktop;
    for (const auto& c : cases)
        EXPECT_EQ(ExceptionBoxText(c.message, desktop), c.shown) << "message: " << c.message;
}

// What the exception box shows for whatever a handler threw.
TEST(CurrentErrorTest, EveryExceptionBecomesTheFrameworksError)
{
    std::vector<ThrownError> rows = {{"the framework's own", [] { throw Exception("Cannot open"); }, "Cannot open"}};
    for (const auto& error : ErrorsOfEveryOtherKind())
        rows.push_back(error);
    for (const auto& r : rows) {
        try {
            r.fail();
            ADD_FAILURE() << r.name << ": nothing thrown";
        } catch (...) {
            EXPECT_EQ(CurrentError().Message, r.shown) << r.name;
        }
    }
}

TEST(ScaleRoundedTest, RoundsToTheNearestWithHalvesAwayFromZero)
{
    struct Case {
        int value, numerator, denominator, expected;
    };
    const Case cases[] = {
        {-11, 120, 96, -14},                      // -13.75
        {-11, 144, 96, -17},                      // -16.5
        {-11, 108, 96, -12},                      // -12.375
        {-11, 96, 96, -11},  {349, 15, 11, 476},  // 475.9
        {141, 15, 11, 192},                       // 192.3
        {17, 15, 11, 23},                         // 23.2
        {22, 1, 4, 6},                            // 5.5
        {-22, 1, 4, -6},                          // -5.5
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScaleRounded(c.value, c.numerator, c.denominator), c.expected)
            << c.value << " * " << c.numerator << " / " << c.denominator;
}

// The scale comes from the form resource (PixelsPerInch, TextHeight): one
// that cannot be used is the resource's error, not a division by zero or a
// size that wraps around.
TEST(ScaleRoundedTest, UnusableScaleIsTheFormResourceError)
{
    struct Case {
        int value, numerator, denominator;
    };
    const Case cases[] = {
        {-11, 96, 0}, {349, 15, 0}, {-11, 96, -96}, {2000000000, 15, 11}, {-2000000000, 15, 11},
    };
    for (const auto& c : cases) {
        try {
            ScaleRounded(c.value, c.numerator, c.denominator);
            ADD_FAILURE() << "accepted " << c.value << " * " << c.numerator << " / " << c.denominator;
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message, ExpectedTexts::ErrorFormResource);
        }
    }
    EXPECT_EQ(ScaleRounded(2147483647, 1, 1), 2147483647);
    EXPECT_EQ(ScaleRounded(-2147483647 - 1, 1, 1), -2147483647 - 1);
}

TEST(FormResourceTest, ReadsObjectsAndTheirPropertiesInOrder)
{
    // The caption's second byte pair ends in 0x5C, as in ソ.
    const auto objects = ParseFormResource(
        "# a comment\r\n"
        "object Form1: TForm1\r\n"
        "    Left = -12\r\n"
        "    BorderIcons = biSystemMenu, biMinimize\r\n"
        "    Font.Style =\r\n"
        "\r\n"
        "object Box: TCheckBox\n"
        "    Caption = \"A \x83\x5C=\"\n"
        "    Checked = true\n");
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].name, "Form1");
    EXPECT_EQ(objects[0].className, "TForm1");
    EXPECT_EQ(objects[0].Integer("Left", 0), -12);
    EXPECT_EQ(objects[0].Integer("Top", 7), 7);
    EXPECT_EQ(objects[0].List("BorderIcons"), (std::vector<AnsiString>{"biSystemMenu", "biMinimize"}));
    EXPECT_TRUE(objects[0].List("Font.Style").empty());
    EXPECT_EQ(objects[1].Text("Caption"), "A \x83\x5C=");
    EXPECT_TRUE(objects[1].Flag("Checked", false));
    EXPECT_EQ(objects[1].Integer("Left", 3), 3);
}

TEST(FormResourceTest, MalformedTextIsTheFrameworksResourceError)
{
    const char* const texts[] = {
        "Left = 1\n",                          // a property before any object
        "object Form1 TForm1\n",               // no colon
        "object Form1: TForm1\n    Left 1\n",  // no equals sign
    };
    for (const char* text : texts) {
        try {
            ParseFormResource(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message, ExpectedTexts::ErrorFormResource);
        }
    }
    const auto objects = ParseFormResource("object A: TA\n Left = x\n Checked = yes\n Caption = bare\n");
    EXPECT_THROW(objects[0].Integer("Left", 0), Exception);
    // Numbers beyond a 32-bit integer are errors, not wrapped or clipped values.
    for (const char* number : {"2147483648", "-2147483649", "99999999999999999999", "4294967296"}) {
        try {
            ParseFormResource(std::string("object A: TA\n Left = ") + number + "\n")[0].Integer("Left", 0);
            ADD_FAILURE() << "accepted " << number;
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message, ExpectedTexts::ErrorFormResource) << number;
        }
    }
    EXPECT_EQ(ParseFormResource("object A: TA\n Left = 2147483647\n")[0].Integer("Left", 0), 2147483647);
    EXPECT_EQ(ParseFormResource("object A: TA\n Left = -2147483648\n")[0].Integer("Left", 0), -2147483647 - 1);
    EXPECT_THROW(objects[0].Flag("Checked", false), Exception);
    EXPECT_THROW(objects[0].Text("Caption"), Exception);
}

// A form with two published methods, to see which one a name reaches.
struct ProbeForm {
    static const TPublishedMethod<ProbeForm> Published[2];
    void Tick(TObject* sender) { ticks.push_back(sender); }
    void Message(TMsg& msg, bool& handled)
    {
        messages.push_back(msg.message);
        handled = true;
    }
    std::vector<TObject*> ticks;
    std::vector<unsigned> messages;
};
const TPublishedMethod<ProbeForm> ProbeForm::Published[2] = {
    {"Tick", &ProbeForm::Tick},
    {"Message", &ProbeForm::Message},
};

TEST(MethodTableTest, NamesReachTheFormsMethodsOfTheirKind)
{
    ProbeForm form;
    TBoundMethods<ProbeForm> methods(&form);
    TObject sender;
    methods.NotifyEvent("Tick")(&sender);
    EXPECT_EQ(form.ticks, std::vector<TObject*>{&sender});
    TMsg msg;
    msg.message = 0x0100;
    bool handled = false;
    methods.MessageEvent("Message")(msg, handled);
    EXPECT_EQ(form.messages, std::vector<unsigned>{0x0100});
    EXPECT_TRUE(handled);

    EXPECT_THROW(methods.NotifyEvent("Tock"), Exception);
    EXPECT_THROW(methods.NotifyEvent("Message"), Exception);  // a message handler is no notify handler
    EXPECT_THROW(methods.MessageEvent("Tick"), Exception);
}

}  // namespace
