#!/usr/bin/env python3
"""The window as a screen reader meets it, read through the AT-SPI bus.

Run by atspi_test.sh, which starts the bus, the registry and the program
(whose process id is the first argument; the second is window/form1.ui).
Every check runs and reports; the exit status is 1 if any failed.
"""
import sys
import time
import xml.etree.ElementTree as ElementTree

import pyatspi

APP_NAME = "sunrise-sunset"


def read_captions(ui_path):
    """Object name -> caption, from the window's .ui (which form1_test holds
    equal to the program's table of fields): each box's label, each button's
    text without its access-key mark."""
    captions = {}
    for widget in ElementTree.parse(ui_path).getroot().iter("widget"):
        properties = {p.get("name"): p for p in widget.findall("property")}
        if widget.get("class") == "QLabel" and "buddy" in properties:
            captions[properties["buddy"].findtext("cstring")] = \
                properties["text"].findtext("string")
        elif widget.get("class") == "QPushButton":
            captions[widget.get("name")] = properties["text"].findtext("string").replace("&", "")
    return captions


CAPTION = read_captions(sys.argv[2])
SUNRISE, SUNSET = CAPTION["txtResult"], CAPTION["txtResult1"]
INPUTS = [caption for name, caption in CAPTION.items()
          if name.startswith("txt") and caption not in (SUNRISE, SUNSET)]
# Waits for the program to answer; a slow machine only makes them longer.
PATIENCE_S = 30

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, file=sys.stderr)


def poll(read, done, what):
    """Reads until done(value), for at most PATIENCE_S; the last value either way."""
    deadline = time.monotonic() + PATIENCE_S
    while True:
        value = read()
        if done(value) or time.monotonic() > deadline:
            if not done(value):
                fail(f"{what}: still {value!r} after {PATIENCE_S} s")
            return value
        time.sleep(0.05)


def find_application(pid):
    def candidates():
        desktop = pyatspi.Registry.getDesktop(0)
        return [app for app in desktop if app is not None and app.name == APP_NAME]

    apps = poll(candidates, bool, f"an application named {APP_NAME} on the bus")
    if len(apps) != 1 or apps[0].get_process_id() != pid:
        sys.exit(f"FAIL: expected one {APP_NAME} with process id {pid}, found "
                 f"{[app.get_process_id() for app in apps]}")
    return apps[0]


def descendants(obj):
    for child in obj:
        yield child
        yield from descendants(child)


def targets(obj, relation):
    return [rel.getTarget(i)
            for rel in obj.getRelationSet() if rel.getRelationType() == relation
            for i in range(rel.getNTargets())]


def text_of(box):
    return box.queryText().getText(0, -1)


def press(window, name):
    [button] = [obj for obj in descendants(window)
                if obj.getRole() == pyatspi.ROLE_PUSH_BUTTON and obj.name == name]
    action = button.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    index = next((names.index(n) for n in ("press", "click") if n in names), None)
    if index is None:
        sys.exit(f"FAIL: {name} has no press or click action, only {names}")
    action.doAction(index)


def check_names(boxes):
    """Each box is named by the caption of the label that labels it."""
    expected = sorted(INPUTS + [SUNRISE, SUNSET])
    if sorted(boxes) != expected:
        fail(f"text boxes named {sorted(boxes)}, expected {expected}")
    for name, box in boxes.items():
        labels = targets(box, pyatspi.RELATION_LABELLED_BY)
        captions = [label.name for label in labels if label.getRole() == pyatspi.ROLE_LABEL]
        if captions != [name]:
            fail(f"box {name!r} is labelled by {captions}")


# What each description must say, at least: the unit and sign of the place,
# what TZone and Alt mean, and this computer's zone (TZ=Europe/Berlin) on the
# typed date, 21 April 1999.
MUST_SAY = {
    CAPTION["txtLat"]: ["degrees", "north positive", "place's name"],
    CAPTION["txtLon"]: ["degrees", "east positive", "place's name"],
    CAPTION["txtTzone"]: ["added to UT", "On 21 April 1999 this computer's time zone, "
                          "Europe/Berlin, is UT+2 (summer time)"],
    CAPTION["txtAlt"]: ["Sun", "-0.833", "-6", "-12", "-18"],
}


def check_descriptions(boxes):
    for name in INPUTS:
        if name not in boxes:
            continue
        description = boxes[name].description
        if not description.strip():
            fail(f"input box {name!r} has no accessible description")
        for words in MUST_SAY.get(name, []):
            if words not in description:
                fail(f"the description of {name!r} does not say {words!r}: {description!r}")


