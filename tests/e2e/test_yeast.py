"""Loading a yeast profile as a person does: "Hefestamm laden", a file chosen in the open
dialog's list or a name typed into its location field, "Öffnen" or "Abbrechen"; then the name,
the tolerances, the description and the recalculated results on the page."""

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

    def buttons(self):
        """The captions of the dialog's shown push buttons, in their order."""
        return [a.name for a in _walk(self.window) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON
                and has_state(a, pyatspi.STATE_SHOWING)]

    def text_fields(self):
        """The shown text fields: an open dialog shows none until the user asks for one."""
        return [a for a in _walk(self.window) if a.getRole() == pyatspi.ROLE_TEXT
                and has_state(a, pyatspi.STATE_SHOWING)]

    def chosen(self):
        """The names of the files chosen in the list."""
        return sorted(cell.name for cell in name_cells(self.window)
                      if has_state(cell, pyatspi.STATE_SELECTED))

    def focused(self):
        """The dialog's widget that has the keyboard focus, or None."""
        for accessible in _walk(self.window):
            if has_state(accessible, pyatspi.STATE_FOCUSED):
                return accessible
        return None

    def type_name(self, text):
        """Types a name or a path into the location field, which Ctrl+L opens, as a person
        does who knows the file's name."""
        press("ctrl+l")
        entry = wait_for(lambda: (lambda a: a if a is not None
                                  and a.getRole() == pyatspi.ROLE_TEXT else None)(self.focused()),
                         message="the location field to have the focus")
        press("ctrl+a")
        xdotool("type", "--delay", "20", "--", text)
        wait_for(lambda: accessible_text(entry) == text, message=f"the field to read {text!r}")

    def confirm(self):
        """Presses Enter in the location field and waits for the dialog to close."""
        press("Return")
        self.kelmora.wait_window_gone(OPEN_DIALOG)

    def choose(self, name):
        """Clicks a file in the list and waits until it is chosen."""
        cell = wait_for(lambda: self._showing(pyatspi.ROLE_TABLE_CELL, name),
                        message=f"{name} in the list")
        click_centre(cell)
        wait_for(lambda: self.chosen() == [name], message=f"{name} chosen")

    def click(self, caption, closes=True):
        """Clicks a button of the dialog; waits for the dialog to close unless told not to."""
        button = wait_for(lambda: self._showing(pyatspi.ROLE_PUSH_BUTTON, caption),
                          message=f"the dialog's button {caption!r}")
        click_centre(button)
        if closes:
            self.kelmora.wait_window_gone(OPEN_DIALOG)


def name_cells(window):
    """The cells of the dialog's list that show a file's name: beside its icon, in a cell
    shared with it, in the first column. (The modified column pairs cells too: a date such as
    "Yesterday" with the time of day.)"""
    return [a for a in _walk(window)
            if a.getRole() == pyatspi.ROLE_TABLE_CELL and a.name
            and a.parent.getRole() == pyatspi.ROLE_TABLE_CELL and in_first_column(a.parent)
            and has_state(a, pyatspi.STATE_SHOWING)]


def in_first_column(cell):
    """Whether a cell of a table stands in its first column."""
    table = cell.parent.queryTable()
    return table.getColumnAtIndex(cell.getIndexInParent()) == 0


