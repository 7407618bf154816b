"""The yeast description as the user takes it out of the window: the X11 selection that a
middle click pastes holds the description as the profile file has it, also for a long text
that the window shows in paragraphs and with a long word that it breaks."""

from kelmora_driver import press, run, wait_for
from test_enrichment import started
from test_yeast import load, write


def primary_selection():
    """What a middle click would paste: the PRIMARY selection, read with xclip."""
    return run("xclip", "-o", "-selection", "primary")


def test_the_middle_click_selection_of_a_long_description_is_the_files_text(kelmora, tmp_path):
    started(kelmora)
    # About 20 KiB in one line: the window shows it in paragraphs of at most 8 KiB; and one
    # word of 300 letters, which it breaks.
    text = "Sehr " + "Gaerung" * 43 + " lang. "
    while len(text) < 20000:
        text += "Vergaert zuegig und sauber, geeignet fuer Rotwein. "
    load(kelmora, write(tmp_path, "lang.yea", f"Lang\n10\n12\n{text}\n"))
    wait_for(lambda: kelmora.text("HefenDescr") == text, message="the description")

    kelmora.click("HefenDescr")
    press("ctrl+a")
    wait_for(lambda: primary_selection() == text,
             message="the PRIMARY selection to hold the description as the file has it")
