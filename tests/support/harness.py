"""What the tests of the real program share: their failure, children that end
with the test, a private X server, waiting for the program, and a deadline."""
import ctypes
import os
import signal
import subprocess
import sys
import time

PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def die_with_parent():
    """For preexec_fn: the child ends with the test, even when it is killed outright."""
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def start_quietly(argv, **kwargs):
    """A child without output that ends with the test."""
    return subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            preexec_fn=die_with_parent, **kwargs)


def start_xvfb(start=start_quietly):
    """Starts Xvfb through `start`; the server picks a free display itself and
    reports it. Returns the process and the display (":N").

    Without -noreset the server resets whenever its last client leaves: a
    helper that sets a root-window property and disconnects (the
    accessibility bus launcher, a probing xdotool) would take the property
    with it and refuse the program that connects in that moment."""
    read_end, write_end = os.pipe()
    xvfb = start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                  "-noreset"], pass_fds=(write_end,))
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        check(chunk, "Xvfb did not start")
        number += chunk
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


def fail_after(seconds):
    """Turns a deadline or a signal to stop into a Failure, so the test cleans up."""
    def stop(signum, _frame):
        raise Failure(f"stopped by signal {signum}")

    for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGALRM):
        signal.signal(signum, stop)
    signal.alarm(seconds)


def wait_for(what, probe, timeout=10):
    """Polls `probe` until it returns something true; fails after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        check(time.monotonic() < deadline, f"timed out waiting for {what} (last seen: {value!r})")
        time.sleep(0.05)


def run_session(session, seconds, body, on_failure):
    """Runs `body` within `seconds` and closes `session` whatever happens;
    returns 0, or 1 with the failure told and `on_failure` called."""
    fail_after(seconds)
    try:
        body()
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        on_failure()
        return 1
    finally:
        signal.alarm(0)
        session.close()
    return 0
