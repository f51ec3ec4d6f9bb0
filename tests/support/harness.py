"""What the tests of the real program share: their failure, children that end
with the test, a private X server, and a deadline."""
import ctypes
import os
import signal
import subprocess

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
