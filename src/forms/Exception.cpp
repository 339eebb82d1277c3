/*
 * Rethrows the exception being handled so that local catch clauses can sort it by type.
 */
#include "forms/Exception.h"

#include "forms/FrameworkTexts.h"

#include <exception>
#include <new>

Exception CurrentError()
{
    try {
        // With no exception being handled, this calls std::terminate.
        throw;
    } catch (const Exception& error) {
        return error;
    } catch (const std::bad_alloc&) {
        // Must stand before std::exception, its base, which would catch it first.
        return Exception(FrameworkTexts::ErrorOutOfMemory);
    } catch (const std::exception& error) {
        return Exception(AnsiString(FrameworkTexts::ErrorUnexpected) + " (" + error.what() + ")");
    } catch (...) {
        return Exception(FrameworkTexts::ErrorUnexpected);
    }
}
