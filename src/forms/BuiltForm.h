#pragma once

#include "forms/Components.h"

// The built form as the framework hands it to the form class: its window and
// the components created from the form resource, found by name.
class BuiltForm {
public:
    virtual ~BuiltForm() = default;
    virtual TComponent& Component(const char* name) = 0;
    virtual void SetTop(int top) = 0;
    virtual void SetLeft(int left) = 0;
    virtual void Close() = 0;
};
