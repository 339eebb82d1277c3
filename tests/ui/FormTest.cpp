// Creating the main form, and its resource.
#include "forms/ResourceObject.h"
#include "report/Capture.h"
#include "support/ExpectedTexts.h"
#include "support/FormFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

TEST(FormTest, ConstructorForgetsTheLastReportMovesToSixteenAndPlaysTheSilentWave)
{
    LastReport = "from an earlier form";
    FormFixture f;
    EXPECT_EQ(LastReport, "");
    EXPECT_EQ(f.window.top, 16);
    EXPECT_EQ(f.window.left, 16);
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
        FakeBuiltForm window;
        window.components[name] = std::make_unique<FakeApplicationEvents>();
        try {
            TFormVELTA form(window, application, desktop);
            ADD_FAILURE() << name << ": accepted";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message, ExpectedTexts::ErrorFormResource) << name;
        }
    }
}

// The main form's resource as written: its components are the form's, and
// every handler it names is a published method of the form class.
TEST(MainFormResourceTest, ComponentsAndHandlersMatchTheFormClass)
{
    std::ifstream file(VELTA_MAIN_FORM_RESOURCE, std::ios::binary);
    ASSERT_TRUE(file) << VELTA_MAIN_FORM_RESOURCE;
    std::stringstream text;
    text << file.rdbuf();
    const auto objects = ParseFormResource(text.str());

    std::vector<std::string> components;
    for (const auto& object : objects)
        components.push_back(object.name + ": " + object.className);
    EXPECT_EQ(components, (std::vector<std::string>{"FormVELTA: TFormVELTA", "Memo1: TMemo", "CheckBox2: TCheckBox",
                                                    "CheckBox1: TCheckBox", "Button1: TButton", "Button2: TButton",
                                                    "Timer1: TTimer", "ApplicationEvents1: TApplicationEvents"}));

    TBoundMethods<TFormVELTA> methods(nullptr);
    int handlers = 0;
    for (const auto& object : objects) {
        for (const auto& property : object.properties) {
            if (property.first.compare(0, 2, "On") != 0)
                continue;
            ++handlers;
            if (property.first == "OnMessage")
                EXPECT_NO_THROW(methods.MessageEvent(property.second)) << property.second;
            else
                EXPECT_NO_THROW(methods.NotifyEvent(property.second)) << property.second;
        }
    }
    EXPECT_EQ(handlers, 5);
}

}  // namespace
