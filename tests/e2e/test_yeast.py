"""Loading a yeast profile as a person does: "Hefestamm laden", a path typed into the file
dialog's name entry, "OK" or "Cancel"; then the name, the tolerances, the description and the
recalculated results on the page."""

import os
import shutil
import subprocess

import pyatspi
import pytest

from kelmora_driver import (OPEN_DIALOG, RESULT_FIELDS, _walk, accessible_text, click_at,
                            extents, has_state, press, wait_for, xdotool)

EXAMPLES = os.path.join(os.path.dirname(__file__), "..", "..", "examples")

RESULTS = RESULT_FIELDS
PROFILE = ["LabelHefe", "AlkTolMinEdit", "AlkTolMaxEdit", "HefenDescr"]
INPUTS = ["BrixEdit", "MostgewichtEdit", "MengeEdit", "RestsuesseEdit"]

# Tolerances 12 and 14 vol%, Oechsle 70, 25 l, residual sweetness 10 g/l.
RESULTS_12_14 = dict(zip(RESULTS, [
    "94.80", "110.60", "239.90", "281.59", "176.52", "176.52", "63.38", "105.07",
    "1,584.48", "2,626.84", "250.00", "250.00", "6.25", "6.25", "1.39", "1.39", "0.59", "0.59",
]))

# Each description line after the first begins with a blank: the lines are joined without one.
SAMPLE = ("Testhefe Rot\n12\n14 Vol%\nVergaert zuegig und sauber.\n"
          " Geeignet fuer Rotwein.\n")


def page(kelmora):
    """Every text of the first page that loading or calculating can change."""
    return {name: kelmora.text(name) for name in PROFILE + RESULTS + INPUTS}


def write(folder, name, content):
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(content)
    return path


def started(kelmora):
    wait_for(lambda: kelmora.text("BrixEdit") == "12.102016607354686",
             message="the first activation")


