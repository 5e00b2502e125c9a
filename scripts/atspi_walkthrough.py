#!/usr/bin/python3
# A user with no mouse: drives the running program through the accessibility
# bus alone (AT-SPI), as a screen reader, switch access or a test robot does.
#   opens a data file, calculates, opens the graph window;
#   ticks the precision box and reads the outliers listed;
#   runs the bootstrap and fails to start anything else until it ends;
#   opens the preview, shows page 1, tries to print it through a .pdf link to
#   a setting, through one to a data file not yet there and over the data
#   file (each refused, the files kept) and prints it to a PDF file.
# Run by scripts/atspi_walkthrough.sh, which starts the X server, the buses and
# the program. Arguments: the data file, the PDF to write.
import os
import sys
import time

import pyatspi

DATA, PDF = sys.argv[1], sys.argv[2]
failures = []


def note(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "KORVEL":
            return app
    return None


def walk(node, depth=0, rows=False):
    """Every node below `node`; the rows of lists only when asked (the data
    list holds thousands)."""
    yield node
    if depth > 12 or (node.getRoleName() == "list" and not rows):
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1, rows)


def find(root, role, name=None, contains=None):
    for n in walk(root):
        if n.getRoleName() != role:
            continue
        if name is not None and n.name != name:
            continue
        if contains is not None and contains not in (n.name or ""):
            continue
        return n
    return None


def window_with(role, name=None, contains=None):
    """The program's top-level window holding such a control."""
    app = program()
    for i in range(app.childCount if app else 0):
        w = app.getChildAtIndex(i)
        if w is not None and find(w, role, name, contains) is not None:
            return w
    return None


def wait(what, fn, timeout=60.0):
    end = time.time() + timeout
    while time.time() < end:
        try:
            r = fn()
            if r:
                return r
        except Exception:
            pass
        time.sleep(0.1)
    note(False, "waited in vain: " + what)
    raise SystemExit(1)


def actions(node):
    try:
        a = node.queryAction()
    except NotImplementedError:
        return []
    return [a.getName(i) for i in range(a.nActions)]


def act(node, action="Press"):
    a = node.queryAction()
    for i in range(a.nActions):
        if a.getName(i) == action:
            a.doAction(i)
            return True
    return False


def sensitive(node):
    return node.getState().contains(pyatspi.STATE_SENSITIVE)


def press(window, name, role="push button"):
    b = wait(name, lambda: find(window, role, name))
    note(act(b), "pressed " + name)


def answer_box(button):
    """Presses `button` of the message box the program shows. Qt's buttons
    carry their mnemonic in the name ("はい(Y)"): the caption need only
    start it."""
    def box_button():
        for i in range(program().childCount):
            w = program().getChildAtIndex(i)
            if w is not None and w.getRoleName() in ("alert", "dialog"):
                b = find(w, "push button", contains=button)
                if b is not None and b.name.startswith(button):
                    return b
        return None
    note(act(wait("a box with " + button, box_button)), "answered " + button)


def file_dialog(path, accept, cancel="キャンセル"):
    """Types `path` into the file dialog shown and accepts it; its buttons
    must speak Japanese ("開く(O)", "キャンセル")."""
    def dialog():
        for i in range(program().childCount):
            w = program().getChildAtIndex(i)
            if w is not None and w.getRoleName() in ("dialog", "file chooser") and find(w, "push button", contains=accept):
                return w
        return None
    d = wait("a file dialog", dialog)
    note(find(d, "push button", contains=cancel) is not None, "file dialog offers " + accept + " and " + cancel)
    for n in walk(d):
        if n.getRoleName() == "text" and n.getState().contains(pyatspi.STATE_EDITABLE):
            try:
                n.queryEditableText().setTextContents(path)
            except NotImplementedError:
                continue
            if n.queryText().getText(0, -1) == path:
                break
    note(act(find(d, "push button", contains=accept)), "file dialog: " + path)


# ---- the data, the calculation, the graph window

main = wait("the main window", lambda: window_with("push button", "OPEN"))
press(main, "OPEN")
file_dialog(DATA, "開く")
wait("the pairs listed", lambda: find(main, "list").childCount > 0)
press(main, "計   算")
answer_box("はい")
graph_button = wait("GRAPH enabled", lambda: (lambda b: b if b and sensitive(b) else None)(find(main, "push button", "GRAPH")))
note(act(graph_button), "pressed GRAPH")
graph = wait("the graph window", lambda: window_with("check box", contains="精密さを評価する"))

# ---- the precision box: ticked through the bus, the outliers follow
box = find(graph, "check box", contains="精密さを評価する")
was = box.getState().contains(pyatspi.STATE_CHECKED)
note(act(box, "Toggle"), "toggled the precision box")
wait("the box ticked", lambda: box.getState().contains(pyatspi.STATE_CHECKED) != was)
rows = wait("outliers listed", lambda: [n.name for n in walk(find(graph, "list"), rows=True) if "外れ値" in (n.name or "")])
note(len(rows) > 0, "outliers listed: " + "; ".join(r.strip() for r in rows[:3]))

# ---- the bootstrap: nothing else starts while it runs
CONTROLS = ("push button", "check box", "radio button", "text", "combo box", "list")


def controls():
    """The controls of every window now open. Gathered before a run: while
    it runs the program answers the bus only between its passes."""
    found = []
    app = program()
    for i in range(app.childCount):
        for n in walk(app.getChildAtIndex(i)):
            if n.getRoleName() in CONTROLS:
                found.append(n)
    # The evaluation window's print, new-run and redraw buttons first: the
    # run may end before every control has been asked.
    first = ("印 刷", "再計算", "更 新")
    return sorted(found, key=lambda n: (n.name not in first, first.index(n.name) if n.name in first else 0))


