#pragma once

// Counts the allocations that the calling thread makes while it lives, to show that a path allocates nothing. A test
// program that uses it allocates through malloc.
class AllocationCount {
public:
    AllocationCount();

    long Count() const;

private:
    long before;
};
