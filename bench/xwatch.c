// SPDX-FileCopyrightText: 2026 Brisolt-Software
// SPDX-License-Identifier: GPL-3.0-or-later

/*
 * xwatch: start-up figures of any X11 program, seen from outside it.
 *
 * Launches a command (fork/exec, in its own process group, with DISPLAY set) and reports, in milliseconds
 * from just before exec:
 *   map_ms    the first top-level window is mapped (MapNotify through SubstructureNotify on the root window;
 *             override-redirect and tool windows count like any other, input-only windows do not);
 *   paint_ms  that window's area on the screen is no longer a single colour (GetImage of the area, polled
 *             after the map; the figure is the arrival of the first reply that shows more than one colour,
 *             paint_window_ms says how wide the window of uncertainty before it is).
 * After the paint it waits a settle time (default 2.5 s, counted from the paint), counts the top-level
 * windows mapped meanwhile, reads the peak resident memory (VmHWM) and the resident memory (VmRSS) of the
 * launched process from /proc, then ends the process group (SIGTERM, then SIGKILL) and exits.
 *
 * The area is judged on the screen, so the screen behind the window must be a single colour (Xvfb -br);
 * xwatch warns when it is not.
 *
 * Output, one "key value" a line on stdout: map_ms, paint_ms, paint_window_ms, window, windows_mapped,
 * last_map_ms, peak_rss_kib, rss_kib. Exit status 0 when the window was painted, 1 when not (timeout or the
 * program ended), 2 on a usage or set-up error.
 *
 * -v reports every map and every look at the window on stderr; -w first moves the pointer to the screen's
 * bottom-right corner (for a private display: no tooltip for whatever control the pointer would lie on).
 *
 * Needs only libxcb (Debian: libxcb1-dev). Build: gcc -O2 -o xwatch bench/xwatch.c -lxcb
 * Usage: xwatch [-v] [-w] [-d display] [-s settle-s] [-t timeout-s] [-p poll-ms] [--] command [argument...]
 */
#define _DEFAULT_SOURCE /* MAP_ANONYMOUS */
#define _POSIX_C_SOURCE 200809L

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

static volatile pid_t child_pid;

static double now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec * 1e3 + (double)ts.tv_nsec / 1e6;
}

static void sleep_ms(double ms)
{
    if (ms <= 0)
        return;
    struct timespec ts = {(time_t)(ms / 1e3), (long)((ms - (double)(time_t)(ms / 1e3) * 1e3) * 1e6)};
    nanosleep(&ts, NULL);
}

/* xwatch itself interrupted: take the launched program down with it. */
static void on_signal(int sig)
{
    if (child_pid > 0)
        kill(-child_pid, SIGKILL);
    signal(sig, SIG_DFL);
    raise(sig);
}

static void usage(void)
{
    fputs("usage: xwatch [-v] [-w] [-d display] [-s settle-s] [-t timeout-s] [-p poll-ms] [--] command [argument...]\n",
          stderr);
    exit(2);
}

/* Pixel layout of the root window's images. */
struct layout
{
    int bits_per_pixel;
    uint32_t mask; /* the colour bits of a 32-bit pixel */
};

static struct layout root_layout(const xcb_setup_t *setup, const xcb_screen_t *screen)
{
    struct layout l = {0, 0xffffffffu};
    for (xcb_format_iterator_t f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == screen->root_depth)
            l.bits_per_pixel = f.data->bits_per_pixel;
    }
    for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
        for (xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id == screen->root_visual)
                l.mask = v.data->red_mask | v.data->green_mask | v.data->blue_mask;
        }
    }
    return l;
}

/* 1 when every pixel of the image has the colour of the first one, 0 when not, -1 on failure. */
static int uniform(const uint8_t *data, int length, int width, int height, struct layout l)
{
    if (width <= 0 || height <= 0 || length <= 0)
        return -1;
    const int stride = length / height;
    const int bytes = l.bits_per_pixel / 8;
    if (bytes <= 0 || stride < width * bytes)
        return -1;
    if (bytes == 4) {
        uint32_t first;
        memcpy(&first, data, 4);
        first &= l.mask;
        for (int y = 0; y < height; ++y) {
            const uint8_t *row = data + (size_t)y * stride;
            for (int x = 0; x < width; ++x) {
                uint32_t pixel;
                memcpy(&pixel, row + (size_t)x * 4, 4);
                if ((pixel & l.mask) != first)
                    return 0;
            }
        }
        return 1;
    }
    for (int y = 0; y < height; ++y) {
        const uint8_t *row = data + (size_t)y * stride;
        for (int x = 0; x < width; ++x) {
            if (memcmp(row + (size_t)x * bytes, data, (size_t)bytes) != 0)
                return 0;
        }
    }
    return 1;
}

