"""Drives the built Kelmora program as a person would.

Widgets are found and read through the accessibility bus by their declared names (the
program gives every widget its name as accessible id); the mouse and the keyboard are real
X input sent with xdotool; pictures and colours come from screenshots of the whole screen
taken with ImageMagick. Every wait polls a condition until it holds or a timeout passes.
"""

import os
import re
import subprocess
import tempfile
import time

import pyatspi

# Generous: the machine may be busy building while the tests run; a run under valgrind sets
# a longer one.
TIMEOUT = float(os.environ.get("KELMORA_E2E_TIMEOUT", "20"))


def _project_version():
    """The version as the build writes it once: the project's version in CMakeLists.txt."""
    top = os.path.join(os.path.dirname(__file__), "..", "..", "CMakeLists.txt")
    with open(top, encoding="utf-8") as cmake:
        return re.search(r"project\(kelmora VERSION ([0-9.]+)", cmake.read()).group(1)


# The About window's version text, which the status bar shows.
VERSION = f"Version {_project_version()} Linux"
POLL = 0.05

MAIN_WINDOW = "HauptForm"
ABOUT_WINDOW = "AboutBox"
ERROR_REPORT = "ErrorReport"
OPEN_DIALOG = "OpenDialogHefe"


def _result_fields():
    """The result fields as the calculation lists them: kErgebnisfelder in core/seitenfelder.h,
    the one list of them."""
    header = os.path.join(os.path.dirname(__file__), "..", "..", "core", "seitenfelder.h")
    with open(header, encoding="utf-8") as source:
        listed = re.search(r"kErgebnisfelder = \{(.*?)\};", source.read(), re.S).group(1)
    return re.findall(r'"(\w+)"', listed)


# The eighteen result fields of the first page in the order the calculation writes them,
# minimum column before maximum column.
RESULT_FIELDS = _result_fields()

CONVERT = "/usr/bin/convert" if os.path.exists("/usr/bin/convert") else "convert"


class WaitTimeout(AssertionError):
    """A condition did not come true in time."""


def wait_for(condition, timeout=TIMEOUT, message=None):
    """Polls condition() until it returns something true and returns that.

    Errors raised by the condition (a widget not there yet, a bus call on a window that is
    going away) count as "not yet"; the last one is named when the time is up.
    """
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = condition()
            if value:
                return value
        except Exception as error:  # noqa: BLE001 - any failure means "not yet"
            last_error = error
        if time.monotonic() >= deadline:
            what = message or getattr(condition, "__name__", "condition")
            detail = f" (last error: {last_error!r})" if last_error else ""
            raise WaitTimeout(f"timed out after {timeout:g} s waiting for {what}{detail}")
        time.sleep(POLL)


def run(*command, timeout=30):
    """Runs a helper program and returns its standard output; fails loudly."""
    done = subprocess.run(command, capture_output=True, text=True, timeout=timeout)
    if done.returncode != 0:
        raise RuntimeError(f"{command[0]} failed ({done.returncode}): {done.stderr.strip()}")
    return done.stdout


def xdotool(*arguments):
    return run("xdotool", *arguments)


def press(*keys):
    """Presses keys (xdotool names: "Tab", "Return", "Escape", "ctrl+a", "alt+F4") on the
    window that has the keyboard focus."""
    xdotool("key", "--delay", "40", *keys)


def pointer():
    """Where the mouse pointer is: (x, y)."""
    out = xdotool("getmouselocation", "--shell")
    values = dict(line.split("=", 1) for line in out.split())
    return int(values["X"]), int(values["Y"])


def click_at(x, y, button=1):
    """Moves the mouse to (x, y) and clicks there."""
    x, y = int(x), int(y)
    # (mousemove --sync waits for a motion that never comes when the pointer is already there)
    xdotool("mousemove", str(x), str(y))
    wait_for(lambda: pointer() == (x, y), message=f"the pointer to reach {x},{y}")
    xdotool("click", str(button))


