#pragma once
// The application object as the start-up code sees it: the application with
// the operations that start the program, and CreateForm, which builds a form
// of a form class from its resource. The Win32 application object derives
// from it; the start-up tests use a fake.

#include "forms/Application.h"
#include "forms/BuiltForm.h"
#include "forms/Components.h"
#include "forms/MethodTable.h"
#include "platform/DesktopServices.h"

#include <functional>
#include <memory>
#include <new>

// The application object with the operations that start the program.
class ApplicationRunner : public TApplication {
public:
    virtual void Initialize() = 0;
    virtual void SetTitle(const AnsiString& title) = 0;
    // Shows the main form as the process was started and runs the message
    // loop until the main form closes.
    virtual void Run() = 0;

    // Creates a form of the given class from its form resource. The reference
    // holds the new object before its constructor runs and is reset to null
    // when the construction fails. The first form created is the main form.
    template <class Form>
    void CreateForm(Form*& reference);

protected:
    // Builds the form's window and components from the resource of the form
    // class, with the handlers it names bound through methods.
    virtual std::unique_ptr<BuiltForm> BuildForm(const char* className, const TMethodTable& methods) = 0;
    // Takes over a constructed form; destroy frees the form object.
    virtual void AdoptForm(std::unique_ptr<BuiltForm> window, std::function<void()> destroy) = 0;
    virtual DesktopServices& Desktop() = 0;
};

template <class Form>
void ApplicationRunner::CreateForm(Form*& reference)
{
    void* memory = ::operator new(sizeof(Form));
    reference = static_cast<Form*>(memory);
    try {
        std::unique_ptr<BuiltForm> window = BuildForm(Form::ClassName, TBoundMethods<Form>(reference));
        Form* form = new (memory) Form(*window, *this, Desktop());
        AdoptForm(std::move(window), [form] { delete form; });
    } catch (...) {
        reference = nullptr;
        ::operator delete(memory);
        throw;
    }
}