def click_centre(accessible):
    x, y, width, height = extents(accessible)
    click_at(x + width // 2, y + height // 2)


def open_dialog(kelmora):
    kelmora.click("btHefeLaden")
    return Dialog(kelmora)


def load(kelmora, path):
    dialog = open_dialog(kelmora)
    dialog.type_name(path)
    dialog.confirm()


def test_a_confirmed_profile_fills_the_page_and_recalculates(kelmora, tmp_path):
    started(kelmora)
    path = write(tmp_path, "testhefe.yea", SAMPLE)
    kelmora.set_text("MostgewichtEdit", "70")
    kelmora.set_text("MengeEdit", "25")
    kelmora.set_text("RestsuesseEdit", "10")

    dialog = open_dialog(kelmora)
    assert dialog.window.name == "Open existing file"
    # An open dialog: no name field until the user asks for one.
    assert dialog.text_fields() == []
    dialog.type_name(path)
    dialog.confirm()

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
    dialog.choose("testhefe.yea")
    dialog.click("Abbrechen")
    assert page(kelmora) == before

    # Escape cancels as well.
    open_dialog(kelmora)
    press("Escape")
    kelmora.wait_window_gone(OPEN_DIALOG)
    assert page(kelmora) == before


def test_the_preset_name_is_chosen_only_where_such_a_file_exists(start_kelmora, tmp_path):
    """Started in an empty folder, the dialog offers no "Hefstammdateien": Enter and "Öffnen"
    do nothing and report nothing. Once such a file is there, it is chosen and "Öffnen" loads
    it."""
    empty = tmp_path / "leer"
    empty.mkdir()
    kelmora = start_kelmora(cwd=empty)
    started(kelmora)
    kelmora.type_into("EditMinOe", "von Hand")
    before = page(kelmora)

    dialog = open_dialog(kelmora)
    assert dialog.text_fields() == []
    press("Return")
    dialog.click("Öffnen", closes=False)
    dialog.click("Abbrechen")
    assert page(kelmora) == before
    assert kelmora.no_error_report()
    assert "Hefstammdateien" not in kelmora.text("StatusBar")

    write(empty, "Hefstammdateien", SAMPLE)
    dialog = open_dialog(kelmora)
    wait_for(lambda: dialog.chosen() == ["Hefstammdateien"], message="the preset file chosen")
    dialog.click("Öffnen")
    wait_for(lambda: kelmora.text("LabelHefe") == "Testhefe Rot", message="the preset loaded")


def test_the_next_use_opens_at_the_last_file(kelmora, tmp_path):
    started(kelmora)
    folder = tmp_path / "profile"
    folder.mkdir()
    path = shutil.copy(os.path.join(EXAMPLES, "portweinhefe.yea"), folder)
    load(kelmora, str(path))
    wait_for(lambda: kelmora.text("LabelHefe") == "Portweinhefe", message="the first load")
    assert kelmora.text("AlkTolMinEdit") == "15"

    # Overwritten by hand, then restored by confirming what the dialog offers: the same file,
    # chosen in its folder.
    kelmora.type_into("AlkTolMinEdit", "3")
    dialog = open_dialog(kelmora)
    wait_for(lambda: dialog.chosen() == ["portweinhefe.yea"], message="the last file chosen")
    dialog.click("Öffnen")
    wait_for(lambda: kelmora.text("AlkTolMinEdit") == "15", message="the file loaded again")
    assert kelmora.text("EditMinOe") == "118.50"

    # "Abbrechen" forgets the name but not the folder: a bare name is looked for there.
    kelmora.type_into("AlkTolMinEdit", "3")
    open_dialog(kelmora).click("Abbrechen")
    dialog = open_dialog(kelmora)
    dialog.type_name("portweinhefe.yea")
    dialog.confirm()
    wait_for(lambda: kelmora.text("AlkTolMinEdit") == "15", message="the file found in its folder")


def test_loading_the_same_file_twice_gives_the_same_page(kelmora, tmp_path):
    started(kelmora)
    path = write(tmp_path, "testhefe.yea", SAMPLE)
    load(kelmora, path)
    wait_for(lambda: kelmora.text("LabelHefe") == "Testhefe Rot", message="the first load")
    first = page(kelmora)
    kelmora.type_into("EditMinOe", "von Hand")

    dialog = open_dialog(kelmora)
    wait_for(lambda: dialog.chosen() == ["testhefe.yea"], message="the file chosen again")
    dialog.click("Öffnen")
    wait_for(lambda: kelmora.text("EditMinOe") == first["EditMinOe"], message="the second load")
    assert page(kelmora) == first
    assert first["HefenDescr"] == "Vergaert zuegig und sauber. Geeignet fuer Rotwein."


def test_a_name_typed_without_extension_finds_the_profile(kelmora, tmp_path):
    """Two files begin with the typed name, so the field cannot complete it: the program
    takes "riesling" as "riesling.yea"."""
    started(kelmora)
    write(tmp_path, "riesling.yea", SAMPLE)
    write(tmp_path, "riesling_spaet.yea", "Spaetlese\n10\n12\n")
    dialog = open_dialog(kelmora)
    dialog.type_name("riesling")
    dialog.confirm()
    wait_for(lambda: kelmora.text("LabelHefe") == "Testhefe Rot", message="riesling.yea loaded")
    assert kelmora.text("AlkTolMaxEdit") == "14"
    assert kelmora.no_error_report()


# A typed name with dots of its own, beside another file that begins with it, so that the
# location field cannot complete it.
DOTTED = {
    "Hefe Nr. 2": ["Hefe Nr. 2.yea", "Hefe Nr. 20.yea"],
    "Sekt v2.1": ["Sekt v2.1.yea", "Sekt v2.1 trocken.yea"],
}


@pytest.mark.parametrize("typed", DOTTED.keys())
def test_a_typed_name_with_dots_finds_the_profile(kelmora, tmp_path, typed):
    started(kelmora)
    wanted, other = DOTTED[typed]
    write(tmp_path, wanted, SAMPLE)
    write(tmp_path, other, "Andere Hefe\n10\n12\n")
    dialog = open_dialog(kelmora)
    dialog.type_name(typed)
    dialog.confirm()
    wait_for(lambda: kelmora.text("LabelHefe") == "Testhefe Rot", message=f"{wanted} loaded")
    assert kelmora.text("AlkTolMaxEdit") == "14"
    assert "nicht geladen" not in kelmora.text("StatusBar")


def test_a_typed_name_of_no_file_is_told(kelmora):
    started(kelmora)
    dialog = open_dialog(kelmora)
    dialog.type_name("muskateller")
    dialog.confirm()
    wait_for(lambda: "muskateller.yea" in kelmora.text("StatusBar"), message="the failure told")
    assert kelmora.text("LabelHefe") == "Hefestamm"


def test_tab_leaves_the_file_list_for_the_buttons(kelmora, tmp_path):
    started(kelmora)
    write(tmp_path, "testhefe.yea", SAMPLE)
    dialog = open_dialog(kelmora)
    first = wait_for(dialog.focused, message="the focus in the dialog")
    assert first.getRole() == pyatspi.ROLE_TABLE
    visited = []
    for _ in range(2):
        press("Tab")
        wait_for(lambda: dialog.focused() is not None and dialog.focused() != first,
                 message="the focus to move on")
        first = dialog.focused()
        visited.append((first.getRole(), first.name))
    assert visited == [(pyatspi.ROLE_PUSH_BUTTON, "Abbrechen"), (pyatspi.ROLE_PUSH_BUTTON, "Öffnen")]
    press("Escape")
    kelmora.wait_window_gone(OPEN_DIALOG)


@pytest.fixture(scope="module")
def locales(tmp_path_factory):
    """German and French locales, built for the tests where the system has none."""
    folder = tmp_path_factory.mktemp("locales")
    for name in ("de_DE", "fr_FR"):
        subprocess.run(["localedef", "-i", name, "-f", "UTF-8", str(folder / f"{name}.UTF-8")],
                       check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        assert (folder / f"{name}.UTF-8").exists(), f"localedef could not build {name}"
    return str(folder)


@pytest.mark.parametrize("language", ["C.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"])
def test_the_buttons_are_german_in_every_locale(start_kelmora, locales, language):
    kelmora = start_kelmora(env={"LOCPATH": locales, "LANG": language, "LC_ALL": language})
    started(kelmora)
    dialog = open_dialog(kelmora)
    assert dialog.window.name == "Open existing file"
    assert dialog.buttons()[-2:] == ["Abbrechen", "Öffnen"]
    dialog.click("Abbrechen")


def test_a_screen_readers_click_leaves_the_program_readable(kelmora):
    """The accessibility action "click" on "Hefestamm laden" returns at once; while the dialog
    is open, the program's windows can still be read."""
    started(kelmora)
    button = kelmora.find("btHefeLaden")
    action = button.queryAction()
    assert action.getName(0) == "click"
    assert action.doAction(0)
    dialog = Dialog(kelmora)
    assert dialog.window.name == "Open existing file"
    assert kelmora.text("MostgewichtEdit") == "50"
    dialog.click("Abbrechen")
    assert kelmora.text("LabelHefe") == "Hefestamm"


# ---- The sample folder in the dialog's sidebar ---------------------------------------------

SAMPLES_PLACE = "Beispiel-Hefestämme"
SAMPLE_FILES = sorted(name for name in os.listdir(EXAMPLES) if name.endswith(".yea"))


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

    dialog.choose("sherryhefe.yea")
    dialog.click("Öffnen")
    wait_for(lambda: kelmora.text("LabelHefe") == "Sherryhefe", message="the sample loaded")
    assert kelmora.text("AlkTolMinEdit") == "15.5"
    assert kelmora.text("AlkTolMaxEdit") == "17"
    assert kelmora.no_error_report()