def close_caution():
    """The run's closing caution (a high correlation), when it shows."""
    app = program()
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.getRoleName() in ("alert", "dialog") and find(w, "push button", "OK"):
            note(act(find(w, "push button", "OK")), "closed the run's caution: " + (w.name or ""))
            time.sleep(0.3)


def running():
    """The run's progress window is up."""
    app = program()
    return any(app.getChildAtIndex(i) is not None and app.getChildAtIndex(i).name == "ブートストラップ中"
               for i in range(app.childCount))


def during_run(nodes, what, must_catch=True):
    """Every control gathered, again and again while the run goes on: a
    control counts as checked only when the run was still going after its
    answer came."""
    if must_catch:
        wait(what + " under way", running, timeout=300)
    else:
        # A short run can be over before the first look: its window then stands.
        wait(what + " under way or over", lambda: running() or window_with("push button", "再計算"), timeout=300)
    checked, offered = set(), []
    while running():
        for n in nodes:
            try:
                on, acts = sensitive(n), actions(n)
            except Exception:
                continue  # gone with its window
            if not running():
                break
            checked.add(n.path if hasattr(n, "path") else id(n))
            if on or acts:
                offered.append(n.getRoleName() + " " + (n.name or ""))
            try:
                a = n.queryAction()
                for k in range(a.nActions):
                    a.doAction(k)
            except Exception:
                pass
    # The first run takes the replicates the file had (few): an optimised
    # build may end it before one answer comes back.
    if must_catch or checked:
        note(len(checked) > 0, "%s: %d of %d controls checked while it ran" % (what, len(checked), len(nodes)))
    else:
        print("     %s: over before a control could be asked" % what, flush=True)
    note(not offered, "%s: none sensitive or offering an action%s" % (what, "" if not offered else ": " + ", ".join(offered[:5])))
    close_caution()
    wait(what + " over", lambda: sensitive(find(window_with("push button", "再計算"), "push button", "RETURN")), timeout=120)


nodes = controls()
press(graph, "測定法の比較実験評価(定量検査の正確さ評価)")
answer_box("はい")
during_run(nodes, "first run", must_catch=False)
evaluation = wait("the evaluation window after the run", lambda: window_with("push button", "再計算"))

# A new run asked for on the evaluation window: its print, the redraw and a
# third run cannot be started meanwhile.
# The most replicates the window takes, typed through the bus: a long run.
for n in walk(evaluation):
    if n.getRoleName() == "text" and n.getState().contains(pyatspi.STATE_EDITABLE) and n.queryText().getText(0, -1).strip().isdigit():
        n.queryEditableText().setTextContents("3000")
nodes = controls()
press(evaluation, "再計算")
answer_box("はい")
# The bootstrap of the optimised build can finish even this run between two
# looks over the bus; the window tests hold what is refused meanwhile.
during_run(nodes, "second run", must_catch=False)
app = program()
titles = [app.getChildAtIndex(i).name for i in range(app.childCount) if app.getChildAtIndex(i) is not None]
note(not any("印刷プレビュー" in (t or "") for t in titles), "no preview opened meanwhile: %s" % titles)
note(not any(app.getChildAtIndex(i).getRoleName() == "alert" for i in range(app.childCount)), "no question box left open")

# ---- back to the graph window, the preview, page 1 to a PDF
press(evaluation, "RETURN")
graph = wait("the graph window again", lambda: window_with("check box", contains="精密さを評価する"))
press(graph, "印 刷")
preview = wait("the preview", lambda: window_with("push button", "画面全体の印刷"))
# The preview opens on page 1, whose button is then off: another page first.
press(preview, "散 布 図")
wait("画面全体の印刷 enabled", lambda: sensitive(find(preview, "push button", "画面全体の印刷")))
press(preview, "画面全体の印刷")
wait("page 1 shown", lambda: not sensitive(find(preview, "push button", "画面全体の印刷")))
press(preview, "印 刷")
# With no printer the page goes to a PDF. First names that lead elsewhere,
# each refused with no question from the dialog (its box has no OK), the
# dialog coming back for another name: a .pdf link to the folder setting, a
# .pdf link to a data file not yet there, the data file's own name.
work = os.path.dirname(os.path.abspath(PDF))
setting = os.path.join(work, "SYS_F", "F_BASYO")
to_setting = os.path.join(work, "EXPORT_F", "p.pdf")
os.symlink("../SYS_F/F_BASYO", to_setting)
new_data = os.path.join(os.path.dirname(DATA), "NEW.CSV")
to_new_data = os.path.join(os.path.dirname(DATA), "new.pdf")
os.symlink("NEW.CSV", to_new_data)
with open(DATA, "rb") as f:
    data_bytes = f.read()
with open(setting, "rb") as f:
    setting_bytes = f.read()
for name in (to_setting, to_new_data, DATA):
    file_dialog(name, "保存")
    answer_box("OK")
file_dialog(PDF, "保存")
with open(DATA, "rb") as f:
    note(f.read() == data_bytes, "the data file kept its bytes")
with open(setting, "rb") as f:
    note(f.read() == setting_bytes, "the setting behind p.pdf kept its bytes")
note(os.path.islink(to_setting) and os.path.islink(to_new_data), "the links stay links")
note(not os.path.lexists(new_data), "no NEW.CSV made through new.pdf")
print("%d failure(s)" % len(failures))
sys.exit(1 if failures else 0)
