#include "forms/Exception.h"

#include "forms/FormsTexts.h"

#include <exception>
#include <new>

Exception CurrentError()
{
    try {
        throw;
    } catch (const Exception& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return Exception(FormsTexts::ErrorOutOfMemory);
    } catch (const std::exception& error) {
        return Exception(AnsiString(FormsTexts::ErrorUnexpected) + " (" + error.what() + ")");
    } catch (...) {
        return Exception(FormsTexts::ErrorUnexpected);
    }
}
