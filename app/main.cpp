// Kelmora: start-up and the event loop.
#include "forms/startup.h"

#include <cstdio>

using namespace kelmora;

int main(int argc, char** argv) {
    TApplication application;
    try {
        startUp(application, &argc, &argv);
    } catch (const LayoutError& error) {
        std::fprintf(stderr, "%s: %s\n", application.Title().c_str(), error.what());
        return 1;
    }
    application.Run();
    return 0;
}