/* Uniformity of a screen rectangle: 1, 0, or -1 when it cannot be read. */
static int area_uniform(xcb_connection_t *c, xcb_window_t root, int x, int y, int w, int h, struct layout l)
{
    xcb_get_image_cookie_t cookie = xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, (int16_t)x, (int16_t)y,
                                                  (uint16_t)w, (uint16_t)h, 0xffffffffu);
    xcb_get_image_reply_t *reply = xcb_get_image_reply(c, cookie, NULL);
    if (!reply)
        return -1;
    const int result = uniform(xcb_get_image_data(reply), xcb_get_image_data_length(reply), w, h, l);
    free(reply);
    return result;
}

/* Reads "Key:   123 kB" from /proc/<pid>/status; -1 when absent. */
static long status_kib(pid_t pid, const char *key)
{
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    long value = -1;
    const size_t n = strlen(key);
    while (fgets(line, sizeof line, f)) {
        if (strncmp(line, key, n) == 0 && line[n] == ':') {
            value = strtol(line + n + 1, NULL, 10);
            break;
        }
    }
    fclose(f);
    return value;
}

/* The watched window: its outer rectangle on the root. */
struct watched
{
    xcb_window_t id;
    int x, y, width, height, border;
    int override_redirect;
};

/* Asks for the geometry and class of a freshly mapped top-level window; 0 when it is input-only or gone. */
static int describe(xcb_connection_t *c, xcb_window_t window, struct watched *w)
{
    xcb_get_window_attributes_cookie_t ac = xcb_get_window_attributes(c, window);
    xcb_get_geometry_cookie_t gc = xcb_get_geometry(c, window);
    xcb_get_window_attributes_reply_t *a = xcb_get_window_attributes_reply(c, ac, NULL);
    xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, gc, NULL);
    int ok = a && g && a->_class != XCB_WINDOW_CLASS_INPUT_ONLY;
    if (ok) {
        w->id = window;
        w->x = g->x;
        w->y = g->y;
        w->width = g->width;
        w->height = g->height;
        w->border = g->border_width;
        w->override_redirect = a->override_redirect;
    }
    free(a);
    free(g);
    return ok;
}

static void end_child(pid_t pid)
{
    int status;
    kill(-pid, SIGTERM);
    for (int i = 0; i < 200; ++i) { /* up to 2 s */
        if (waitpid(pid, &status, WNOHANG) == pid)
            goto reap_rest;
        sleep_ms(10);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, &status, 0);
reap_rest:
    kill(-pid, SIGKILL); /* anything the program started and left behind */
}

