"""End-to-end tests of the built Kelmora program, driven as a person would.

Run them with tests/e2e/run.sh (CTest's test "e2e" does): it starts a private X server
(Xvfb, 1280x1024x24) with the openbox window manager and a private D-Bus session with the
accessibility bus, then runs pytest here with KELMORA_BIN naming the program.

Fixtures
    kelmora         a freshly started program whose main window is shown and active (its
                    first activation has run); ended after the test if still running.
                    Its working folder is the test's own empty tmp_path.
    start_kelmora   start_kelmora(cwd=None, wait=True, binary=None, env=None) starts an
                    instance, e.g. in a folder holding yeast profile files, from a copy of the
                    program under another name or with environment variables added; every
                    instance is ended after the test.

The handle (kelmora_driver.Kelmora)
    process         .wait_exit(timeout) -> exit status; .running(); .output() (stdout+stderr)
    windows         .window(id) / .wait_window(id) / .wait_window_gone(id): shown top-level
                    windows by accessible id ("HauptForm", "AboutBox", "ErrorReport",
                    "OpenDialogHefe"); .x_windows(title): the mapped X windows with that title;
                    .close_window(title, how="alt+F4" | "close-box") through the window manager
    widgets         .find(id, window=None) -> accessible (by declared name; the main window
                    first); .text(id); .set_text(id, text) (accessibility, no keys);
                    .type_into(id, text) (click, ctrl+a, real typing); .showing(id);
                    .extents(id) -> (x, y, w, h) on the screen; .click(id) (real mouse click at
                    the centre); .focus(id); .is_focused(id); .focused(window) -> ids
    notebook        .selected_tab() -> tab text; .select_tab(text) clicks a tab
    error report    .error_report() -> ErrorReport with .title, .message, .buttons(),
                    .click("OK" | "Cancel"), .press("Return" | "Escape"), .wait_closed();
                    .no_error_report()

Module helpers (from kelmora_driver import ...)
    wait_for(condition, timeout, message)  poll until true; never sleep to synchronise
    press(*keys)                           real key presses on the focused window (xdotool)
    click_at(x, y)                         real mouse click at screen coordinates
    active_window() / activate(x_window)   the window manager's active X window
    screenshot(path=None) -> Screenshot    .pixel(x, y), .region(x, y, w, h), .colours(...),
                                           .find_picture(png, x, y, w, h): where a picture
                                           file appears pixel for pixel
    TIMEOUT                                the default timeout of every wait

A failing test leaves a screenshot of the screen and the program's output in its tmp_path
(the path is printed in the failure report).
"""

import os

import pytest

from kelmora_driver import Kelmora, screenshot

BINARY = os.environ.get("KELMORA_BIN")


def pytest_configure(config):
    if not BINARY or not os.access(BINARY, os.X_OK):
        raise pytest.UsageError("set KELMORA_BIN to the built kelmora program (see run.sh)")
    if not os.environ.get("DISPLAY") or not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        raise pytest.UsageError("no display or session bus: run the tests through run.sh")


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    outcome = yield
    report = outcome.get_result()
    if report.when == "call" and report.failed:
        item.kelmora_failed = True


@pytest.fixture
def start_kelmora(request, tmp_path):
    started = []

    def start(cwd=None, wait=True, binary=None, env=None):
        log = tmp_path / f"kelmora-{len(started) + 1}.log"
        program = Kelmora(binary or BINARY, str(cwd or tmp_path), str(log), env=env)
        started.append(program)
        if wait:
            program.wait_started()
        return program

    yield start

    if getattr(request.node, "kelmora_failed", False):
        shot = tmp_path / "failure.png"
        try:
            screenshot(str(shot))
            print(f"\nscreenshot: {shot}")
        except Exception as error:  # noqa: BLE001 - the report matters more
            print(f"\nno screenshot: {error}")
        for program in started:
            print(f"program output ({program.log_path}):\n{program.output()}")
    for program in started:
        program.stop()


@pytest.fixture
def kelmora(start_kelmora):
    return start_kelmora()
