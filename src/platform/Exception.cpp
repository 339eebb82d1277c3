/*
 * Turns the exception being handled into an Exception by rethrowing it, so CurrentError must run
 * inside a catch block; elsewhere the bare throw terminates.
 */
#include "platform/Exception.h"

#include "platform/Texts.h"

#include <exception>
#include <new>

Exception CurrentError()
{
    try {
        throw;
    } catch (const Exception& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return Exception(Texts::ErrorOutOfMemory);
    } catch (const std::exception& error) {
        return Exception(AnsiString(Texts::ErrorUnexpected) + " (" + error.what() + ")");
    } catch (...) {
        return Exception(Texts::ErrorUnexpected);
    }
}