def active_window():
    """The X window that the window manager has made active, or None."""
    found = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True,
                           timeout=30)
    return int(found.stdout) if found.returncode == 0 and found.stdout.strip() else None


def activate(window):
    """Makes an X window the active one through the window manager.

    An active window is left alone: asking openbox to activate it again makes it refocus,
    and a key pressed meanwhile finds no window to act on."""
    if active_window() != window:
        xdotool("windowactivate", "--sync", str(window))
    wait_for(lambda: active_window() == window, message=f"X window {window} to be active")


def _ere(text):
    """Escapes text for the extended regular expressions of xdotool search."""
    return re.sub(r"([.^$*+?()\[\]{}|\\])", r"\\\1", text)


def has_state(accessible, state):
    return accessible.getState().contains(state)


def extents(accessible):
    """(x, y, width, height) of a widget on the screen."""
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def accessible_text(accessible):
    """The text a widget shows: its Text interface where it has one, else its name."""
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return accessible.name
    return text.getText(0, -1)


def _walk(accessible):
    yield accessible
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield from _walk(child)


def _rgb_rows(path, crop=None):
    """The pixels of a picture file (or a rectangle of it) as rows of RGB bytes."""
    command = [CONVERT, path]
    if crop:
        x, y, width, height = crop
        command += ["-crop", f"{width}x{height}+{x}+{y}", "+repage"]
    command += ["-depth", "8", "rgb:-"]
    raw = subprocess.run(command, capture_output=True, check=True, timeout=30).stdout
    if crop is None:
        width, height = (int(v) for v in run("identify", "-format", "%w %h", path).split())
    if len(raw) != width * height * 3:
        raise ValueError(f"{path}: expected {width}x{height} pixels")
    return [raw[row * width * 3:(row + 1) * width * 3] for row in range(height)]


def _pixels(row):
    return [tuple(row[i:i + 3]) for i in range(0, len(row), 3)]


class Screenshot:
    """One picture of the whole screen; reads pixels in screen coordinates."""

    def __init__(self, path):
        self.path = path

    def region(self, x, y, width, height):
        """Rows of (r, g, b) tuples of the given rectangle."""
        return [_pixels(row) for row in _rgb_rows(self.path, (x, y, width, height))]

    def find_picture(self, picture_path, x, y, width, height):
        """Where a picture file appears pixel for pixel inside the rectangle: its top left
        corner in screen coordinates, or None."""
        picture = _rgb_rows(picture_path)
        screen = _rgb_rows(self.path, (x, y, width, height))
        rows = len(picture)
        for top in range(len(screen) - rows + 1):
            start = screen[top].find(picture[0])
            while start != -1:
                if start % 3 == 0 and all(
                        screen[top + r][start:start + len(picture[r])] == picture[r]
                        for r in range(1, rows)):
                    return x + start // 3, y + top
                start = screen[top].find(picture[0], start + 1)
        return None

    def pixel(self, x, y):
        """(r, g, b) of one pixel, read with ImageMagick's txt: format."""
        out = run(CONVERT, self.path, "-crop", f"1x1+{x}+{y}", "+repage", "-depth", "8",
                  "txt:-")
        match = re.search(r"\((\d+),(\d+),(\d+)", out.splitlines()[-1])
        return tuple(int(value) for value in match.groups())

    def colours(self, x, y, width, height):
        """Every colour in the rectangle with its pixel count."""
        counts = {}
        for row in self.region(x, y, width, height):
            for colour in row:
                counts[colour] = counts.get(colour, 0) + 1
        return counts


# Screenshots taken without a path live until the test run ends.
_SHOTS = tempfile.TemporaryDirectory(prefix="kelmora-shots-")
_shot_count = 0


def screenshot(path=None):
    """Takes a screenshot of the whole screen with ImageMagick's import."""
    global _shot_count
    if path is None:
        _shot_count += 1
        path = os.path.join(_SHOTS.name, f"{_shot_count}.png")
    run("import", "-window", "root", path)
    return Screenshot(path)


