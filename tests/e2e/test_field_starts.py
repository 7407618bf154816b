"""How a field shows its figure. A field that gets the focus by keyboard shows the start of its
figure, all of it selected; a field too narrow for any shortened form of its figure shows
"…" alone, never a part of a form that reads as another number, with the whole figure in its
tooltip.

With KELMORA_SHOTS naming a folder, the screenshots are kept there."""

import os
import shutil

import pyatspi
import pytest

from kelmora_driver import MAIN_WINDOW, extents, has_state, press, screenshot, wait_for
from test_enrichment import started
from test_habits import description, settled

SHOTS = os.environ.get("KELMORA_SHOTS")


def keep(shot, name):
    if SHOTS:
        os.makedirs(SHOTS, exist_ok=True)
        shutil.copy(shot.path, os.path.join(SHOTS, f"{name}.png"))


# --- Tab and Shift+Tab into long results ---------------------------------------------------

# A batch of 1000 l with tolerances 16 and 18: the sugar to add has nine digits and more, wider
# than its 64-px field.
BATCH = {"AlkTolMinEdit": "16", "AlkTolMaxEdit": "18", "MostgewichtEdit": "50"}


def start_shown(kelmora, name):
    """Whether the field shows the start of its text: its first character stands at the
    field's left, inside border and padding (a field scrolled towards its end has it further
    left, out of view)."""
    accessible = kelmora.find(name)
    x, _, _, _ = extents(accessible)
    first = accessible.queryText().getCharacterExtents(0, pyatspi.DESKTOP_COORDS)
    return x <= first[0] <= x + 6


def all_selected_from_start(kelmora, name):
    text = kelmora.find(name).queryText()
    return (text.getNSelections() == 1 and text.getSelection(0) == (0, text.characterCount)
            and text.caretOffset == 0)


def is_entry(kelmora, name):
    return kelmora.find(name).getRole() == pyatspi.ROLE_TEXT and name != "HefenDescr"


def focus_moves(kelmora, key):
    """Presses a key and returns the widget that then has the focus."""
    before = kelmora.focused()
    press(key)
    return wait_for(lambda: (lambda f: f[0] if f and f != before else None)(kelmora.focused()),
                    message=f"{key} to move the focus from {before}")


def field_pixels(kelmora, name):
    return screenshot().region(*kelmora.extents(name))


def steady_pixels(kelmora, name):
    """The field's pixels once drawn: the same in two screenshots in a row (the theme fades
    a selection in)."""
    seen = [None]

    def same_again():
        now = field_pixels(kelmora, name)
        steady = now == seen[0]
        seen[0] = now
        return now if steady else None

    return wait_for(same_again, message=f"{name} to be drawn")


def test_tab_and_shift_tab_into_a_1000_litre_batch_show_each_figure_from_its_start(kelmora):
    started(kelmora)
    for name, text in BATCH.items():
        kelmora.set_text(name, text)
    kelmora.type_into("MengeEdit", "1000")
    press("Return")
    wait_for(lambda: kelmora.text("EditAufzuckerMax").count(",") >= 1,
             message="the batch calculated")
    settled(kelmora)
    sugar = kelmora.text("EditAufzuckerMax")
    assert len(sugar) >= 10, sugar

    kelmora.focus("btHefeLaden")
    seen = []
    for key in ["Tab"] * 28 + ["shift+Tab"] * 28:
        name = focus_moves(kelmora, key)
        if not is_entry(kelmora, name):
            continue
        seen.append(name)
        wait_for(lambda: start_shown(kelmora, name),
                 message=f"{name} ({kelmora.text(name)!r}) to show its start after {key}")
        assert all_selected_from_start(kelmora, name), name
    assert "EditAufzuckerMax" in seen and "EditAufzuckerMin" in seen
    assert "EditMaxOe" in seen and "AlkTolMinEdit" in seen

    # On the screen: the field tabbed into looks as the whole figure selected from its end
    # back to its start does, and not as the one selected towards its end.
    kelmora.focus("EditAufzuckerMin")
    press("Tab")
    wait_for(lambda: kelmora.is_focused("EditAufzuckerMax"), message="Tab to the sugar")
    wait_for(lambda: start_shown(kelmora, "EditAufzuckerMax"), message="its start shown")
    tabbed = steady_pixels(kelmora, "EditAufzuckerMax")
    keep(screenshot(), "tabbed_into_sugar_1000l")
    press("Home", "shift+End")
    wait_for(lambda: not start_shown(kelmora, "EditAufzuckerMax"), message="scrolled to the end")
    towards_end = steady_pixels(kelmora, "EditAufzuckerMax")
    press("End", "shift+Home")
    wait_for(lambda: all_selected_from_start(kelmora, "EditAufzuckerMax"),
             message="selected back to the start")
    wait_for(lambda: field_pixels(kelmora, "EditAufzuckerMax") == tabbed,
             message="the field to look as when tabbed into")
    assert towards_end != tabbed
    # Copying gives the whole figure, as ever.
    assert kelmora.text("EditAufzuckerMax") == sugar


