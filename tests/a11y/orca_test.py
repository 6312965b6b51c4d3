"""A whole game of Pellix heard through Orca, the screen reader Debian ships.

Runs on a virtual X server (DISPLAY) inside a private session bus: starts the
accessibility bus, a window manager, Orca with a speech server that makes no
sound, and Pellix. Then it plays by keys only, as a blind player would, and
after each key checks what Orca decided to say, read from Orca's debug log.
The whole exchange (key, then what was said) is written to a transcript.

    orca_test.py PELLIX TRANSCRIPT

Every process it starts is ended by its pid, with all that they started,
also when a check fails.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SETTINGS = os.path.join(HERE, "orca")


class Failure(Exception):
    pass


def descendants(pid):
    """Every living process started by pid, and by those, from /proc."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", encoding="utf-8", errors="replace") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(entry))
    found, todo = [], [pid]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def end_all():
    """Ends every process this test started, and theirs."""
    for sig in (signal.SIGTERM, signal.SIGKILL):
        pids = descendants(os.getpid())
        for pid in pids:
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass
        deadline = time.time() + 3
        while time.time() < deadline and descendants(os.getpid()):
            try:
                os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                break
            time.sleep(0.1)


class OrcaLog:
    """The sentences Orca decided to speak, as its debug log grows."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = None
        self.spoken = []

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                text = log.read()
                self.offset = log.tell()
        except FileNotFoundError:
            return
        for line in text.splitlines():
            if self.partial is not None:
                self._add(line.strip())
                continue
            marker = line.find("SPEECH OUTPUT: '")
            if marker >= 0:
                self.partial = ""
                self._add(line[marker + len("SPEECH OUTPUT: '"):])

    def _add(self, piece):
        # A sentence ends with its closing quote before the voice settings.
        for end in ("'{", "' {"):
            if end in piece:
                self.spoken.append((self.partial + piece.split(end)[0]).strip())
                self.partial = None
                return
        self.partial += piece


def type_like_a_person(key):
    """Presses a key or a chord ("alt+e") with a hand's timing: the modifiers
    go down first and are held a moment before the key. While a screen reader
    listens, Qt holds every key event until the reader answers and then plays
    it again; a chord sent at machine speed (a few ms apart) loses that race
    now and then, and Alt+E opened the Edit menu only to close it at once
    (up to one chord in six here; none in sixty at a hand's pace)."""
    *modifiers, last = key.split("+")
    for modifier in modifiers:
        subprocess.run(["xdotool", "keydown", modifier], check=True)
        time.sleep(0.1)
    subprocess.run(["xdotool", "key", last], check=True)
    for modifier in reversed(modifiers):
        time.sleep(0.05)
        subprocess.run(["xdotool", "keyup", modifier], check=True)


class Listener:
    def __init__(self, log, transcript):
        self.log = log
        self.transcript = transcript

    def heard_since(self, start):
        self.log.read()
        return self.log.spoken[start:]

    def press(self, key, expect=(), wait=30.0, settle=1.2, any_of=()):
        """Presses key, waits until every text in expect (and one of any_of)
        has been said, and lets the speech that follows arrive. Returns what
        was said."""
        start = len(self.log.spoken)
        type_like_a_person(key)
        return self.listen(key, start, expect, wait, settle, any_of)

    def press_status_bar(self, expect=()):
        """Orca's key for the status bar: Insert and Enter on the keypad, twice."""
        start = len(self.log.spoken)
        subprocess.run(["xdotool", "keydown", "KP_Insert"], check=True)
        time.sleep(0.1)
        subprocess.run(["xdotool", "key", "--delay", "60", "KP_Enter", "KP_Enter"], check=True)
        time.sleep(0.05)
        subprocess.run(["xdotool", "keyup", "KP_Insert"], check=True)
        return self.listen("(status bar)", start, expect)

    def listen(self, label, start, expect=(), wait=30.0, settle=1.2, any_of=()):
        # With nothing expected, the first sentence is still awaited a while,
        # so that a slow machine's late speech is not taken for the next key's
        # (Tab is pressed until a control is heard). Some keys are silent.
        if not expect and not any_of:
            wait = min(wait, 4.0)
        deadline = time.time() + wait
        while time.time() < deadline:
            heard = self.heard_since(start)
            said = " | ".join(heard)
            if heard and all(text in said for text in expect) \
                    and (not any_of or any(text in said for text in any_of)):
                break
            time.sleep(0.1)
        time.sleep(settle)
        heard = self.heard_since(start)
        self.transcript.append((label, heard))
        print(f"{label:>12} → {' | '.join(heard)}", flush=True)
        said = " | ".join(heard)
        missing = [text for text in expect if text not in said]
        if any_of and not any(text in said for text in any_of):
            missing.append(" or ".join(any_of))
        if missing:
            raise Failure(f"after {label} Orca did not say {missing}; it said {heard}")
        return heard


def read_rules_to_the_position(listener, rules, position, last_words, whole_words):
    """Reads the rules with Down from their first line until the keys go on
    to the position: the rules' last words are heard before it, each of
    whole_words on one line; Up from the position comes back to the rules'
    last line (Orca reads the line, as for any Up)."""
    heard = []
    for _ in range(60):
        said = " | ".join(listener.press("Down"))
        if f"{position} read only text" in said:
            break
        heard.append(said)
    else:
        raise Failure("Down never went on from the rules to the position")
    lines = " | ".join(heard)
    if not heard or last_words not in heard[-1]:
        raise Failure(f"the rules' last line ({last_words}) was not read before the position: {lines}")
    for words in whole_words:
        if words not in lines:
            raise Failure(f"'{words}' was not read on one line: {lines}")
    listener.press("Up", [last_words])
    listener.press("Down", [f"{position} read only text"])


def read_the_box(listener, labels, link):
    """The box just opened is read whole, its labels in their order; Tab
    reaches its link, told as a link."""
    said = " | ".join(listener.press("Return", labels))
    places = [said.index(label) for label in labels]
    if places != sorted(places):
        raise Failure(f"the box's labels were read out of order: {said}")
    # (A payment code says the same address as its description, no link.)
    for _ in range(6):
        if f"{link} link" in " | ".join(listener.press("Tab")):
            break
    else:
        raise Failure(f"Tab never reached the link {link}, told as a link")
    listener.press("Escape")


def start_programs(pellix, workdir, language="C.UTF-8"):
    env = dict(os.environ)
    env.update(GSETTINGS_BACKEND="memory", LC_ALL="C.UTF-8", LANG="C.UTF-8",
               NO_AT_BRIDGE="0")
    for name in ("LANGUAGE", "LC_MESSAGES"):
        env.pop(name, None)
    env.pop("QT_QPA_PLATFORM", None)
    subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    prefs = os.path.join(workdir, "orca-prefs")
    shutil.copytree(SETTINGS, prefs)
    log_path = os.path.join(workdir, "orca-debug.log")
    orca = subprocess.Popen(["orca", "-u", prefs, "--debug-file", log_path], env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    log = OrcaLog(log_path)
    deadline = time.time() + 30
    while time.time() < deadline:
        log.read()
        if any("Screen reader on" in sentence for sentence in log.spoken):
            break
        if orca.poll() is not None:
            output = orca.stdout.read().decode(errors="replace")
            raise Failure(f"Orca stopped at start ({orca.returncode}): {output.strip()}"
                          " (is another Orca of this user running?)")
        time.sleep(0.2)
    else:
        raise Failure("Orca did not start")

    # The program follows the desktop's language; Orca speaks its own words
    # (roles, states) in English either way.
    app_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG=language)
    app_env.pop("LC_ALL")
    with open(os.path.join(workdir, "pellix.log"), "w", encoding="utf-8") as output:
        subprocess.Popen([pellix], env=app_env, stdout=output, stderr=subprocess.STDOUT)
    return log


def play(listener, log):
    # The window opens with the keys on "游戏初始化".
    listener.listen("(start)", 0, ["Pellix", "游戏初始化"], wait=30)

    # The settings: name and value on focus, the new value on a change, and
    # the depth that follows the rows.
    listener.press("Tab", ["必胜秘籍"])
    listener.press("Tab", ["行数", "3"])
    listener.press("Down", ["4", "深度随之改为 9"])
    listener.press("Up", ["3", "深度随之改为 7"])
    listener.press("Tab", ["深度", "7"])

    # The rules, read on opening and line by line.
    listener.press("F1", ["规则和必胜方法", "规则："])
    listener.press("Down", ["拿走最后一张牌的一方输"])
    listener.press("Down", ["必胜方法"])
    listener.press("Escape")

    # A new game: the board takes the keys; a move chosen and played, and
    # the computer's answer heard without asking.
    listener.press("ctrl+n", ["新的一局", "Step 0 初始 : 3 5 7", "轮到你了",
                              "规则：拿走最后一张牌的输"])

    listener.press("Down", ["第 1 行：3 张，留 2 张"])
    listener.press("Up", ["已是第一行"])  # a key that does nothing says why
    listener.press("Left", ["留 1 张"])
    listener.press("Right", ["留 2 张"])
    listener.press("Return", ["你从第 1 行拿走 1 张", "电脑从第", "轮到你了"])

    # The status bar read on request: the score, and the clock as its time.
    said = " | ".join(listener.press_status_bar(["战绩 胜 0 负 0", "时钟 "]))
    if not any(c.isdigit() for c in said.split("时钟 ")[1][:8]):
        raise Failure(f"the clock was read without its time: {said}")

    # A greyed menu item is reached, and says why it cannot be used.
    listener.press("alt+e", ["牌色"])
    for _ in range(10):
        said = " | ".join(listener.press("Down"))
        if "重做" in said:
            if "没有可以重做的棋" not in said:
                raise Failure(f"the greyed 重做 did not say why: {said}")
            break
    else:
        raise Failure("the arrows never reached 重做")
    listener.press("Escape")
    listener.press("Escape")

    # Where the game stands, asked for, and said again.
    listener.press("ctrl+i", ["轮到你了", "第 1 行", "第 3 行", "上一步：电脑从第"])
    listener.press("ctrl+shift+i", ["轮到你了", "上一步：电脑从第"])

    # The rules read line by line to their last, the words never broken;
    # then the position, and back. Its description says its two phrases apart.
    listener.press("F1", ["规则和必胜方法", "规则：", "第 2 步后的局面。轮到你"])
    read_rules_to_the_position(listener, "规则和必胜方法", "局面", "只能拿走",
                               ["轮到的一方必须拿走它", "拿走最后一张牌的一方输"])
    listener.press("Down", ["第 1 行"])
    for _ in range(6):
        if "异或和" in " | ".join(listener.press("Down")):
            break
    else:
        raise Failure("the arrows never reached the xor of the rows")
    listener.press("Escape")

    # The hint, a take-back and its redo.
    listener.press("ctrl+h", ["提示："])
    listener.press("ctrl+z", ["回到第 0 步", "Step 0 初始 : 3 5 7"])
    listener.press("ctrl+y", ["你从第 1 行拿走 1 张", "电脑从第"])

    # A move typed in the grid: entered, the cell is read with its row; a key
    # that leaves the cursor says why; the move is played by one Return.
    listener.press("shift+Tab", ["走棋表格", "行号 1", "输入"])
    listener.press("Right", ["第 1 行", "只有这一列可以输入"])
    said = listener.press("Down", ["行号 2", "输入"])
    counts = [int(text.split("输入 ")[1].split(".")[0]) for text in said if "输入 " in text]
    if not counts or counts[-1] < 1:
        raise Failure(f"no count read in the input column: {said}")
    listener.press(str(counts[-1] - 1))
    listener.press("Return", ["拿走 1 张", "电脑从第"])

    # The review: its summary as it opens; a cell of its strip says its
    # rating and who stands to win; then back to the game.
    listener.press("ctrl+r", ["复盘", "好棋", "复盘停在最后一步"])
    listener.press("shift+Tab", ["图例", "彩色格："])
    listener.press("Down")
    listener.press("shift+Tab", ["局势"])
    listener.press("Tab", ["图例"])
    listener.press("Tab", ["table"])
    listener.press("shift+Tab", ["图例"])
    listener.press("shift+Tab", ["局势"])
    listener.press("Home", ["好棋，之后"])
    listener.press("Left", ["已是第一步"])
    listener.press("Up")
    listener.press("Escape")

    # Hints played with Return on the board until the game ends: each answer
    # of the computer, and the end, said unasked.
    listener.press("Tab", ["牌桌"])
    for _ in range(20):
        listener.press("ctrl+h", ["提示："])
        said = " | ".join(listener.press("Return", any_of=["电脑从第", "你赢了", "你输了"]))
        if "你赢了" in said or "你输了" in said:
            break
    else:
        raise Failure("the game did not end")
    if "再来一局" not in said:
        said += " | " + " | ".join(listener.listen("(the end)", len(log.spoken), ["再来一局"]))
    # The score with the result, read with the alert.
    if "战绩 胜" not in said:
        said += " | " + " | ".join(listener.listen("(the score)", len(log.spoken), ["战绩 胜"]))
    # The winner line once, after the moves.
    for winner in ("玩家胜", "电脑胜"):
        if said.count(winner) > 1:
            raise Failure(f"the winner line was said {said.count(winner)} times: {said}")

    # Again: the keys go back to the board, on its first row.
    listener.press("Return", ["新的一局", "第 1 行：3 张，留 2 张"])
    listener.press("Return", ["你从第 1 行拿走 1 张", "电脑从第"])

    # The log, line by line.
    for _ in range(8):
        if "对局记录" in " | ".join(listener.press("Tab")):
            break
    else:
        raise Failure("Tab never reached the log")
    listener.press("Up", ["Step 1 玩家: 2 5 7"])
    listener.press("Up", ["Step 0 初始 : 3 5 7"])
    listener.press("Down", ["Step 1 玩家: 2 5 7"])

    # Looking back at an earlier step, the board is still in the Tab ring.
    for _ in range(4):
        if "Step" in " | ".join(listener.press("Tab")):
            break
    else:
        raise Failure("Tab never reached the step list")
    listener.press("Up", ["正在回看"])
    for _ in range(8):
        if "牌桌" in " | ".join(listener.press("shift+Tab")):
            break
    else:
        raise Failure("looking back, shift+Tab never reached the board")
    listener.press("Return", ["轮到你了"])

    # 从此步继续 from the start, where it is the player's turn: said once.
    for _ in range(10):
        if "combo box" in " | ".join(listener.press("Tab")):
            break
    else:
        raise Failure("Tab never reached the step list")
    listener.press("Up", ["正在回看第 1 步"])
    listener.press("Up", ["正在回看第 0 步"])
    listener.press("alt+e", ["牌色"])
    for _ in range(10):
        if "从此步继续" in " | ".join(listener.press("Down")):
            break
    else:
        raise Failure("the arrows never reached 从此步继续")
    said = " | ".join(listener.press("Return", ["回到第 0 步", "Step 0 初始"]))
    if said.count("Step 0 初始") != 1:
        raise Failure(f"从此步继续 was said {said.count('Step 0 初始')} times: {said}")

    # The menus by Alt and their first letters.
    listener.press("alt+f", ["新游戏"])
    listener.press("Escape")
    listener.press("Escape")
    listener.press("alt+e", ["牌色"])
    listener.press("Escape")
    listener.press("Escape")
    listener.press("alt+h", ["About"])
    listener.press("Escape")
    listener.press("Escape")

    # The About box read whole, in order, its links told as links; the
    # Donation box too.
    listener.press("alt+h", ["About"])
    read_the_box(listener, ["Pellix", "Developers :", "Website (网站) :", "Donation (捐助) :"],
                 "www.velmor.com")
    listener.press("alt+h", ["About"])
    listener.press("Down", ["Donation"])
    read_the_box(listener, ["Donation (捐助) :"], "http://www.velmor.com/?page_id=4813")

    # The move values: turning them on is said.
    listener.press("alt+e", ["牌色"])
    for _ in range(12):
        if "显示胜负" in " | ".join(listener.press("Down")):
            break
    else:
        raise Failure("the arrows never reached 显示胜负")
    listener.press("Return", ["已打开显示胜负"])

    # The computer opens the next game: the new game is said once, and the
    # computer's opening move after it.
    for _ in range(16):
        if "玩家先下" in " | ".join(listener.press("Tab")):
            break
    else:
        raise Failure("Tab never reached 次序")
    listener.press("Down", ["已是最后一项"])
    listener.press("Up", ["电脑先下", "下一局生效"])
    # Left after a move: said to be unfinished; the computer's opening once,
    # after the new game's start and rule.
    said = " | ".join(listener.press("ctrl+n", ["新的一局", "电脑从第", "上一局未完"], settle=3))
    for once in ("新的一局", "电脑从第"):
        if said.count(once) != 1:
            raise Failure(f"{once} was said {said.count(once)} times: {said}")
    if not said.index("新的一局") < said.index("规则：拿走最后一张牌的输") < said.index("电脑从第"):
        raise Failure(f"the computer's move was said before the new game: {said}")

    # 再说一遍 after a switch to English speaks English.
    listener.press("alt+h", ["About"])
    for _ in range(8):
        if "语言" in " | ".join(listener.press("Up")):
            break
    else:
        raise Failure("the arrows never reached the language menu")
    listener.press("Right")
    for _ in range(3):
        if "English" in " | ".join(listener.press("Down")):
            break
    listener.press("Return")
    said = " | ".join(listener.press("ctrl+shift+i", ["Step 1"]))
    if "电脑" in said:
        raise Failure(f"said again in Chinese after switching to English: {said}")
    listener.press("alt+h", ["About"])
    for _ in range(8):
        if "Language" in " | ".join(listener.press("Up")):
            break
    listener.press("Right")
    for _ in range(3):
        if "中文" in " | ".join(listener.press("Down")):
            break
    listener.press("Return")

    # "必胜秘籍": its summary, and each line with its number.
    for _ in range(16):
        if "必胜秘籍 push button" in " | ".join(listener.press("Tab")):
            break
    else:
        raise Failure("Tab never reached 必胜秘籍")
    listener.press("Return", ["15 个必胜局面"])
    listener.press("Down", ["第 2 个"])
    listener.press("Escape")

    # The strategy over the review, both closed by Escape: no tab list is
    # left behind, and the status bar reads the score and the clock.
    listener.press("ctrl+r", ["复盘"])
    listener.press("F1", ["规则和必胜方法"])
    listener.press("Escape", ["复盘"])
    listener.press("Escape")
    listener.press_status_bar(["战绩 胜", "时钟 "])
    for _ in range(16):
        said = " | ".join(listener.press("Tab"))
        if "tab list" in said or "选项卡" in said:
            raise Failure(f"Tab stopped on a tab list: {said}")
        if "必胜秘籍" in said:
            break
    else:
        raise Failure("Tab never came round the window")


def play_in_english(listener, log):
    """A game's opening on a desktop whose language is English."""
    listener.listen("(start)", 0, ["Pellix", "Start Game"], wait=30)
    listener.press("ctrl+n", ["New game", "Step 0 Start: 3 5 7", "Your turn"])
    listener.press("Down", ["Row 1"])
    listener.press("Left", ["Leave 1 card"])
    listener.press("Return", ["You took 2 cards from row 1", "The computer took", "Your turn"])
    listener.press_status_bar(["Score: won 0, lost 0", "Clock "])
    listener.press("ctrl+i", ["Your turn", "Last move: The computer took"])

    # The rules in English, line by line to the position and back.
    listener.press("F1", ["Rules and how to win", "Rules:", "Position after step 2. Next to move"])
    read_rules_to_the_position(listener, "Rules and how to win", "Position", "had to be taken",
                               ["Whoever takes the last card loses"])
    listener.press("Escape")

    # The About box in English: every label, the short ones too, in order.
    listener.press("alt+h", ["About"])
    read_the_box(listener, ["Pellix", "Developers :", "Dr. Orvane", "Website :", "Donation :"],
                 "www.velmor.com")

    # A weaker computer, chosen in the menu, is named as the next game starts.
    listener.press("alt+e", ["Card Color"])
    for _ in range(6):
        if "Computer Strength" in " | ".join(listener.press("Down")):
            break
    else:
        raise Failure("the arrows never reached Computer Strength")
    listener.press("Right", ["Beginner"])
    listener.press("Return", ["Beginner"])
    listener.press("ctrl+n", ["New game", "Computer strength: Beginner"])


def play_with_the_coach_and_practice(listener, log):
    """The coach's stop heard with its buttons, taken back and gone on; then
    a puzzle asked, answered and left."""
    listener.listen("(start)", 0, ["Pellix", "游戏初始化"], wait=30)
    listener.press("alt+e", ["牌色"])
    for _ in range(14):
        if "教练" in " | ".join(listener.press("Down")):
            break
    else:
        raise Failure("the arrows never reached 教练")
    listener.press("Return")
    listener.press("ctrl+n", ["新的一局", "轮到你了"])
    listener.press("Down", ["第 1 行：3 张，留 2 张"])
    listener.press("Left", ["留 1 张"])
    listener.press("Left", ["留 0 张"])
    # The move, the coach's sentence after it, and the keys on "让电脑走".
    said = " | ".join(listener.press(
        "Return", ["你从第 1 行拿走 3 张", "失误：这步之后对手能赢；本来可以第 1 行留 2 张",
                   "让电脑走"]))
    if "电脑从第" in said:
        raise Failure(f"the computer answered a move the coach stopped: {said}")
    listener.press("shift+Tab", ["重走这步"])
    listener.press("Return", ["回到第 0 步"])
    # The keys start again from the row they played in.
    listener.press("Up", ["第 1 行：3 张"])
    listener.press("Left")
    listener.press("Left", ["留 0 张"])
    listener.press("Return", ["失误：", "让电脑走"])
    listener.press("Return", ["电脑从第"])

    # A puzzle: its rows and the tally; an answer told at once; the next.
    listener.press("alt+f", ["新游戏"])
    listener.press("Down", ["练习"])
    listener.press("Return", ["找出必胜走法：第 1 行", "练习 答对 0 / 共 0"])
    listener.press("Down", ["行："])
    listener.press("Return", ["练习 答对", "共 1", "下一题"], any_of=["答对了：", "答错了："])
    listener.press("Return", ["找出必胜走法：第 1 行", "共 1"])
    listener.press("Escape", ["练习结束，回到对局"])


def main(pellix, transcript_path, english=False, coach=False):
    transcript = []
    workdir = tempfile.mkdtemp(prefix="pellix-orca-")
    try:
        log = start_programs(pellix, workdir, "en_US.UTF-8" if english else "zh_CN.UTF-8")
        game = play_in_english if english else play_with_the_coach_and_practice if coach else play
        game(Listener(log, transcript), log)
        return 0
    except Failure as failure:
        print("FAILED:", failure, flush=True)
        try:
            with open(os.path.join(workdir, "pellix.log"), encoding="utf-8",
                      errors="replace") as output:
                said = output.read().strip()
        except FileNotFoundError:
            said = ""
        if said:
            print("the program wrote:", *said.splitlines()[-30:], sep="\n  ", flush=True)
        return 1
    finally:
        end_all()
        with open(transcript_path, "w", encoding="utf-8") as out:
            for key, said in transcript:
                out.write(f"{key} → {' | '.join(said)}\n")
        print(f"transcript: {transcript_path}", flush=True)
        # Orca's log and the program's output (a sanitizer's report, say) are
        # kept beside the transcript, to see why.
        for name in ("orca-debug.log", "pellix.log"):
            kept = os.path.join(workdir, name)
            if os.path.exists(kept):
                shutil.copyfile(kept, f"{transcript_path}.{name}")
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    english = "--english" in sys.argv[3:]
    coach = "--coach" in sys.argv[3:]
    status = main(sys.argv[1], sys.argv[2], english, coach)
    if status == 0:
        print("PASSED: a game's opening heard in English through Orca" if english
              else "PASSED: the coach and the practice heard through Orca" if coach
              else "PASSED: a whole game heard through Orca")
    sys.exit(status)
