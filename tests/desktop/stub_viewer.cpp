// A stand-in for the external aircraft viewer: it notes the arguments it was started with in a file beside
// itself (its own path followed by ".args", one line per start, the arguments separated by "|"), runs
// until it is ended, and notes an end by SIGTERM in another (its path followed by ".ends", one line each).
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>

namespace {
int endsFile = -1;

void noteEnd(int) {
    const char line[] = "ended\n";
    if (write(endsFile, line, sizeof line - 1) < 0) _exit(1);
    _exit(0);
}
}  // namespace

int main(int argc, char** argv) {
    // Ready to note its end before it tells of its start.
    endsFile = open((std::string(argv[0]) + ".ends").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    std::signal(SIGTERM, noteEnd);
    {
        std::ofstream out(std::string(argv[0]) + ".args", std::ios::app);
        for (int argument = 1; argument < argc; ++argument)
            out << (argument > 1 ? "|" : "") << argv[argument];
        out << "\n";
    }
    for (;;)
        pause();
}