def check_attribute_runs(boxes):
    """The text of every box is one attribute run from its start to its end.

    A screen reader reads a box's value by joining the runs; a run of no
    length loses characters ("2" for "21").
    """
    for name, box in boxes.items():
        text = box.queryText()
        length = text.characterCount
        for include_defaults in (True, False):
            _, start, end = text.getAttributeRun(0, include_defaults)
            if (start, end) != (0, length):
                fail(f"box {name!r} ({text_of(box)!r}): attribute run at offset 0 is "
                     f"({start}, {end}), expected (0, {length}); defaults {include_defaults}")


def shown_notices(window):
    """The names of the notifications shown. Each is a top level of the
    application, not in the dialog: Orca would say the dialog's name before
    every notification inside it."""
    inside = [obj for obj in descendants(window) if obj.getRole() == pyatspi.ROLE_NOTIFICATION]
    if inside:
        fail(f"notifications inside the dialog: {[obj.name for obj in inside]}")
    return [obj.name for obj in window.parent if obj is not None
            and obj.getRole() == pyatspi.ROLE_NOTIFICATION
            and obj.getState().contains(pyatspi.STATE_SHOWING)]


def check_calculate(window, boxes, typed, expected, notes, announced):
    """Types through EditableText, presses Calculate, reads back through Text.

    The results are also announced: a notification with them appears, which a
    screen reader speaks wherever the focus is.
    """
    for name, text in typed.items():
        boxes[name].queryEditableText().setTextContents(text)
        if text_of(boxes[name]) != text:
            fail(f"box {name!r} reads {text_of(boxes[name])!r} after typing {text!r}")
    press(window, CAPTION["Command1"])

    def results():
        return ({name: text_of(boxes[name]) for name in expected},
                {name: boxes[name].description for name in notes},
                shown_notices(window))

    def shown(value):
        texts, descriptions, notifications = value
        return (texts == expected and notifications == [announced]
                and all(descriptions[name].startswith(note) for name, note in notes.items()))

    poll(results, shown, f"results after Calculate with {typed or 'the initial texts'}")


def check_place_list(window, boxes):
    """A place's name typed into Lat opens a list, which a screen reader
    learns of as it appears (the list is a window of its own, no child of
    the dialog) and hears announced, count first. No row is focused or
    selected until Down highlights one, which is then announced with its
    position; the focus stays in Lat all along. Enter chooses it, which is
    announced too."""
    from gi.repository import GLib

    lists = []
    row_states = []

    def on_showing(event):
        if event.source.getRole() == pyatspi.ROLE_LIST and event.detail1:
            lists.append(event.source)

    def on_row_state(event):
        if event.source.getRole() == pyatspi.ROLE_LIST_ITEM and event.detail1:
            row_states.append((event.type, event.source.name))

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(on_row_state, "object:state-changed:focused",
                                           "object:state-changed:selected")
    lat = boxes["Lat"]
    lat.queryEditableText().setTextContents("")
    lat.queryComponent().grabFocus()
    poll(lambda: lat.getState().contains(pyatspi.STATE_FOCUSED), bool, "the focus in Lat")
    pyatspi.Registry.generateKeyboardEvent(0, "Reykjavik", pyatspi.KEY_STRING)
    place = "Reykjavik, Capital Region, Iceland"
    line = place + ", Atlantic/Reykjavik"

    def notices():
        return shown_notices(window)

    def rows():
        GLib.MainContext.default().iteration(False)
        if not lists:
            return [], notices()
        return [(item.name, item.getState().contains(pyatspi.STATE_SELECTED),
                 item.getState().contains(pyatspi.STATE_FOCUSED)) for item in lists[-1]], notices()

    poll(rows, lambda value: value[0][:1] == [(line, False, False)]
         and value[1] == [f"1 place: {place}"],
         "the list of places under Lat, shown with no row selected or focused, and announced")
    time.sleep(0.5)
    GLib.MainContext.default().iteration(False)
    if row_states:
        fail(f"rows focused or selected before Down: {row_states}")
    if not lat.getState().contains(pyatspi.STATE_FOCUSED):
        fail("the list took the focus from Lat")

    pyatspi.Registry.generateKeyboardEvent(0xFF54, None, pyatspi.KEY_SYM)  # Down
    poll(rows, lambda value: value[0][:1] == [(line, True, False)]
         and value[1] == [f"{place}, 1 of 1"],
         "Down: the first row selected, not focused, and announced with its position")
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
    pyatspi.Registry.deregisterEventListener(on_row_state, "object:state-changed:focused",
                                             "object:state-changed:selected")
    if not lat.getState().contains(pyatspi.STATE_FOCUSED):
        fail("Down took the focus from Lat")
    # Where Am I reads the focused box: its description names the row first.
    help_text = poll(lambda: lat.description, lambda value: value.startswith(f"{place}, 1 of 1\n"),
                     "Lat's description with the highlighted row and its position first")
    help_text = help_text[len(f"{place}, 1 of 1\n"):]
    pyatspi.Registry.generateKeyboardEvent(0xFF0D, None, pyatspi.KEY_SYM)  # Return
    poll(lambda: lat.description, lambda value: value == help_text,
         "Lat's description, the help alone, once the list has closed")

    def filled():
        return {name: text_of(boxes[name]) for name in ("Lat", "Lon", "TZone")}, notices()

    poll(filled, lambda value: value == (
             {"Lat": "64.1355", "Lon": "-21.8954", "TZone": "0"},
             ["Reykjavik, Capital Region, Iceland: Lat 64.1355, Lon -21.8954, TZone 0."]),
         "Lat, Lon, TZone and the announcement after choosing Reykjavik")


