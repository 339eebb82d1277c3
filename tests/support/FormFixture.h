#pragma once
// The main form in its fake surroundings, as most native form tests need it.

#include "support/FakeComponents.h"
#include "support/FakeDesktop.h"
#include "ui/Unit1.h"

struct FormFixture {
    FakeDesktop desktop;
    FakeApplication application;
    FakeBuiltForm window;
    TFormVELTA form{window, application, desktop};
};
