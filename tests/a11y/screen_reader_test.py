"""A whole game of Pellix played through the accessibility bus alone.

Starts the AT-SPI bus and Pellix, finds the game with pyatspi, reads the
board's rows, starts a game by the "游戏初始化" button's action, hears the
hint said, and plays the game to its end with the board's keys, choosing each
move from the row names (one card from the fullest row), following the row the
keys choose (focused, or said where it kept the focus), and waiting for the
computer's move to be said by the status bar's notification, which shows anew
for every sentence. At the end the result must be said and the result panel
must have the focus. The main window's accessible tree is written to the dump
file, and no node in it that takes the focus may be unnamed.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROMPT = "规则：拿走最后一张牌的输。点「游戏初始化」开始新的一局"
KEY_UP, KEY_DOWN, KEY_RETURN = 0xFF52, 0xFF54, 0xFF0D


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def pump(seconds):
    """Lets AT-SPI events arrive for a while."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(condition, seconds, what):
    end = time.time() + seconds
    while time.time() < end:
        pump(0.05)
        value = condition()
        if value:
            return value
    raise Failure(f"timed out waiting for {what}")


def find(node, predicate):
    if predicate(node):
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            found = find(child, predicate)
            if found is not None:
                return found
    return None


def rows(board):
    return [board.getChildAtIndex(i).name for i in range(board.childCount)]


def focusable_unnamed(node, path, out, lines, depth=0):
    state = node.getState()
    focusable = state.contains(pyatspi.STATE_FOCUSABLE)
    name = (node.name or "").strip()
    lines.append(f"{'  ' * depth}{node.getRoleName()} '{node.name}'"
                 + (f" — {node.description}" if node.description else "")
                 + (" [focusable]" if focusable else ""))
    if focusable and not name:
        out.append(f"{path}/{node.getRoleName()}")
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            focusable_unnamed(child, f"{path}/{node.getRoleName()}:{name}", out, lines, depth + 1)


def main(pellix_path, dump_path):
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    time.sleep(0.5)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    pellix = subprocess.Popen([pellix_path], env=env)
    try:
        play(pellix, dump_path)
    finally:
        pellix.terminate()
        pellix.wait(10)
        bus.terminate()


def play(pellix, dump_path):
    def application():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and (app.name or "").lower() == "pellix":
                return app
        return None

    app = wait_for(application, 20, "Pellix on the accessibility bus")
    frame = wait_for(lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_FRAME
                                  and (n.name or "").startswith("Pellix")), 10, "the main window")
    board = find(frame, lambda n: n.name == "牌桌")
    check(board is not None, "no node named 牌桌")
    check(board.getRole() == pyatspi.ROLE_LIST, f"the board is a {board.getRoleName()}, not a list")
    check(board.childCount == 0, "rows on the board before a game")
    check(board.description == PROMPT, f"the blank board says {board.description!r}")
    print("before the first game the board says:", board.description)

    described = []
    focused = []

    def on_showing(event):
        if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            described.append(event.source.name)

    def on_focus(event):
        if event.detail1 == 1:
            focused.append((event.source.getRoleName(), event.source.name))

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")

    start = find(frame, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                 and n.name == "游戏初始化")
    check(start is not None, "no 游戏初始化 button")
    action = start.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    press = next((i for i, n in enumerate(names) if n.lower() in ("press", "click")), 0)
    action.doAction(press)
    wait_for(lambda: board.childCount == 3, 10, "the three rows of a new game")
    check(rows(board) == ["第 1 行：3 张", "第 2 行：5 张", "第 3 行：7 张"],
          f"rows after a new game: {rows(board)}")
    print("rows:", rows(board))

    # On a desktop without a window manager nothing makes the window active:
    # a click in the board's margin (no card there) does, as any click would.
    # Then the board takes the focus through its accessible action.
    x, y, w, h = board.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + 3, y + h - 3, "b1c")
    pump(0.5)
    board.queryComponent().grabFocus()
    wait_for(lambda: board.getState().contains(pyatspi.STATE_FOCUSED), 10, "the board's focus")

    # The hint (Edit → 提示, through its accessible action) is said.
    described.clear()
    hint_item = find(frame, lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == "提示")
    check(hint_item is not None, "no menu item 提示")
    hint_item.queryAction().doAction(0)
    hint = wait_for(lambda: next((text for text in described if "提示：" in text), None),
                    10, "the hint to be said")
    print("hint:", hint.split("。", 2)[-1])

    moves = 0
    announced = []
    while moves < 40:
        if "你赢了" in board.description or "你输了" in board.description:
            break
        # The player's way, read from the rows: one card from the fullest row.
        counts = [int(name.split("：")[1].split(" ")[0]) for name in rows(board)]
        fullest = counts.index(max(counts))
        described.clear()
        wanted = f"第 {fullest + 1} 行：{counts[fullest]} 张，留 {counts[fullest] - 1} 张"
        chosen = None
        # The keys start from the row played last: Down walks the rows below
        # it, and past the last row, where nothing more is said, Up walks back.
        key = KEY_DOWN
        for _ in range(2 * len(counts) + 1):
            focused.clear()
            described.clear()
            pyatspi.Registry.generateKeyboardEvent(key, None, pyatspi.KEY_SYM)
            # The row takes the focus; the row that kept it after a move is said.
            try:
                chosen = wait_for(lambda: next((name for role, name in focused
                                                if role == "list item"), None)
                                  or next((text.split("。")[-1] for text in described
                                           if text.split("。")[-1].startswith("第")), None),
                                  3, "a row to take the focus or be said")
            except Failure:
                check(key == KEY_DOWN, "neither Down nor Up chose another row")
                key = KEY_UP
                continue
            if chosen == wanted:
                break
        check(chosen == wanted, f"the keys chose {chosen!r}, not {wanted!r}")
        print("chosen:", chosen)
        focused.clear()
        pyatspi.Registry.generateKeyboardEvent(KEY_RETURN, None, pyatspi.KEY_SYM)
        moves += 1
        said = wait_for(lambda: next((text for text in described
                                      if "电脑从第" in text or "你赢了" in text
                                      or "你输了" in text), None),
                        10, "the computer's move or the result to be announced")
        print("announced:", said)
        announced.append(said)
        pump(0.8)  # the animation of the answer and its beat

    result = board.description
    check("你赢了" in result or "你输了" in result, f"no result said at the end: {result!r}")
    check(any("电脑从第" in text for text in announced),
          "the computer's moves were never announced")
    focus = wait_for(lambda: next((name for role, name in focused if role == "push button"), None),
                     10, "the result panel's focus")
    check(focus == "再来一局", f"the focus went to {focus!r}, not 再来一局")
    panel = find(board, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "再来一局")
    check(panel is not None, "the result panel is not in the board's accessible tree")
    print("result:", result)
    print("focus at the end:", focus)

    unnamed, lines = [], []
    focusable_unnamed(frame, "", unnamed, lines)
    with open(dump_path, "w", encoding="utf-8") as dump:
        dump.write("\n".join(lines) + "\n")
    print(f"accessible tree of the main window: {len(lines)} nodes, written to {dump_path}")
    check(not unnamed, "focusable nodes without a name:\n  " + "\n  ".join(unnamed))


if __name__ == "__main__":
    try:
        main(sys.argv[1], sys.argv[2])
    except Failure as failure:
        print("FAILED:", failure)
        sys.exit(1)
    print("PASSED: a whole game played through the accessibility bus")