class ErrorReport:
    """The program's default error report, an open modal dialog."""

    def __init__(self, program, accessible):
        self.program = program
        self.accessible = accessible

    @property
    def title(self):
        """The title in the report's title bar (the accessible name is the toolkit's
        "Error")."""
        wait_for(self.is_focused_window, message="the error report to have the focus")
        # The toolkit may call the report active a moment before the window manager has
        # moved the focus away from the main window.
        # xdotool matches names regardless of case: "Kelmora" finds the report "kelmora" too.
        title = self.program.window(MAIN_WINDOW).name
        main = {window for window in self.program.x_windows(title)
                if xdotool("getwindowname", str(window)).strip() == title}

        def report_window():
            window = active_window()
            return window if window is not None and window not in main else None

        window = wait_for(report_window, message="the error report to be the active X window")
        return xdotool("getwindowname", str(window)).strip()

    def extents(self):
        return extents(self.accessible)

    @property
    def message(self):
        """The error message: the dialog's one label that is not a button caption."""
        labels = [a for a in _walk(self.accessible) if a.getRole() == pyatspi.ROLE_LABEL
                  and a.parent.getRole() != pyatspi.ROLE_PUSH_BUTTON and a.name]
        if len(labels) != 1:
            raise AssertionError(f"expected one message label, found {[a.name for a in labels]}")
        return labels[0].name

    def buttons(self):
        """The captions of the dialog's buttons, in their order."""
        return [a.name for a in _walk(self.accessible) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]

    def button(self, caption):
        for accessible in _walk(self.accessible):
            if accessible.getRole() == pyatspi.ROLE_PUSH_BUTTON and accessible.name == caption:
                return accessible
        raise LookupError(f"the error report has no button {caption!r}: {self.buttons()}")

    def is_focused_window(self):
        return has_state(self.accessible, pyatspi.STATE_ACTIVE)

    def click(self, caption):
        """Clicks a button ("OK" or "Cancel") with the mouse."""
        x, y, w, h = extents(wait_for(lambda: self._showing_button(caption),
                                      message=f"button {caption!r} of the error report"))
        click_at(x + w // 2, y + h // 2)

    def _showing_button(self, caption):
        button = self.button(caption)
        return button if has_state(button, pyatspi.STATE_SHOWING) else None

    def press(self, key):
        """Presses a key ("Return", "Escape", "alt+o") once the report has the focus."""
        wait_for(self.is_focused_window, message="the error report to have the focus")
        press(key)

    def wait_closed(self, timeout=TIMEOUT):
        self.program.wait_window_gone(ERROR_REPORT, timeout)


class Kelmora:
    """One running instance of the program: start, drive, read and end it."""

    def __init__(self, binary, cwd, log_path, args=(), env=None):
        self.binary = binary
        self.log_path = log_path
        self._log = open(log_path, "wb")
        self.process = subprocess.Popen([binary, *args], cwd=cwd, stdout=self._log,
                                        stderr=subprocess.STDOUT,
                                        env=None if env is None else {**os.environ, **env})
        self.pid = self.process.pid
        self._index = {}  # window id -> (window accessible, {widget id: accessible})

    # --- the process -------------------------------------------------------------------

    def running(self):
        return self.process.poll() is None

    def wait_exit(self, timeout=TIMEOUT):
        """Waits for the program to end and returns its exit status."""
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise WaitTimeout(f"the program did not end within {timeout:g} s") from None

    def stop(self):
        """Ends the program if it still runs (test teardown)."""
        if self.running():
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self._log.close()

    def output(self):
        with open(self.log_path, "rb") as log:
            return log.read().decode(errors="replace")

    def wait_started(self, timeout=TIMEOUT):
        """Waits until the main window is shown and active (its first activation done)."""
        main = self.wait_window(MAIN_WINDOW, timeout)
        wait_for(lambda: self.running() and has_state(main, pyatspi.STATE_ACTIVE), timeout,
                 "the main window to become active")
        return self

    # --- the accessibility tree --------------------------------------------------------

    def application(self):
        """The program's node on the accessibility bus."""
        if not self.running():
            raise AssertionError(f"the program has ended with status {self.process.returncode}")
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            try:
                if app is not None and app.get_process_id() == self.pid:
                    return app
            except Exception:  # noqa: BLE001 - another program just went away
                continue
        raise LookupError("the program is not on the accessibility bus (yet)")

    def windows(self):
        """The program's shown top-level windows by accessible id (fresh each call)."""
        app = self.application()
        found = {}
        for index in range(app.childCount):
            window = app.getChildAtIndex(index)
            if window is not None and has_state(window, pyatspi.STATE_SHOWING):
                found[window.get_accessible_id()] = window
        return found

    def window(self, window_id):
        """The shown window with this accessible id, or None."""
        return self.windows().get(window_id)

    def wait_window(self, window_id, timeout=TIMEOUT):
        return wait_for(lambda: self.window(window_id), timeout, f"window {window_id} to show")

    def wait_window_gone(self, window_id, timeout=TIMEOUT):
        wait_for(lambda: not self.running() or self.window(window_id) is None, timeout,
                 f"window {window_id} to go")

    def _widgets(self, window_id):
        window = self.window(window_id)
        if window is None:
            raise LookupError(f"window {window_id} is not shown")
        cached = self._index.get(window_id)
        if cached is None or cached[0] != window:
            widgets = {}
            for accessible in _walk(window):
                name = accessible.get_accessible_id()
                if name and name not in widgets:
                    widgets[name] = accessible
            cached = (window, widgets)
            self._index[window_id] = cached
        return cached[1]

    def forget_widgets(self):
        """Looks the widgets up anew: a window can rearrange its parts while it is shown."""
        self._index.clear()

    def find(self, widget_id, window=None):
        """The widget with this declared name.

        Without window, the main window is searched first, then the other shown windows;
        names that occur in both windows ("Image1", "Label1") need window="AboutBox" to
        reach the About window's widget.
        """
        order = [window] if window else [MAIN_WINDOW] + [
            w for w in self.windows() if w != MAIN_WINDOW]
        for window_id in order:
            try:
                widgets = self._widgets(window_id)
            except LookupError:
                if window:
                    raise
                continue
            accessible = widgets.get(widget_id)
            if accessible is not None:
                return accessible
        raise LookupError(f"no widget {widget_id!r} in {order}")

    def text(self, widget_id, window=None):
        """The text a widget shows (a field's text, a label's caption)."""
        return accessible_text(self.find(widget_id, window))

    def set_text(self, widget_id, text, window=None):
        """Replaces a field's text through the accessibility interface (no key presses)."""
        editable = self.find(widget_id, window).queryEditableText()
        if not editable.setTextContents(text):
            raise AssertionError(f"{widget_id} refused the text {text!r}")
        wait_for(lambda: self.text(widget_id, window) == text, message=f"{widget_id} = {text!r}")

    def type_into(self, widget_id, text, window=None):
        """Types into a field as a person does: click it, select all, type over it."""
        self.click(widget_id, window)
        wait_for(lambda: self.is_focused(widget_id, window), message=f"{widget_id} to get focus")
        press("ctrl+a")
        if text:
            xdotool("type", "--delay", "30", "--", text)
        else:
            press("BackSpace")
        wait_for(lambda: self.text(widget_id, window) == text,
                 message=f"{widget_id} to read {text!r}")

    def showing(self, widget_id, window=None):
        """Whether the toolkit shows the widget (mapped, on the selected page)."""
        return has_state(self.find(widget_id, window), pyatspi.STATE_SHOWING)

    def extents(self, widget_id, window=None):
        return extents(self.find(widget_id, window))

    def is_focused(self, widget_id, window=None):
        return has_state(self.find(widget_id, window), pyatspi.STATE_FOCUSED)

    def focused(self, window=MAIN_WINDOW):
        """The ids of the window's widgets that have the keyboard focus."""
        return [name for name, accessible in self._widgets(window).items()
                if has_state(accessible, pyatspi.STATE_FOCUSED)]

    def focus(self, widget_id, window=None):
        """Gives a widget the keyboard focus without clicking it (a start point for Tab)."""
        self.find(widget_id, window).queryComponent().grabFocus()
        wait_for(lambda: self.is_focused(widget_id, window), message=f"{widget_id} focused")

    # --- the mouse ---------------------------------------------------------------------

    def click(self, widget_id, window=None):
        """Clicks the centre of a shown widget with the mouse."""
        accessible = wait_for(
            lambda: (lambda a: a if has_state(a, pyatspi.STATE_SHOWING) else None)(
                self.find(widget_id, window)),
            message=f"{widget_id} to show")
        x, y, w, h = extents(accessible)
        click_at(x + w // 2, y + h // 2)

    def tabs(self):
        """The notebook's page tabs, in order."""
        notebook = self.find("Notebook1")
        return [notebook.getChildAtIndex(i) for i in range(notebook.childCount)]

    def selected_tab(self):
        """The text of the selected notebook tab."""
        selected = [tab.name for tab in self.tabs() if has_state(tab, pyatspi.STATE_SELECTED)]
        if len(selected) != 1:
            raise AssertionError(f"expected one selected tab, found {selected}")
        return selected[0]

    def select_tab(self, caption):
        """Clicks a notebook tab by its text and waits until its page shows."""
        tab = next((t for t in self.tabs() if t.name == caption), None)
        if tab is None:
            raise LookupError(f"no tab {caption!r} in {[t.name for t in self.tabs()]}")
        x, y, w, h = extents(tab)
        click_at(x + w // 2, y + h // 2)
        wait_for(lambda: self.selected_tab() == caption, message=f"tab {caption!r} selected")
        page = tab.getChildAtIndex(0)
        wait_for(lambda: has_state(page, pyatspi.STATE_SHOWING), message=f"{caption!r} shown")

    # --- X windows and the window manager ----------------------------------------------

    def x_windows(self, title):
        """The ids of this program's mapped X windows with exactly this title."""
        found = subprocess.run(
            ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.pid),
             "--name", f"^{_ere(title)}$"], capture_output=True, text=True, timeout=30)
        return [int(line) for line in found.stdout.split()]

    def wait_x_window(self, title, timeout=TIMEOUT):
        return wait_for(lambda: self.x_windows(title), timeout, f"X window {title!r}")[0]

    def close_window(self, title, how="alt+F4"):
        """Closes a window through the window manager.

        how="alt+F4": activates the window and presses Alt+F4 (openbox's Close);
        how="close-box": clicks the close button at the right end of the title bar.
        """
        window = self.wait_x_window(title)
        if how == "alt+F4":
            activate(window)
            press("alt+F4")
        elif how == "close-box":
            x, y = self.close_box(window)
            click_at(x, y)
        else:
            raise ValueError(how)

    @staticmethod
    def close_box(window):
        """Where the close button of openbox's title bar is on the screen (default theme:
        the rightmost button, its centre 11 pixels left of the frame's right edge)."""
        info = run("xwininfo", "-id", str(window))
        left = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", info).group(1))
        top = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", info).group(1))
        width = int(re.search(r"Width:\s+(\d+)", info).group(1))
        frame = run("xprop", "-id", str(window), "_NET_FRAME_EXTENTS")
        _, right, above, _ = (int(v) for v in re.findall(r"\d+", frame.split("=")[1]))
        return left + width + right - 11, top - above // 2

    # --- the error report --------------------------------------------------------------

    def error_report(self, timeout=TIMEOUT):
        """Waits for the default error report and returns it."""
        return ErrorReport(self, self.wait_window(ERROR_REPORT, timeout))

    def no_error_report(self):
        return ERROR_REPORT not in self.windows()
