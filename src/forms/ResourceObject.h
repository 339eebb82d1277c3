#pragma once
// The form resource: a text description of a form and its components, one
// object after another, each with its properties:
//
//     object Memo1: TMemo
//         Left = 4
//         Caption = "text bytes"
//
// Blank lines and lines starting with # are ignored. Texts are code page 932
// bytes between double quotes (no double-byte character contains one).

#include "platform/DesktopTypes.h"

#include <utility>
#include <vector>

// One object of a form resource: its name, its class and its properties.
struct ResourceObject {
    AnsiString name;
    AnsiString className;
    std::vector<std::pair<AnsiString, AnsiString>> properties;  // as written, in order

    // Each throws Exception(FrameworkTexts::ErrorFormResource) for a value of the wrong
    // form, and Integer for a number beyond an int.
    int Integer(const AnsiString& property, int absent) const;
    bool Flag(const AnsiString& property, bool absent) const;
    AnsiString Text(const AnsiString& property) const;               // a quoted text, "" when absent
    AnsiString Identifier(const AnsiString& property) const;         // "" when absent
    std::vector<AnsiString> List(const AnsiString& property) const;  // comma-separated identifiers

private:
    const AnsiString* Find(const AnsiString& property) const;
};

// Throws Exception(FrameworkTexts::ErrorFormResource) when a line is neither an object
// nor a property of one.
std::vector<ResourceObject> ParseFormResource(const AnsiString& text);

// Throws Exception(FrameworkTexts::ErrorFormResource): the framework's one error for a
// form resource it cannot build a form from.
[[noreturn]] void ThrowFormResourceError();
