#pragma once

#include <cstddef>
#include <memory>

namespace sortiva::core {

// A buffer of at least `size` bytes, their values unset, for a file read whole, shared by what views its
// bytes. glibc gives a freed block of 32 MB or more back to the system, so that the next such block would
// be new memory, each of its pages faulted in and cleared by the system again (smaller blocks it keeps and
// hands out again itself): a buffer of that size is made up to the next whole MB and, once freed, kept for
// the next one asked for, which takes it when it is large enough and no more than twice as large. One such
// buffer at most is kept, and a request it does not fit frees it.
std::shared_ptr<char[]> fileBuffer(std::size_t size);

}  // namespace sortiva::core