class Dialog:
    """The open file dialog, reached through the accessibility bus."""

    def __init__(self, kelmora):
        self.kelmora = kelmora
        self.window = kelmora.wait_window(OPEN_DIALOG)

    def _showing(self, role, name=None):
        for accessible in _walk(self.window):
            if (accessible.getRole() == role and has_state(accessible, pyatspi.STATE_SHOWING)
                    and (name is None or accessible.name == name)):
                return accessible
        return None

    def entry(self):
        """The name entry: the one editable text field shown."""
        return wait_for(lambda: self._showing(pyatspi.ROLE_TEXT), message="the name entry")

    def name(self):
        return accessible_text(self.entry())

    def type_name(self, text):
        """Types over the name entry, which has the focus when the dialog opens. The name is
        that of an existing file: the entry opens its list of matching names a moment later,
        which a person closes with Escape before pressing a button."""
        entry = self.entry()
        wait_for(lambda: has_state(entry, pyatspi.STATE_FOCUSED), message="the entry's focus")
        press("ctrl+a")
        xdotool("type", "--delay", "20", "--", text)
        wait_for(lambda: accessible_text(entry) == text, message=f"the entry to read {text!r}")
        wait_for(self.completion_list, message="the list of matching names")
        press("Escape")
        wait_for(lambda: self.completion_list() is None, message="the list to close")
        assert accessible_text(entry) == text

    def completion_list(self):
        """The list of matching names that the entry opens below itself while typing."""
        app = self.kelmora.application()
        for index in range(app.childCount):
            window = app.getChildAtIndex(index)
            if (window is not None and window.getRole() == pyatspi.ROLE_WINDOW
                    and has_state(window, pyatspi.STATE_SHOWING)):
                return window
        return None

    def click(self, caption):
        """Clicks a button of the dialog and waits for the dialog to close."""
        button = wait_for(lambda: self._showing(pyatspi.ROLE_PUSH_BUTTON, caption),
                          message=f"the dialog's button {caption!r}")
        x, y, width, height = extents(button)
        click_at(x + width // 2, y + height // 2)
        self.kelmora.wait_window_gone(OPEN_DIALOG)


def open_dialog(kelmora):
    kelmora.click("btHefeLaden")
    return Dialog(kelmora)


def load(kelmora, path):
    dialog = open_dialog(kelmora)
    dialog.type_name(path)
    dialog.click("OK")


def test_a_confirmed_profile_fills_the_page_and_recalculates(kelmora, tmp_path):
    started(kelmora)
    path = write(tmp_path, "testhefe.yea", SAMPLE)
    kelmora.set_text("MostgewichtEdit", "70")
    kelmora.set_text("MengeEdit", "25")
    kelmora.set_text("RestsuesseEdit", "10")

    dialog = open_dialog(kelmora)
    assert dialog.window.name == "Open existing file"
    assert dialog.name() == "Hefstammdateien"
    dialog.type_name(path)
    dialog.click("OK")

    wait_for(lambda: kelmora.text("LabelHefe") == "Testhefe Rot", message="the strain's name")
    assert kelmora.text("AlkTolMinEdit") == "12"
    assert kelmora.text("AlkTolMaxEdit") == "14"
    assert kelmora.text("HefenDescr") == "Vergaert zuegig und sauber. Geeignet fuer Rotwein."
    assert {name: kelmora.text(name) for name in RESULTS} == RESULTS_12_14
    assert kelmora.no_error_report()


def test_cancel_changes_nothing_and_calculates_nothing(kelmora, tmp_path):
    started(kelmora)
    write(tmp_path, "testhefe.yea", SAMPLE)
    kelmora.type_into("EditMinOe", "von Hand")
    before = page(kelmora)

    dialog = open_dialog(kelmora)
    dialog.type_name("testhefe.yea")
    dialog.click("Cancel")
    assert page(kelmora) == before

    # Escape cancels as well.
    open_dialog(kelmora)
    press("Escape")
    kelmora.wait_window_gone(OPEN_DIALOG)
    assert page(kelmora) == before


def test_the_preset_name_loads_nothing_but_recalculates(kelmora):
    """The working folder holds no "Hefstammdateien": the name is completed to
    "Hefstammdateien.*.yea", which is not found either, and the page is calculated with the
    fields as they are."""
    started(kelmora)
    kelmora.type_into("EditMinOe", "von Hand")
    before = page(kelmora)

    dialog = open_dialog(kelmora)
    assert dialog.name() == "Hefstammdateien"
    dialog.click("OK")

    wait_for(lambda: kelmora.text("EditMinOe") == "0.00", message="the page recalculated")
    after = page(kelmora)
    assert {name: after[name] for name in PROFILE} == {name: before[name] for name in PROFILE}
    assert after["EditAufzuckerMax"] == "-1,160.08"
    assert kelmora.no_error_report()


def test_the_next_use_opens_at_the_last_file(kelmora, tmp_path):
    started(kelmora)
    folder = tmp_path / "profile"
    folder.mkdir()
    path = shutil.copy(os.path.join(EXAMPLES, "portweinhefe.yea"), folder)
    load(kelmora, str(path))
    wait_for(lambda: kelmora.text("LabelHefe") == "Portweinhefe", message="the first load")
    assert kelmora.text("AlkTolMinEdit") == "15"

    # Overwritten by hand, then restored by confirming what the dialog offers: the same
    # name in the same folder.
    kelmora.type_into("AlkTolMinEdit", "3")
    dialog = open_dialog(kelmora)
    assert dialog.name() == "portweinhefe.yea"
    dialog.click("OK")
    wait_for(lambda: kelmora.text("AlkTolMinEdit") == "15", message="the file loaded again")
    assert kelmora.text("EditMinOe") == "118.50"

    # "Cancel" forgets the name but not the folder: a bare name is looked for there. (What
    # the name entry shows after "Cancel" is not checked here: GTK's entry may complete an
    # empty name from the folder's only file once the folder is read.)
    kelmora.type_into("AlkTolMinEdit", "3")
    open_dialog(kelmora).click("Cancel")
    dialog = open_dialog(kelmora)
    dialog.type_name("portweinhefe.yea")
    dialog.click("OK")
    wait_for(lambda: kelmora.text("AlkTolMinEdit") == "15", message="the file found in its folder")


def test_loading_the_same_file_twice_gives_the_same_page(kelmora, tmp_path):
    started(kelmora)
    path = write(tmp_path, "testhefe.yea", SAMPLE)
    load(kelmora, path)
    wait_for(lambda: kelmora.text("LabelHefe") == "Testhefe Rot", message="the first load")
    first = page(kelmora)
    kelmora.type_into("EditMinOe", "von Hand")

    dialog = open_dialog(kelmora)
    dialog.click("OK")
    wait_for(lambda: kelmora.text("EditMinOe") == first["EditMinOe"], message="the second load")
    assert page(kelmora) == first
    assert first["HefenDescr"] == "Vergaert zuegig und sauber. Geeignet fuer Rotwein."


# ---- The sample folder in the dialog's sidebar ---------------------------------------------

SAMPLES_PLACE = "Beispiel-Hefestämme"
SAMPLE_FILES = sorted(name for name in os.listdir(EXAMPLES) if name.endswith(".yea"))


def click_centre(accessible):
    x, y, width, height = extents(accessible)
    click_at(x + width // 2, y + height // 2)


def shown_files(dialog):
    """The names of the profile files the dialog's list shows."""
    return sorted(a.name for a in _walk(dialog.window)
                  if a.getRole() == pyatspi.ROLE_TABLE_CELL and a.name.endswith(".yea")
                  and has_state(a, pyatspi.STATE_SHOWING))


def path_bar(dialog):
    """The folder buttons of the dialog's path bar, the current folder first."""
    return [a.name for a in _walk(dialog.window)
            if a.getRole() == pyatspi.ROLE_TOGGLE_BUTTON and a.name != "Create Folder"
            and has_state(a, pyatspi.STATE_SHOWING)]


def installed_copy(tmp_path):
    """The build installed into a scratch prefix, as a package would lay it out."""
    prefix = tmp_path / "prefix"
    subprocess.run(["cmake", "--install", os.environ["KELMORA_BUILD_DIR"], "--prefix",
                    str(prefix)], check=True, stdout=subprocess.DEVNULL)
    return str(prefix / "bin" / "kelmora")


@pytest.mark.parametrize("where", ["build tree", "installed"])
def test_the_sidebar_offers_the_sample_profiles(start_kelmora, tmp_path, where):
    """Started where no profile lies, the user finds the samples under their German name in
    the dialog's sidebar and loads one from there."""
    if where == "installed":
        kelmora = start_kelmora(binary=installed_copy(tmp_path))
        folders = ["share", "kelmora"]
    else:
        kelmora = start_kelmora()
        folders = [os.path.basename(os.environ["KELMORA_BUILD_DIR"])]
    started(kelmora)
    dialog = open_dialog(kelmora)
    place = wait_for(lambda: dialog._showing(pyatspi.ROLE_LABEL, SAMPLES_PLACE),
                     message=f"{SAMPLES_PLACE!r} in the sidebar")
    assert shown_files(dialog) == []

    click_centre(place)
    wait_for(lambda: shown_files(dialog) == SAMPLE_FILES, message="the sample files listed")
    bar = path_bar(dialog)
    assert bar[0] == SAMPLES_PLACE
    assert bar[1:1 + len(folders)] == list(reversed(folders))

    sample = wait_for(lambda: dialog._showing(pyatspi.ROLE_TABLE_CELL, "sherryhefe.yea"),
                      message="the sherry yeast's file")
    click_centre(sample)
    wait_for(lambda: dialog.name() == "sherryhefe.yea", message="the file's name in the entry")
    dialog.click("OK")
    wait_for(lambda: kelmora.text("LabelHefe") == "Sherryhefe", message="the sample loaded")
    assert kelmora.text("AlkTolMinEdit") == "15.5"
    assert kelmora.text("AlkTolMaxEdit") == "17"
    assert kelmora.no_error_report()
