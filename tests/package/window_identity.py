#!/usr/bin/python3
"""The running program's main window as a desktop sees it under X11, read with xprop: its
class names the desktop entry (and equals the entry's StartupWMClass), and it carries the
program's icon.

    window_identity.py PROGRAM DESKTOP_ENTRY ICON_48_PNG
        the program as built: the icon comes from the resource bundle;
    window_identity.py --installed BUILD_DIR DESKTOP_ENTRY ICON_48_PNG
        the program installed into a scratch prefix: the icon comes from the icon theme
        there, whose 48 px picture is replaced by its negative to tell the two apart;
    window_identity.py --package PACKAGE_DIR DESKTOP_ENTRY ICON_48_PNG
        the same with the files of the Debian package kelmora_*.deb there, unpacked.

Run it on a display of its own (xvfb-run)."""

import configparser
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

TIMEOUT = 30


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def rgba(png):
    """The pixels of a picture file as (r, g, b, a) tuples, row by row."""
    raw = subprocess.run(["convert", png, "-depth", "8", "rgba:-"], capture_output=True,
                         check=True).stdout
    return [tuple(raw[i:i + 4]) for i in range(0, len(raw), 4)]


def window_of(process):
    """The program's mapped main window, titled "Kelmora"."""
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        if process.poll() is not None:
            fail(f"the program ended with status {process.returncode}")
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid),
                                "--name", "^Kelmora$"], capture_output=True, text=True)
        if found.stdout.split():
            return found.stdout.split()[0]
        time.sleep(0.05)
    fail("the main window did not show")


def wm_class(window):
    out = subprocess.run(["xprop", "-id", window, "WM_CLASS"], capture_output=True, text=True,
                         check=True).stdout
    return re.findall(r'"([^"]*)"', out)


def icons(window):
    """_NET_WM_ICON as {(width, height): [(r, g, b, a), ...]}."""
    out = subprocess.run(["xprop", "-id", window, "-notype", "32c", "_NET_WM_ICON"],
                         capture_output=True, text=True, check=True).stdout
    if "=" not in out:
        fail(f"the window sets no icon: {out.strip()}")
    numbers = [int(n) for n in out.split("=", 1)[1].replace(",", " ").split()]
    found = {}
    while numbers:
        width, height = numbers[0], numbers[1]
        argb = numbers[2:2 + width * height]
        found[(width, height)] = [((p >> 16) & 255, (p >> 8) & 255, p & 255, (p >> 24) & 255)
                                  for p in argb]
        numbers = numbers[2 + width * height:]
    return found


def same_picture(shown, expected):
    """Equal where the picture is not transparent, up to rounding."""
    if len(shown) != len(expected):
        return False
    return all(abs(s[3] - e[3]) <= 1 and (e[3] == 0 or all(abs(s[c] - e[c]) <= 2
                                                          for c in range(3)))
               for s, e in zip(shown, expected))


def main():
    arguments = sys.argv[1:]
    how = arguments[0] if arguments and arguments[0] in ("--installed", "--package") else None
    installed = how is not None
    if installed:
        arguments = arguments[1:]
    if len(arguments) != 3:
        fail(__doc__)
    target, entry_path, icon_png = arguments

    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(entry_path, encoding="utf-8")
    entry_name = os.path.basename(entry_path).removesuffix(".desktop")
    startup_class = entry["Desktop Entry"].get("StartupWMClass")

    scratch = tempfile.mkdtemp(prefix="kelmora-identity-")
    environment = dict(os.environ)
    # No icon theme of an installed Kelmora but the one under test.
    environment["XDG_DATA_HOME"] = os.path.join(scratch, "home")
    environment["XDG_DATA_DIRS"] = "/usr/share"
    expected_icon = rgba(icon_png)
    program = os.path.abspath(target)
    if how == "--installed":
        prefix = os.path.join(scratch, "prefix")
        subprocess.run(["cmake", "--install", target, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
    elif how == "--package":
        debs = glob.glob(os.path.join(target, "kelmora_*.deb"))
        if len(debs) != 1:
            fail(f"expected one package kelmora_*.deb in {target}: {debs}")
        root = os.path.join(scratch, "root")
        subprocess.run(["dpkg-deb", "--extract", debs[0], root], check=True)
        prefix = os.path.join(root, "usr")
    if installed:
        themed = os.path.join(prefix, "share/icons/hicolor/48x48/apps/kelmora.png")
        subprocess.run(["convert", icon_png, "-channel", "RGB", "-negate", themed], check=True)
        expected_icon = rgba(themed)
        environment["XDG_DATA_DIRS"] = os.path.join(prefix, "share") + ":/usr/share"
        program = os.path.join(prefix, "bin/kelmora")

    process = subprocess.Popen([program], env=environment, cwd=scratch)
    try:
        window = window_of(process)
        classes = wm_class(window)
        shown = icons(window)
    finally:
        process.terminate()
        process.wait()
        shutil.rmtree(scratch)

    print(f"WM_CLASS: {classes}; desktop entry: {entry_name}; StartupWMClass: {startup_class}")
    print(f"_NET_WM_ICON sizes: {sorted(shown)}")
    if classes != [entry_name, entry_name]:
        fail(f"WM_CLASS {classes} does not name the desktop entry {entry_name}")
    if startup_class != entry_name:
        fail(f"StartupWMClass {startup_class!r} is not the window's class {entry_name!r}")
    if (48, 48) not in shown:
        fail("no 48 x 48 icon")
    if not same_picture(shown[(48, 48)], expected_icon):
        source = "the icon theme" if installed else "the program's resources"
        fail(f"the 48 x 48 icon is not the one from {source}")
    print("ok")


if __name__ == "__main__":
    main()