int main(int argc, char **argv)
{
    const char *display = getenv("DISPLAY");
    double settle_s = 2.5, timeout_s = 20, poll_ms = 1;
    int verbose = 0, warp = 0;
    int i = 1;
    for (; i < argc && argv[i][0] == '-'; ++i) {
        if (strcmp(argv[i], "--") == 0) {
            ++i;
            break;
        }
        if (strcmp(argv[i], "-v") == 0) {
            verbose = 1;
            continue;
        }
        if (strcmp(argv[i], "-w") == 0) {
            warp = 1;
            continue;
        }
        if (i + 1 >= argc)
            usage();
        if (strcmp(argv[i], "-d") == 0)
            display = argv[++i];
        else if (strcmp(argv[i], "-s") == 0)
            settle_s = atof(argv[++i]);
        else if (strcmp(argv[i], "-t") == 0)
            timeout_s = atof(argv[++i]);
        else if (strcmp(argv[i], "-p") == 0)
            poll_ms = atof(argv[++i]);
        else
            usage();
    }
    if (i >= argc || !display)
        usage();
    char **command = argv + i;

    int screen_number = 0;
    xcb_connection_t *c = xcb_connect(display, &screen_number);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "xwatch: cannot open display %s\n", display);
        return 2;
    }
    const xcb_setup_t *setup = xcb_get_setup(c);
    xcb_screen_iterator_t si = xcb_setup_roots_iterator(setup);
    for (int s = 0; s < screen_number && si.rem; ++s)
        xcb_screen_next(&si);
    xcb_screen_t *screen = si.data;
    const xcb_window_t root = screen->root;
    const struct layout layout = root_layout(setup, screen);
    if (layout.bits_per_pixel != 32 && layout.bits_per_pixel != 24 && layout.bits_per_pixel != 16 &&
        layout.bits_per_pixel != 8) {
        fprintf(stderr, "xwatch: unsupported pixel size %d\n", layout.bits_per_pixel);
        return 2;
    }
    if (area_uniform(c, root, 0, 0, screen->width_in_pixels, screen->height_in_pixels, layout) != 1)
        fputs("xwatch: warning: the screen is not a single colour before the launch (use Xvfb -br); "
              "paint_ms may come too early\n",
              stderr);

    if (warp) {
        /* The pointer out of the way, so that no program shows a tooltip for a control it happens to lie on. */
        xcb_warp_pointer(c, XCB_NONE, root, 0, 0, 0, 0, (int16_t)(screen->width_in_pixels - 1),
                         (int16_t)(screen->height_in_pixels - 1));
    }
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t *error =
        xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask));
    if (error) {
        fprintf(stderr, "xwatch: cannot watch the root window (X error %d)\n", error->error_code);
        return 2;
    }
    const int xfd = xcb_get_file_descriptor(c);
    fcntl(xfd, F_SETFD, FD_CLOEXEC);

    /* The child notes the time just before exec in shared memory; a close-on-exec pipe carries an exec
     * failure back. */
    double *launch = mmap(NULL, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    int exec_pipe[2];
    if (launch == MAP_FAILED || pipe(exec_pipe) != 0) {
        perror("xwatch");
        return 2;
    }
    fcntl(exec_pipe[1], F_SETFD, FD_CLOEXEC);
    setenv("DISPLAY", display, 1);
    signal(SIGINT, on_signal);
    signal(SIGTERM, on_signal);
    signal(SIGHUP, on_signal);

    const pid_t pid = fork();
    if (pid < 0) {
        perror("xwatch: fork");
        return 2;
    }
    if (pid == 0) {
        setpgid(0, 0);
        close(exec_pipe[0]);
        signal(SIGINT, SIG_DFL);
        signal(SIGTERM, SIG_DFL);
        signal(SIGHUP, SIG_DFL);
        *launch = now_ms();
        execvp(command[0], command);
        const int e = errno;
        if (write(exec_pipe[1], &e, sizeof e) < 0)
            _exit(127);
        _exit(127);
    }
    child_pid = pid;
    setpgid(pid, pid); /* also from here, so that the group exists whichever runs first */
    close(exec_pipe[1]);
    int exec_errno = 0;
    if (read(exec_pipe[0], &exec_errno, sizeof exec_errno) == (ssize_t)sizeof exec_errno) {
        fprintf(stderr, "xwatch: cannot run %s: %s\n", command[0], strerror(exec_errno));
        waitpid(pid, NULL, 0);
        return 2;
    }
    close(exec_pipe[0]);
    const double t0 = *launch;

    struct watched w = {0};
    double map_ms = -1, paint_ms = -1, paint_window_ms = -1, last_map_ms = -1, settle_until = -1;
    double previous_look = -1;
    int windows_mapped = 0, exited = 0, child_status = 0;
    const double deadline = t0 + timeout_s * 1e3;

    for (;;) {
        xcb_generic_event_t *event;
        while ((event = xcb_poll_for_event(c))) {
            const double t = now_ms() - t0;
            switch (event->response_type & 0x7f) {
            case XCB_MAP_NOTIFY: {
                const xcb_map_notify_event_t *e = (const xcb_map_notify_event_t *)event;
                struct watched candidate = {0};
                if (e->event == root && describe(c, e->window, &candidate)) {
                    if (verbose)
                        fprintf(stderr, "xwatch: %.1f ms: mapped 0x%x %dx%d+%d+%d override_redirect %d\n", t,
                                candidate.id, candidate.width, candidate.height, candidate.x, candidate.y,
                                candidate.override_redirect);
                    ++windows_mapped;
                    last_map_ms = t;
                    if (map_ms < 0)
                        map_ms = t;
                    if (paint_ms < 0 && w.id == 0) {
                        w = candidate;
                        previous_look = t;
                    }
                }
                break;
            }
            case XCB_CONFIGURE_NOTIFY: {
                const xcb_configure_notify_event_t *e = (const xcb_configure_notify_event_t *)event;
                if (e->window == w.id) {
                    w.x = e->x;
                    w.y = e->y;
                    w.width = e->width;
                    w.height = e->height;
                    w.border = e->border_width;
                }
                break;
            }
            case XCB_UNMAP_NOTIFY:
            case XCB_DESTROY_NOTIFY: {
                /* Gone before it was painted: the next window to be mapped is watched instead. */
                const xcb_unmap_notify_event_t *e = (const xcb_unmap_notify_event_t *)event;
                if (e->window == w.id && paint_ms < 0)
                    w.id = 0;
                break;
            }
            default:
                break;
            }
            free(event);
        }
        if (xcb_connection_has_error(c)) {
            fputs("xwatch: lost the display\n", stderr);
            break;
        }
        if (waitpid(pid, &child_status, WNOHANG) == pid) {
            exited = 1;
            break;
        }
        const double now = now_ms();
        if (settle_until >= 0 ? now >= settle_until : now >= deadline)
            break;

        if (paint_ms < 0 && w.id != 0) {
            /* The window's area on the screen, clipped to the screen. */
            int x0 = w.x + w.border, y0 = w.y + w.border;
            int x1 = x0 + w.width, y1 = y0 + w.height;
            if (x0 < 0)
                x0 = 0;
            if (y0 < 0)
                y0 = 0;
            if (x1 > screen->width_in_pixels)
                x1 = screen->width_in_pixels;
            if (y1 > screen->height_in_pixels)
                y1 = screen->height_in_pixels;
            const double asked = now_ms();
            const int u = (x1 > x0 && y1 > y0) ? area_uniform(c, root, x0, y0, x1 - x0, y1 - y0, layout) : -1;
            if (verbose)
                fprintf(stderr, "xwatch: %.1f ms: looked (%.1f ms): %s\n", asked - t0, now_ms() - asked,
                        u == 0   ? "painted"
                        : u == 1 ? "one colour"
                                 : "unreadable");
            if (u == 0) {
                paint_ms = now_ms() - t0;
                paint_window_ms = paint_ms - previous_look;
                settle_until = now_ms() + settle_s * 1e3;
            } else {
                previous_look = asked - t0;
                sleep_ms(poll_ms);
            }
        } else {
            struct pollfd p = {xfd, POLLIN, 0};
            poll(&p, 1, 5);
        }
    }

    long peak_kib = -1, rss_kib = -1;
    if (!exited) {
        peak_kib = status_kib(pid, "VmHWM");
        rss_kib = status_kib(pid, "VmRSS");
    }
    printf("map_ms %.1f\npaint_ms %.1f\npaint_window_ms %.1f\n", map_ms, paint_ms, paint_window_ms);
    if (map_ms >= 0)
        printf("window 0x%x %dx%d+%d+%d override_redirect %d\n", w.id, w.width, w.height, w.x, w.y,
               w.override_redirect);
    printf("windows_mapped %d\nlast_map_ms %.1f\npeak_rss_kib %ld\nrss_kib %ld\n", windows_mapped, last_map_ms,
           peak_kib, rss_kib);
    fflush(stdout);
    if (exited) {
        fprintf(stderr, "xwatch: %s ended early (%s %d)\n", command[0], WIFEXITED(child_status) ? "status" : "signal",
                WIFEXITED(child_status) ? WEXITSTATUS(child_status) : WTERMSIG(child_status));
        kill(-pid, SIGKILL);
    } else {
        if (paint_ms < 0)
            fprintf(stderr, "xwatch: %s: no painted window within %.1f s\n", command[0], timeout_s);
        end_child(pid);
    }
    child_pid = 0;
    xcb_disconnect(c);
    return paint_ms >= 0 ? 0 : 1;
}
