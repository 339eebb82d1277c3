// Creating the main form.
#include "report/Capture.h"
#include "support/FakeForm.h"

#include <gtest/gtest.h>

namespace {

TEST(FormTest, ConstructorForgetsTheLastReportMovesToSixteenAndPlaysTheSilentWave)
{
    LastReport = "from an earlier form";
    FormFixture f;
    EXPECT_EQ(LastReport, "");
    EXPECT_EQ(f.window.moves, (std::vector<std::string>{"Top=16", "Left=16"}));
    EXPECT_EQ(f.desktop.sounds, std::vector<std::string>{"SE0"});
}

TEST(FormTest, ComponentsAreTheBuiltOnes)
{
    FormFixture f;
    EXPECT_EQ(f.form.Memo1, &f.window.Memo());
    EXPECT_EQ(f.form.CheckBox1, &f.window.CheckBox("CheckBox1"));
    EXPECT_EQ(f.form.CheckBox2, &f.window.CheckBox("CheckBox2"));
}

// A form resource that names a component of another type than the form
// class declares: the form resource error, not a failed cast.
TEST(FormTest, ComponentOfTheWrongTypeIsTheFormResourceError)
{
    for (const char* name : {"Memo1", "CheckBox2", "Timer1", "Button1"}) {
        FakeDesktop desktop;
        FakeApplication application;
        FakeFormWindow window;
        window.components[name] = std::make_unique<FakeApplicationEvents>();
        try {
            TFormVELTA form(window, application, desktop);
            ADD_FAILURE() << name << ": accepted";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message, Texts::ErrorFormResource) << name;
        }
    }
}

}  // namespace
