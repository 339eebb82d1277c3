#pragma once
// A test program linked with FailingAllocation.cpp allocates through an
// operator new of its own, which can be told to fail: the way to show what
// the program does when memory runs out at one particular step.

// The next allocation of the program, on any thread, throws std::bad_alloc;
// the ones after it succeed again.
void FailNextAllocation();
