// Measures how long a program takes from its start until its first top-level
// window is mapped on the X server, and its resident memory once shown.
//
//   startmeter [--runs N] [--settle-ms M] -- program [args...]
//
// Prints one line per run and a summary with the median. Needs DISPLAY.
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Gives -1 when the process is gone or its status has no VmRSS line, as for one that has exited
// but is not yet reaped.
long ResidentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

struct Run {
    double milliseconds = -1;
    long residentKb = -1;
};

Run MeasureOnce(Display* display, char** argv, int settleMs)
{
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    // The round trip also makes sure the server has the event selection before the child starts,
    // so an early window is not missed.
    XSync(display, True);  // drop events of earlier runs

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        // _exit skips the parent's exit handlers and its copied stdio buffers, which could
        // otherwise print earlier run lines twice. The parent does not notice a failed exec and
        // waits out the deadline.
        _exit(127);
    }
    Run run;
    const auto deadline = start + std::chrono::seconds(20);
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            // Override-redirect windows, such as menus and tooltips, bypass the window manager and
            // do not count as the program's window.
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                run.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                break;
            }
        }
        // The break above leaves only the event loop; this one ends the polling.
        if (run.milliseconds >= 0) break;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // The time is already taken, so settling affects only the memory figure.
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    run.residentKb = ResidentKilobytes(pid);
    kill(pid, SIGKILL);
    // Reaping waits until the program is really gone, so runs do not overlap.
    waitpid(pid, nullptr, 0);
    XSelectInput(display, root, NoEventMask);
    return run;
}

// Takes a copy because it sorts, and needs at least one value. For 10, 12, 14, 30 it gives (12 +
// 14) / 2 = 13.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = 15;
    int settleMs = 500;
    int i = 1;
    // The first argument that is no known option starts the program, so "--" may be left out. Text
    // that is no number becomes 0, which is refused below for the runs.
    for (; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--settle-ms") && i + 1 < argc)
            settleMs = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--")) {
            ++i;
            break;
        } else
            break;
    }
    if (i >= argc || runs < 1) {
        std::fprintf(stderr, "usage: startmeter [--runs N] [--settle-ms M] -- program [args...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startmeter: cannot open display\n");
        return 1;
    }
    std::vector<double> times, memory;
    for (int r = 0; r < runs; ++r) {
        const Run run = MeasureOnce(display, argv + i, settleMs);
        // One run without a window ends the whole measurement, so the median never rests on fewer
        // runs than asked for.
        if (run.milliseconds < 0) {
            std::fprintf(stderr, "startmeter: run %d: no window was mapped\n", r + 1);
            return 1;
        }
        std::printf("run %2d: mapped after %7.1f ms, resident %6.1f MB\n", r + 1, run.milliseconds,
                    run.residentKb / 1024.0);
        times.push_back(run.milliseconds);
        memory.push_back(run.residentKb / 1024.0);
    }
    std::printf("median: mapped after %.1f ms, resident %.1f MB (%d runs)\n", Median(times), Median(memory),
                runs);
    XCloseDisplay(display);
    return 0;
}