def check_altitude_list(window, boxes):
    """A named altitude typed into Alt opens the same kind of list, heard the
    same way: announced count first, no row selected before Down, the
    highlighted row with its position; the choice writes Alt, whose new text
    a screen reader reads itself, as the box has the focus."""
    alt = boxes[CAPTION["txtAlt"]]
    alt.queryEditableText().setTextContents("")
    alt.queryComponent().grabFocus()
    poll(lambda: alt.getState().contains(pyatspi.STATE_FOCUSED), bool, "the focus in Alt")
    pyatspi.Registry.generateKeyboardEvent(0, "civil", pyatspi.KEY_STRING)
    poll(lambda: shown_notices(window), lambda value: value == ["1 altitude: Civil twilight -6"],
         "the list under Alt, announced")
    pyatspi.Registry.generateKeyboardEvent(0xFF54, None, pyatspi.KEY_SYM)  # Down
    poll(lambda: shown_notices(window), lambda value: value == ["Civil twilight -6, 1 of 1"],
         "Down in the list under Alt: the row and its position")
    pyatspi.Registry.generateKeyboardEvent(0xFF0D, None, pyatspi.KEY_SYM)  # Return
    poll(lambda: text_of(alt), lambda value: value == "-6", "Alt after choosing civil twilight")
    if not alt.getState().contains(pyatspi.STATE_FOCUSED):
        fail("the list under Alt took the focus")


def main():
    app = find_application(int(sys.argv[1]))
    # The program joins the bus before it shows its window.
    def shown_dialogs():
        return [obj for obj in app if obj.getRole() == pyatspi.ROLE_DIALOG
                and obj.getState().contains(pyatspi.STATE_SHOWING)]

    windows = poll(shown_dialogs, bool, "the window on the bus")
    if len(windows) != 1:
        sys.exit(f"FAIL: expected one dialog, found {[w.getRoleName() for w in app]}")
    window = windows[0]
    boxes = {obj.name: obj for obj in descendants(window) if obj.getRole() == pyatspi.ROLE_TEXT}

    check_names(boxes)
    check_descriptions(boxes)
    check_attribute_runs(boxes)
    if all(name in boxes for name in INPUTS + [SUNRISE, SUNSET]):
        check_calculate(window, boxes, {},
                        {CAPTION["txtDJ2000"]: "-255.5", SUNRISE: "04:07", SUNSET: "19:50"}, {},
                        f"{SUNRISE} 04:07. {SUNSET} 19:50.")
        polar = "The Sun stays above -0.833\u00b0 all day: no {}. The time shown is the Sun's lowest point."
        # "none" before the time: who stops listening early has heard no sunrise.
        said = "{}: none, the Sun stays above -0.833\u00b0 all day; its lowest point at 00:01."
        check_calculate(window, boxes,
                        {CAPTION["txtYear"]: "2000", CAPTION["txtMonth"]: "6",
                         CAPTION["txtLat"]: "70", CAPTION["txtAlt"]: "-0.833"},
                        {SUNRISE: "00:01", SUNSET: "00:01"},
                        {SUNRISE: polar.format("sunrise"), SUNSET: polar.format("sunset")},
                        f"{said.format('Sunrise')} {said.format('Sunset')}")
        check_attribute_runs(boxes)
        check_place_list(window, boxes)
        check_altitude_list(window, boxes)
    press(window, CAPTION["Command2"])
    if failures:
        sys.exit(f"{len(failures)} check(s) failed")
    print("all checks passed")


if __name__ == "__main__":
    main()
