// The watcher of scripts/startup-bench.sh: starts a program and reports, as another client of the X server sees
// it, when the program's first window was mapped, and when the program ended (at its first paint, under the start-up
// probe). Prints "MAP_US END_US", microseconds from the start; MAP_US is -1 when no window was mapped.
//   map_watcher PROGRAM [ARGUMENTS...]
#include <xcb/xcb.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <poll.h>

namespace {
long long microsecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_watcher PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "map_watcher: no X server\n");
        return 2;
    }
    // every window mapped as a child of the root window (a program's top-level windows) is told to us
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask));

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    long long mapped = -1;
    pollfd x {xcb_get_file_descriptor(connection), POLLIN, 0};
    int status = 0;
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && mapped < 0)
                mapped = microsecondsSince(start);
            free(event);
        }
        if (waitpid(child, &status, WNOHANG) == child)
            break;
        poll(&x, 1, 1);
    }
    const long long ended = microsecondsSince(start);
    // a map told just before the end
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && mapped < 0)
            mapped = ended;
        free(event);
    }
    xcb_disconnect(connection);
    std::printf("%lld %lld\n", mapped, ended);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