# --- the narrow tolerance fields -------------------------------------------------------------

def ink(shot, box, scale):
    """Rows and columns of the field's inside that differ from its background: (top, bottom,
    left, right) relative to the inside, and the inside's width, or None where nothing is
    drawn."""
    x, y, width, height = box
    inset = max(2, round(2 * scale))
    rows = shot.region(x + inset, y + inset, width - 2 * inset, height - 2 * inset)
    counts = {}
    for row in rows:
        for colour in row:
            counts[colour] = counts.get(colour, 0) + 1
    background = max(counts, key=counts.get)
    marked = [(r, c) for r, row in enumerate(rows) for c, colour in enumerate(row)
              if sum(abs(a - b) for a, b in zip(colour, background)) > 150]
    if not marked:
        return None, width - 2 * inset
    return ((min(r for r, _ in marked), max(r for r, _ in marked),
             min(c for _, c in marked), max(c for _, c in marked)), width - 2 * inset)


# Figures that no shortened form fits in a 32-px field at the window's own type; at a larger
# text scale, glyph widths round differently, and "12345" may fit whole in smaller type.
NARROW = [("-123.5", "12345"), ("0.0001", "12345")]


@pytest.mark.parametrize("scale", ["1", "1.5", "2"])
def test_a_narrow_field_shows_a_whole_figure_or_an_ellipsis_alone(start_kelmora, scale):
    kelmora = start_kelmora(env={"GDK_DPI_SCALE": scale})
    started(kelmora)
    settled(kelmora)
    for low, high in NARROW:
        kelmora.set_text("AlkTolMinEdit", low)
        kelmora.set_text("AlkTolMaxEdit", high)
        # (The button at the top: the page, should it scroll, shows the fields.)
        kelmora.focus("btHefeLaden")
        for name, figure in (("AlkTolMinEdit", low), ("AlkTolMaxEdit", high)):
            wait_for(lambda: description(kelmora, name) == figure,
                     message=f"the tooltip of {name} to read {figure}")
        boxes = {name: kelmora.extents(name) for name in ("AlkTolMinEdit", "AlkTolMaxEdit")}
        faults = []

        def drawn_whole_or_an_ellipsis():
            """The screenshot once both fields are drawn as they left the focus: the tooltip
            is set with the text, the field's form of it only at its next drawing."""
            shot = screenshot()
            faults[:] = []
            for name, box in boxes.items():
                drawn, inside = ink(shot, box, float(scale))
                if drawn is None:
                    faults.append(f"{name}: nothing drawn")
                    continue
                top, bottom, left, right = drawn
                # Nothing is cut at the field's edge: a whole figure or form, or "…".
                if right >= inside - 1:
                    faults.append(f"{name}: {drawn} in {box}, cut at the edge")
                # Only the dots of "…": no digit, sign or "E" stands there, whose strokes reach
                # up a good part of the field's height.
                if (scale == "1" or name == "AlkTolMinEdit") and bottom - top + 1 > box[3] * 0.2:
                    faults.append(f"{name}: {drawn} in {box}, more than an ellipsis")
            return None if faults else shot

        try:
            shot = wait_for(drawn_whole_or_an_ellipsis, message=f"{low} and {high} drawn")
        except AssertionError as timed_out:
            raise AssertionError(f"{timed_out}: " + "; ".join(faults)) from None
        assert boxes == {name: kelmora.extents(name) for name in boxes}, "the page moved"
        keep(shot, f"narrow_{low}_{high}_text{scale}")
