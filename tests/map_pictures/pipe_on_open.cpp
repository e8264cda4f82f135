// Preloaded into the picture program by the build's tests (LD_PRELOAD): the first time the program opens the
// path that SORTIVA_PIPE_ON_OPEN names, a named pipe takes the place of what is there just before, as another
// program could put one there between the picture program's look at the place and its opening of it.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

void pipeInPlace(const char* path) {
    static bool done = false;
    const char* place = std::getenv("SORTIVA_PIPE_ON_OPEN");
    if (done || !place || std::strcmp(path, place) != 0) return;
    done = true;
    unlink(path);
    mkfifo(path, 0600);
}

// The mode that goes with a file made by the opening.
mode_t modeOf(int flags, va_list arguments) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int)) : 0;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    pipeInPlace(path);
    static const auto next = reinterpret_cast<int (*)(const char*, int, ...)>(dlsym(RTLD_NEXT, "open"));
    return next(path, flags, mode);
}

// Qt's files open through open64, which on 64-bit systems is open under another name.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));

}  // extern "C"
