// Starts a program, waits until its first top-level window is mapped on the display, then
// ends it and prints the start-up time in milliseconds, the peak resident memory in KiB and the
// processor time it used until it was ended, in milliseconds: start-up, the first frames and
// whatever else it did while it settled (GTK's theme animates state changes of the widgets for
// a fifth of a second after they show). A busy machine disturbs that far less than the time.
// `--settle MS` waits that long after the mapping before ending it (default 300 ms, time
// enough for the first frame; a program under valgrind needs far more).
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv) {
    long settleMs = 300;
    if (argc > 2 && std::strcmp(argv[1], "--settle") == 0) {
        settleMs = std::atol(argv[2]);
        argc -= 2;
        argv += 2;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe [--settle MS] PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_probe: no display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    XEvent event;
    do
        XNextEvent(display, &event);
    while (event.type != MapNotify);
    auto mapped = std::chrono::steady_clock::now();

    // Let the first frame be drawn before the memory is taken.
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    double ms = std::chrono::duration<double, std::milli>(mapped - start).count();
    double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
                   (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    std::printf("%.2f %ld %.1f\n", ms, usage.ru_maxrss, cpuMs);
    XCloseDisplay(display);
    return 0;
}
