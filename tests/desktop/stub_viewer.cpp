// A stand-in for the external aircraft viewer: it notes the arguments it was started with in a file beside
// itself (its own path followed by ".args", one line per start, the arguments separated by "|") and runs
// until it is ended.
#include <unistd.h>

#include <fstream>
#include <string>

int main(int argc, char** argv) {
    {
        std::ofstream out(std::string(argv[0]) + ".args", std::ios::app);
        for (int argument = 1; argument < argc; ++argument)
            out << (argument > 1 ? "|" : "") << argv[argument];
        out << "\n";
    }
    for (;;)
        pause();
}
