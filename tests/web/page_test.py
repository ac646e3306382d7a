#!/usr/bin/python3
"""The web page in a browser engine (tests/web/browsers.py: Chromium, Firefox or WebKitGTK).

    page_test.py --engine firefox --site build/web/site --program build/web/tests/web/page-program \
                 --traces traces.json --expected expected.json [unittest arguments, e.g. Geometry]
    page_test.py --groups     # the groups, one a line, which CMake runs in every engine

Each test loads the page afresh, so it starts from the start-up sequence. The expected figures
are the window suite's, written by hand from the calculator's description (tests/window/expected.h),
through expected-json: pixel rectangles at 15 twips to a CSS pixel, every caption, shortcut and
text; the menus' roles and the page's outer widths are this file's own. The traces come from
the engine's trace fixtures, through trace-json. Nothing here sleeps: Timer1 is ticked by
the test, and each event is awaited until the page has finished it. What an engine cannot be
made to do is skipped there, by name, with the reason; when every test it ran was skipped, the
run exits with SKIPPED, which CTest reports as a skip.
"""
import argparse
import collections
import functools
import hashlib
import http.server
import json
import os
import runpy
import sys
import threading
import unittest
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browsers  # noqa: E402


# The page before the window is drawn into it at build time.
TEMPLATE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "ui", "web", "index.html")
SERVE_WEB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "serve-web")
ServeWebHandler = runpy.run_path(SERVE_WEB, run_name="serve_web")["Handler"]
SKIPPED = 77  # the exit status of a run that skipped every test it ran


class Handler(ServeWebHandler):
    """The page's folder as scripts/serve-web serves it, with the page's program as the tests build it:
    the same objects and one entry point more, which reads the calculator's state (page_state.cpp),
    and the service worker that keeps it. Each answer is written down in the server's log."""

    def translate_path(self, path):
        name = urllib.parse.urlsplit(path).path.rsplit("/", 1)[-1]
        if name in ("calc.js", "calc.wasm", "sw.js"):
            return os.path.join(ARGS.program, name)
        return super().translate_path(path)

    def log_request(self, code="-", size="-"):
        self.server.answered.append((urllib.parse.urlsplit(self.path).path, int(code)))


ARGS = None
AXE = None  # axe-core's script, for the Audit tests


# --- Expected figures: the window suite's, written by hand (tests/window/expected.h), as expected-json
# writes them; main() reads them. The page's CSS pixels are those of a 96 dpi screen.
class Expected:
    ENGLISH, PERSIAN = 0, 1  # the languages in the switch's order

    def __init__(self, path):
        with open(path, encoding="utf-8") as file:
            figures = json.load(file)
        self.keys = figures["keys"]
        self.focus_order = [key["name"] for key in sorted(self.keys, key=lambda key: key["focus_order"])]
        self.function_keys = {key["name"] for key in self.keys if key["function"]}
        self.outlines = figures["outlines"]
        self.display = figures["display_standard"]["96"]
        self.client_height = figures["client_height"]["96"]
        self.language_tags = figures["language_tags"]
        self.at_start_up = {entry["name"]: entry["at_start_up"] for entry in figures["menu_entries"]}
        self.shortcuts = {entry["name"]: entry["shortcut"] for entry in figures["menu_entries"]}
        # Each language's menu captions and tool tips, by the control's name, as the switch sets them.
        self.captions = [{entry["name"]: entry["captions"][language] for entry in figures["menu_entries"]}
                         for language in range(len(self.language_tags))]
        self.tool_tips = [{key["name"]: key["tool_tips"][language] for key in self.keys}
                          for language in range(len(self.language_tags))]
        self.div_messages = figures["div_messages"]
        self.operator_div_title = figures["operator_div_title"]
        self.about_title = figures["about_title"]
        self.banner = figures["banner"]
        # The frame's and the boxes' own texts, {"ok": [English, Persian], ...}.
        self.frame_texts = figures["frame_texts"]


EXPECTED = None

# The menus: each item's name and role; their captions at start-up and shortcuts are the window suite's.
MENUS = {
    "File": [("ExitItem", "menuitem")],
    "View": [("standard", "menuitemcheckbox"), ("Sci", "menuitemcheckbox"), ("line", "separator"),
             ("Color", "menuitem"), ("Fontitem", "menuitem"), ("lin", "separator"), ("Lang", "menuitem")],
    "Help": [("Ab", "menuitem")],
}


def px(twips):
    """Twips to CSS pixels, a half upwards, as a 96 dpi screen shows them."""
    return (twips * 96 + 720) // 1440


class Server(http.server.ThreadingHTTPServer):
    # A first visit opens a dozen connections at once (the page's files and the worker's install);
    # on a busy machine the default backlog of 5 overflows before the server thread accepts them.
    request_queue_size = 64


# --- The page's driver: the browser, the server, and the page's events awaited.
class Page:
    def __init__(self, handler=None, browser=None):
        """handler: the server's request handler; the page's folder served as serve-web does by default.
        browser: what starts the browser; the engine under test through its driver by default."""
        self.server = Server(("127.0.0.1", 0), handler or functools.partial(Handler, directory=ARGS.site))
        self.server.answered = []  # (path, status) of every request, in order
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.browser = browser() if browser else browsers.launch(ARGS.engine)
        self.serving = True

    def close(self):
        self.browser.quit()
        self.stop_serving()

    def stop_serving(self):
        """The server gone: every request from now on is refused, as with no network."""
        if self.serving:
            self.server.shutdown()
            self.server.server_close()
            self.serving = False

    def load(self, url=None):
        self.browser.open(url or self.url)
        self.wait_for_start()

    def wait_for_start(self):
        """Waits until the page's program has started; fails at once on a document that is not the page."""
        opened = self.run("""
            const done = arguments[arguments.length - 1];
            const ready = () => {
              if (window.form1 && document.getElementById('Command34')) form1.idle().then(() => done(true));
              // about:blank counts as not there yet: WebKitGTK can be asked before it has left it.
              else if (location.protocol !== 'about:' && document.readyState !== 'loading' &&
                       !document.querySelector('script#calc-loader'))
                done(false);
              else setTimeout(ready, 10);
            };
            ready();""")
        if not opened:
            shown = self.js("return [location.href, document.title, document.body.innerText].join(' ')")
            raise AssertionError(f"not the page but: {shown!r}")
        self.js(RECORD_BOXES)

    def stop_clock(self):
        """Leaves Timer1's ticks to the test: the page then only records whether the clock runs."""
        self.js("form1.timer1Running = false;"
                "form1.setTimer1Running = (running) => { form1.timer1Running = running; };")

    def run(self, script, *args):
        return self.browser.run(script, *args)

    def js(self, script, *args):
        return self.browser.js(script, *args)

    def settle(self):
        """Waits until the page has handled every event; leaves an open box open."""
        return self.run(SETTLE + "settle(false).then(done);")

    def click(self, name, settle=True):
        self.browser.click(name)
        if settle:
            self.settle()

    def keys(self, *keys):
        """Keys pressed (browsers.KEYS) and text typed into the focused element, then awaited."""
        self.browser.keys(*keys)
        self.settle()

    def chord(self, modifier, key):
        self.browser.chord(modifier, key)
        self.settle()

    def attribute(self, name, attribute):
        return self.js("return document.getElementById(arguments[0]).getAttribute(arguments[1])", name, attribute)

    def text(self, name, part=None):
        """An element's text, or that of its child of the class part."""
        return self.js("""const e = document.getElementById(arguments[0]);
                          return (arguments[1] ? e.querySelector('.' + arguments[1]) : e).textContent;""", name, part)

    def focused(self):
        return self.js("return document.activeElement.id")

    def display(self):
        return self.js("return document.getElementById('T1').value")

    def state(self, member):
        return self.js("""const p = Module.ccall('calc_state_member', 'number', ['string'], [arguments[0]]);
                          return p ? UTF16ToString(p) : null;""", member)

    def rect(self, name):
        """An element's rectangle in CSS pixels relative to the client area."""
        return self.js("""const c = document.querySelector('.client').getBoundingClientRect();
                          const r = document.getElementById(arguments[0]).getBoundingClientRect();
                          return [r.left - c.left, r.top - c.top, r.width, r.height];""", name)

    def choose(self, name):
        """Chooses a menu item with the mouse: its menu's title, then the item."""
        menu = self.js("return document.getElementById(arguments[0]).closest('.menu').querySelector('.menu-title').id",
                       name)
        self.browser.click(menu)
        self.click(name)

    def open_box(self):
        return self.js("""const d = document.querySelector('dialog[open]');
                          if (!d) return null;
                          const icon = d.querySelector('.icon-exclamation');
                          const text = d.querySelector('.box-text');
                          return {title: d.querySelector('.box-title').textContent, text: text && text.textContent,
                                  icon: icon ? 'exclamation' : 'none',
                                  focused: document.activeElement.textContent,
                                  lang: text && text.lang, dir: text && text.dir};""")

    def press(self, *keys):
        """Keys pressed and released one after another, as the user types them, and awaited."""
        self.browser.press(*keys)
        self.settle()

    def ax_tree(self):
        self.cdp("Accessibility.enable")
        return self.cdp("Accessibility.getFullAXTree")["nodes"]

    def divide_by_zero(self):
        """8 / 0 *, clicked: the operator key's division message opens."""
        for key in ("Command5", "Command7", "Command19", "Command12"):
            self.click(key)

    def screenshot(self):
        """The page as shown, a PNG in base64, once what came before it has been painted: WebKitGTK
        may otherwise give the last frame it drew."""
        self.run("""const done = arguments[arguments.length - 1];
            requestAnimationFrame(() => requestAnimationFrame(() => done()));""")
        return self.browser.screenshot()

    def cdp(self, command, params=None):
        """A command of Chromium's DevTools protocol; a browser without it skips the test."""
        if not hasattr(self.browser, "cdp"):
            raise unittest.SkipTest("needs Chromium's DevTools protocol")
        return self.browser.cdp(command, params)


def skipped_where(skip, reason):
    """Marks a test or a group skipped, with the reason, in the engines for which skip(engine) holds."""
    def skip_here():
        if skip(ARGS.engine):
            raise unittest.SkipTest(reason)

    def mark(target):
        if isinstance(target, type):
            set_up = target.setUpClass.__func__
            target.setUpClass = classmethod(lambda cls: (skip_here(), set_up(cls)))
            return target

        @functools.wraps(target)
        def test(self, *args):
            skip_here()
            return target(self, *args)
        return test
    return mark


def failing_in(engine, reason):
    """A test that finds a fault not yet mended in one engine: expected to fail there, so that it
    turns red once mended."""
    def mark(test):
        @functools.wraps(test)
        def run(self, *args):
            if ARGS.engine != engine:
                return test(self, *args)
            print(f"expected to fail in {engine}: {reason}", file=sys.stderr)
            with self.assertRaises(AssertionError):
                test(self, *args)
        return run
    return mark


def only_in(engine, reason):
    """A test or group that runs in one engine only."""
    return skipped_where(lambda running: running != engine, f"{engine} only: {reason}")


def skipped_in(engine, reason):
    """A test or group that one engine cannot be made to run."""
    return skipped_where(lambda running: running == engine, f"not in {engine}: {reason}")


# Clicks through the open boxes' OK buttons when asked, and waits for the page's events.
SETTLE = """
const done = arguments[arguments.length - 1];
async function settle(answer) {
  for (;;) {
    const box = document.querySelector('dialog[open]');
    if (box) {
      if (!answer) return;
      box.querySelector('button').click();
    }
    const idle = await Promise.race([form1.idle().then(() => true), new Promise((r) => setTimeout(() => r(false), 1))]);
    if (idle && !document.querySelector('dialog[open]')) return;
  }
}
"""

# Counts the beeps, in form1.beeps, and keeps every box the page shows, in form1.shown:
# { kind, title, text, icon }.
RECORD_BOXES = """
form1.beeps = 0;
const beep = form1.beep;
form1.beep = () => {
  form1.beeps += 1;
  beep();
};
form1.shown = [];
const showMessage = form1.showMessage;
form1.showMessage = (text, title, exclamation, ...rest) => {
  form1.shown.push({kind: 'message', title, text, icon: exclamation ? 'exclamation' : 'none'});
  return showMessage(text, title, exclamation, ...rest);
};
const chooseColour = form1.chooseColour;
form1.chooseColour = (...args) => {
  form1.shown.push({kind: 'colour'});
  return chooseColour(...args);
};
"""

# Runs one step: clicks each key, answering the boxes, and reports what it saw.
RUN_STEP = SETTLE + """
(async () => {
  const failed = [];
  const shownBefore = form1.shown.length;
  for (const name of arguments[0]) {
    const beeps = form1.beeps;
    document.getElementById(name).click();
    await settle(true);
    failed.push(form1.beeps > beeps);
  }
  const state = {};
  for (const member of arguments[1]) {
    const p = Module.ccall('calc_state_member', 'number', ['string'], [member]);
    state[member] = p ? UTF16ToString(p) : null;
  }
  done({display: document.getElementById('T1').value, failed,
        messages: form1.shown.slice(shownBefore).map((m) => ({text: m.text, title: m.title, icon: m.icon})),
        state});
})();
"""


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.page = Page()

    @classmethod
    def tearDownClass(cls):
        cls.page.close()

    def setUp(self):
        self.page.load()


class Traces(PageTest):
    """Every trace, clicked through the page, one fresh page a case."""

    def test_every_trace(self):
        with open(ARGS.traces, encoding="utf-8") as file:
            cases = json.load(file)
        if ARGS.trace_file:
            cases = [case for case in cases if case["where"].startswith(ARGS.trace_file + ".trace:")]
        self.assertTrue(cases, "no trace cases")
        for case in cases:
            with self.subTest(case["where"]):
                self.page.load()
                for step in case["steps"]:
                    seen = self.page.run(RUN_STEP, step["keys"], list(step["state"]))
                    where = f"{case['where'].split(':')[0]}:{step['line']}"
                    self.assertEqual(seen["display"], step["display"], where)
                    failed = seen["failed"][-1] and not any(seen["failed"][:-1])
                    self.assertEqual(failed, step["failed"], f"{where}: failed")
                    self.assertEqual(seen["messages"], step["messages"], f"{where}: message boxes")
                    self.assertEqual(seen["state"], step["state"], f"{where}: state")


class Geometry(PageTest):
    """Every control where the control table puts it, and the two views' widths."""

    def test_controls_in_their_places(self):
        for key in EXPECTED.keys:
            with self.subTest(key["name"]):
                self.assertEqual(self.page.rect(key["name"]), key["rect"]["96"])
                self.assertEqual(self.page.text(key["name"]), key["caption"])
        for outline in EXPECTED.outlines:
            self.assertEqual(self.page.rect(outline["name"]), outline["rect"]["96"], outline["name"])
        self.assertEqual(self.page.rect("T1"), EXPECTED.display)

    def test_the_views(self):
        def width():
            return self.page.js("return document.getElementById('Form1').getBoundingClientRect().width")

        def client():
            return self.page.js("const r = document.querySelector('.client').getBoundingClientRect();"
                                "return {width: r.width, height: r.height}")

        self.assertEqual(width(), px(3345))
        self.assertEqual(client()["height"], EXPECTED.client_height)
        # The standard view shows the standard block and none of the scientific one.
        self.assertGreaterEqual(client()["width"], px(3135))
        self.assertLessEqual(client()["width"], px(3360))
        self.page.choose("standard")
        self.assertEqual(width(), px(3360))
        self.page.choose("Sci")
        self.assertEqual(width(), px(5985))
        self.assertEqual(self.page.rect("T1")[2], px(5660))
        self.assertGreaterEqual(client()["width"], px(5775))
        self.page.choose("standard")
        self.assertEqual(self.page.rect("T1"), EXPECTED.display)

    def test_the_persian_caption_beside_the_icon(self):
        gap = self.page.js("""const range = document.createRange();
                              range.selectNodeContents(document.querySelector('.title-bar .caption'));
                              return range.getBoundingClientRect().left
                                     - document.querySelector('.title-bar .icon').getBoundingClientRect().right;""")
        self.assertLessEqual(abs(gap - 3), 1)

    # The window as drawn, in the screen's pixels: as wide as its outer width, its dark frame line
    # included, in both views.
    def test_the_frame_is_drawn_within_the_outer_width(self):
        for view, width in (("standard", px(3360)), ("Sci", px(5985))):
            with self.subTest(view):
                self.page.choose(view)
                row = self.page.js("const r = document.getElementById('Command19').getBoundingClientRect();"
                                   "return Math.round(r.top + r.height / 2)")
                png = self.page.screenshot()
                drawn = self.page.run("""const done = arguments[2];
                    const image = new Image();
                    image.onload = () => {
                      const canvas = document.createElement('canvas');
                      [canvas.width, canvas.height] = [image.width, image.height];
                      const context = canvas.getContext('2d');
                      context.drawImage(image, 0, 0);
                      const pixels = context.getImageData(0, arguments[1], image.width, 1).data;
                      const page = [0x3a, 0x6e, 0xa5];  // the page's background
                      const columns = [];
                      for (let x = 0; x < image.width; x += 1)
                        if (page.some((c, i) => pixels[4 * x + i] !== c)) columns.push(x);
                      done([columns[0], columns.length, columns[columns.length - 1] - columns[0] + 1]);
                    };
                    image.src = 'data:image/png;base64,' + arguments[0];""", png, row)
                left = self.page.js("return document.getElementById('Form1').getBoundingClientRect().left")
                self.assertEqual(drawn, [left, width, width])

    def test_tab_passes_the_keys_out_of_reach(self):
        def order():
            return self.page.js("""
                return [...document.querySelectorAll('#T1, .key')].filter((e) => e.tabIndex >= 0 && !e.disabled)
                                                                  .map((e) => e.id);""")

        reachable = [name for name in EXPECTED.focus_order if name != "Command2"]
        self.assertEqual(order(), ["T1"] + [name for name in reachable if name not in EXPECTED.function_keys])
        self.page.choose("Sci")
        self.assertEqual(order(), ["T1"] + reachable)
        # The focus on a function key moves to the display when the view becomes standard.
        self.page.click("Command18")
        self.page.choose("standard")
        self.assertEqual(self.page.focused(), "T1")


class Menus(PageTest):
    def test_items_marks_and_shortcut_texts(self):
        for menu, items in MENUS.items():
            self.assertEqual(self.page.text(menu), menu)
            for name, role in items:
                with self.subTest(name):
                    self.assertEqual(self.page.attribute(name, "role"), role)
                    caption = EXPECTED.at_start_up.get(name)
                    if caption:
                        self.assertEqual(self.page.text(name, "text"), caption)
                        self.assertEqual(self.page.text(name, "shortcut"), EXPECTED.shortcuts[name])
        self.assertEqual(self.page.attribute("standard", "aria-checked"), "true")
        self.assertEqual(self.page.attribute("Sci", "aria-checked"), "false")
        self.assertEqual(self.page.attribute("Fontitem", "aria-disabled"), "true")
        self.assertTrue(self.page.js("return document.getElementById('Command2').disabled"))

    def test_shortcuts(self):
        chord = functools.partial(self.page.chord, "Control")
        chord("p")
        self.assertEqual(self.page.attribute("Sci", "aria-checked"), "true")
        self.assertEqual(self.page.attribute("standard", "aria-checked"), "false")
        chord("s")
        self.assertEqual(self.page.attribute("standard", "aria-checked"), "true")
        chord("f")  # greyed: nothing
        self.assertIsNone(self.page.open_box())
        chord("l")
        self.assertEqual(self.page.text("Lang", "text"), "فارسي")
        chord("a")
        self.assertEqual(self.page.open_box()["title"], "About")
        self.page.browser.chord("Control", "p")
        self.page.keys("Escape")
        self.assertEqual(self.page.attribute("standard", "aria-checked"), "true",
                         "a shortcut pressed in a modal box does nothing")
        self.assertIsNone(self.page.open_box())
        chord("c")
        self.assertEqual(self.page.open_box()["title"], EXPECTED.frame_texts["colour_title"][Expected.PERSIAN],
                         "in the language shown, Persian since Ctrl+L")
        self.page.keys("Escape")
        chord("x")
        self.assertIsNone(self.page.js("return document.getElementById('T1')"), "Ctrl+X ends the calculator")

    def test_keyboard(self):
        self.page.keys("F10")
        self.assertEqual(self.page.focused(), "File")
        self.page.keys("ArrowRight")
        self.assertEqual(self.page.focused(), "View")
        self.page.keys("ArrowDown")
        self.assertEqual(self.page.focused(), "standard")
        self.assertEqual(self.page.attribute("View", "aria-expanded"), "true")
        self.page.keys("ArrowDown", "Enter")  # Scientific
        self.assertEqual(self.page.attribute("Sci", "aria-checked"), "true")
        self.assertEqual(self.page.attribute("View", "aria-expanded"), "false")
        self.page.keys("F10", "ArrowDown", "Escape")
        self.assertEqual(self.page.focused(), "File")
        self.page.keys("Escape")
        self.assertNotIn(self.page.focused(), MENUS)

    # Some browsers keep Ctrl+P, Ctrl+F or Ctrl+L for themselves; every command is reached through
    # its menu by keyboard too: Alt alone or F10, the arrows both ways, Enter.
    def test_every_command_through_its_menu_by_keyboard(self):
        left, right, down, up, enter = "ArrowLeft", "ArrowRight", "ArrowDown", "ArrowUp", "Enter"

        def checked(name):
            return self.page.attribute(name, "aria-checked") == "true"
        effects = {
            "Sci": lambda: checked("Sci"),
            "standard": lambda: checked("standard") and not checked("Sci"),
            "Color": lambda: (self.page.open_box() or {}).get("title") == "Color",
            "Fontitem": lambda: self.page.open_box() is None and self.page.focused() == "Fontitem",  # greyed
            "Lang": lambda: self.page.js("return document.querySelector('#Lang .text').textContent") == "فارسي",
            "Ab": lambda: (self.page.open_box() or {}).get("title") == "About",
            "ExitItem": lambda: self.page.js("return document.getElementById('T1')") is None,
        }
        cases = [
            ("Sci", ["F10", left, left, down, down, enter], ["Sci"]),
            ("standard", ["Alt", right, down, enter], ["Sci", "standard"]),
            ("Color", ["F10", right, down, down, down, enter], []),
            ("Fontitem", ["Alt", left, left, down, down, down, down, enter], []),
            ("Lang", ["F10", right, down, up, enter], []),
            ("Ab", ["Alt", left, down, enter], []),
            ("ExitItem", ["F10", down, enter], []),
        ]
        for item, keys, first in cases:
            with self.subTest(item):
                self.page.load()
                for earlier in first[:-1]:
                    self.page.choose(earlier)
                self.page.press(*keys)
                self.assertTrue(effects[item](), f"{item}: focus on {self.page.focused()}")

    def test_alt_alone_enters_and_leaves_the_menu_bar(self):
        self.page.press("Alt")
        self.assertEqual(self.page.focused(), "File")
        self.page.press("ArrowLeft")
        self.assertEqual(self.page.focused(), "Help")
        self.page.press("ArrowLeft")
        self.assertEqual(self.page.focused(), "View")
        self.page.press("Alt")
        self.assertEqual(self.page.focused(), "T1", "back to where the focus was")

    # A shortcut is the letter the key types; where the layout types none, the key's place.
    def test_shortcuts_by_the_letter_of_each_layout(self):
        cases = [  # layout, the key's text, its place, the item it chooses
            ("French", "a", "KeyQ", "Ab"), ("French", "q", "KeyA", None), ("French", "p", "KeyP", "Sci"),
            ("French", "A", "KeyQ", "Ab"),  # with Shift
            ("Persian", "ش", "KeyA", "Ab"), ("Persian", "ح", "KeyP", "Sci"), ("Persian", "م", "KeyL", "Lang"),
            ("Persian", "ز", "KeyC", "Color"), ("Persian", "ط", "KeyX", "ExitItem"),
            ("Persian", "ب", "KeyF", "Fontitem"),  # greyed: taken, and nothing happens
        ]
        for layout, key, code, item in cases:
            with self.subTest(f"{layout} {key} ({code})"):
                self.page.load()
                taken = not self.page.js("""return document.activeElement.dispatchEvent(new KeyboardEvent('keydown',
                    {key: arguments[0], code: arguments[1], ctrlKey: true, shiftKey: arguments[0] === 'A',
                     bubbles: true, cancelable: true}));""", key, code)
                self.page.settle()
                box = self.page.open_box() or {}
                chosen = [name for name, happened in [
                    ("Ab", box.get("title") == "About"), ("Color", box.get("title") == "Color"),
                    ("Sci", self.page.js("return !!document.querySelector('#Sci[aria-checked=true]')")),
                    ("Lang", self.page.js("return !!document.querySelector('#Lang[lang=fa], #Lang [lang=fa]')")),
                    ("ExitItem", self.page.js("return document.getElementById('T1')") is None)] if happened]
                self.assertEqual(chosen, [item] if item not in (None, "Fontitem") else [])
                self.assertEqual(taken, item is not None, "the page takes the keys of its shortcuts only")


class MessageBoxes(PageTest):
    @skipped_in("firefox", "Enter from puppeteer over WebDriver BiDi reaches a focused button as key events only, "
                           "which Firefox does not turn into the button's click")
    def test_about(self):
        self.page.click("Command15")
        self.page.choose("Ab")
        box = self.page.open_box()
        self.assertEqual((box["title"], box["icon"], box["focused"]),
                         (EXPECTED.about_title, "none", EXPECTED.frame_texts["ok"][Expected.ENGLISH]))
        self.assertTrue(box["text"])
        self.page.keys("Enter")
        self.assertIsNone(self.page.open_box())
        self.assertEqual(self.page.display(), "2")

    def test_division_boxes_in_order_and_the_steps_after_them(self):
        for key in ("Command5", "Command7", "Command19"):  # 8 / 0
            self.page.click(key)
        self.page.click("Command12")  # "*" shows the box, then multiplies
        box = self.page.open_box()
        self.assertEqual((box["text"], box["title"], box["icon"], box["focused"]),
                         (EXPECTED.div_messages[Expected.ENGLISH], EXPECTED.operator_div_title, "exclamation",
                          EXPECTED.frame_texts["ok"][Expected.ENGLISH]))
        self.assertEqual(self.page.js("return form1.shown.length"), 1)
        self.page.keys("Escape")
        self.assertEqual((self.page.display(), self.page.state("op_pending")), ("0", "*"))

    def test_persian_message_is_marked(self):
        self.page.choose("Lang")
        self.page.divide_by_zero()
        box = self.page.open_box()
        self.assertEqual((box["text"], box["lang"], box["dir"]),
                         (EXPECTED.div_messages[Expected.PERSIAN], EXPECTED.language_tags[Expected.PERSIAN], "rtl"))
        self.assertEqual(self.page.js("const b = document.querySelector('dialog[open] button');"
                                      "return [b.textContent, b.lang, b.dir]"),
                         [EXPECTED.frame_texts["ok"][Expected.PERSIAN], EXPECTED.language_tags[Expected.PERSIAN],
                          "rtl"])
        self.assertEqual(self.page.js("return document.querySelector('dialog[open] [role=img]')"
                                      ".getAttribute('aria-label')"),
                         EXPECTED.frame_texts["exclamation"][Expected.PERSIAN])

    # Over the window, as a desktop box is over its owner, in both views.
    def test_boxes_centred_over_the_window(self):
        for view in ("standard", "Sci"):
            for name, opens in (("division", self.page.divide_by_zero), ("Color", lambda: self.page.choose("Color"))):
                with self.subTest(f"{name} in {view}"):
                    self.page.load()
                    self.page.choose(view)
                    opens()
                    centres = self.page.js("""return ['#Form1', 'dialog[open]'].map((s) => {
                        const r = document.querySelector(s).getBoundingClientRect();
                        return [r.left + r.width / 2, r.top + r.height / 2]; });""")
                    for window_centre, box_centre in zip(*centres):
                        self.assertAlmostEqual(box_centre, window_centre, delta=1)


class ColourDialog(PageTest):
    def colour(self):
        return self.page.js("return getComputedStyle(document.getElementById('T1')).color")

    def pick(self, value, button):
        """Opens the dialog, sets the chooser to value (None: as it opened) and closes it with its button "ok" or
        "cancel"."""
        self.page.choose("Color")
        colour_title = EXPECTED.frame_texts["colour_title"][Expected.ENGLISH]
        self.assertEqual(self.page.open_box()["title"], colour_title)
        shown = self.page.js("return document.getElementById('colour').value")
        if value:
            self.page.js("document.getElementById('colour').value = arguments[0]", value)
        self.page.js("document.querySelector(`dialog[open] button[value=${arguments[0]}]`).click()", button)
        self.page.settle()
        return shown

    def test_chosen_and_cancelled(self):
        self.page.click("Command14")
        before = self.colour()
        self.pick("#ff0000", "ok")
        self.assertEqual(self.colour(), before, "the digits shown keep their colour")
        self.page.click("Command15")
        self.assertEqual(self.colour(), "rgb(255, 0, 0)")
        self.pick("#0000ff", "cancel")
        self.page.click("Command16")
        self.assertEqual(self.colour(), "rgb(255, 0, 0)")
        self.pick("#00ff00", "ok")
        self.page.click("Command16")
        self.assertEqual(self.colour(), "rgb(0, 255, 0)")

    # The dialog opens on the colour confirmed last, before the display has shown it, black as any
    # other; before the first, on the display's own.
    def test_reopened_on_the_colour_confirmed(self):
        self.assertEqual(self.pick("#ff0000", "ok"), "#000000")
        self.page.click("Command14")  # the display turns red
        for chosen in ("#123456", "#00ff00", "#000000", "#fedcba"):
            with self.subTest(chosen):
                self.pick(chosen, "ok")
                self.assertEqual(self.pick(None, "cancel"), chosen)
                self.assertEqual(self.colour(), "rgb(255, 0, 0)", "the display keeps its colour until it changes")


class Languages(PageTest):
    def caption(self, name):
        return self.page.js("""const e = document.getElementById(arguments[0]);
                               const t = e.querySelector('.text') || e;
                               return [t.textContent, t.lang, t.dir];""", name)

    def window_marks(self):
        """The window's language and direction, and the name of the title bar's close button."""
        return self.page.js("""const w = document.getElementById('Form1');
                               const close = w.querySelector('.title-bar .close');
                               return [w.lang, w.dir, close.getAttribute('aria-label')];""")

    def test_switch_there_and_back(self):
        left = self.page.rect("Command1")
        english, persian = Expected.ENGLISH, Expected.PERSIAN
        en, fa = EXPECTED.language_tags
        # "About", the first caption of "Ab", is none of the tables': it takes the window's language.
        for name, text in EXPECTED.captions[english].items():
            if name != "Ab":
                self.assertEqual(self.caption(name), [text, en, "ltr"], name)
        self.assertEqual(self.window_marks(), [en, "ltr", EXPECTED.frame_texts["close"][english]])
        self.page.choose("Lang")
        for name, text in EXPECTED.captions[persian].items():
            self.assertEqual(self.caption(name), [text, fa, "rtl"], name)
        self.assertEqual(self.window_marks(), [fa, "rtl", EXPECTED.frame_texts["close"][persian]])
        for name, text in EXPECTED.tool_tips[persian].items():
            self.assertEqual(self.page.attribute(name, "title") or "", text, name)
        self.assertEqual(self.page.state("div_message"), EXPECTED.div_messages[persian])
        self.assertEqual(self.page.rect("Command1"), left, "the layout does not mirror")
        for name in EXPECTED.focus_order:
            self.assertEqual(self.page.js("return getComputedStyle(document.getElementById(arguments[0])).direction",
                                          name), "ltr", f"{name}'s caption reads as in English")
        self.page.choose("Lang")
        for name, text in EXPECTED.captions[english].items():
            self.assertEqual(self.caption(name), [text, en, "ltr"], name)
        self.assertEqual(self.window_marks(), [en, "ltr", EXPECTED.frame_texts["close"][english]])
        for name, text in EXPECTED.tool_tips[english].items():
            self.assertEqual(text, "", "the English keys have no tool tip")
            self.assertIsNone(self.page.js("return document.getElementById(arguments[0]).getAttribute('title')", name),
                              name)
        self.assertEqual(self.page.state("div_message"), EXPECTED.div_messages[english])


class Banner(PageTest):
    def test_typed_a_then_ticks(self):
        self.page.stop_clock()
        for key in ("Command14", "Command15"):
            self.page.click(key)
        self.page.click("T1")
        self.page.keys("7b")
        self.assertEqual(self.page.display(), "12", "other characters change nothing")
        self.page.keys("A")
        banner = EXPECTED.banner
        self.assertEqual(self.page.display(), banner)
        self.assertTrue(self.page.js("return form1.timer1Running"))
        for tick in range(1, len(banner) + 1):
            self.page.run("const done = arguments[0]; form1.tick().then(() => done());")
            self.assertEqual(self.page.display(), banner[:len(banner) - tick], f"after tick {tick}")
        self.assertFalse(self.page.js("return form1.timer1Running"))

    def test_ticks_go_on_while_a_box_is_open(self):
        self.page.stop_clock()
        self.page.click("T1")
        self.page.keys("a")
        self.page.choose("Ab")
        for _ in range(3):
            self.page.run("const done = arguments[0]; form1.tick().then(() => done());")
        self.assertEqual(self.page.display(), EXPECTED.banner[:-3], "the banner shrinks behind the box")
        self.page.keys("Enter")
        self.page.run("const done = arguments[0]; form1.tick().then(() => done());")
        self.assertEqual(self.page.display(), EXPECTED.banner[:-4])

    def test_display_is_read_only_but_selectable(self):
        self.page.click("Command14")
        self.page.click("T1")
        self.page.keys("Backspace", "Delete", "9")
        self.assertEqual(self.page.display(), "1")
        self.assertEqual(self.page.js("""const t1 = document.getElementById('T1'); t1.select();
                                         return t1.value.substring(t1.selectionStart, t1.selectionEnd)"""), "1")


class SmallScreens(PageTest):
    """A phone and a zoomed page, in Chromium's device emulation: the whole window shows, scaled
    down as one picture to fit the width; where there is room, at 15 twips to a CSS pixel. A tap
    is one click at once, and a long press selects nothing, in every engine."""
    SCREENS = {
        "a phone, 360 x 640 with touch": {"width": 360, "height": 640, "deviceScaleFactor": 3, "mobile": True},
        "800 x 600 at 200%": {"width": 400, "height": 300, "deviceScaleFactor": 2, "mobile": False},
    }
    PADDING = 16  # the page's, each side of the window

    def emulate(self, metrics):
        self.page.cdp("Emulation.setDeviceMetricsOverride", metrics)
        self.page.cdp("Emulation.setTouchEmulationEnabled", {"enabled": metrics["mobile"], "maxTouchPoints": 5})
        self.addCleanup(self.page.cdp, "Emulation.setTouchEmulationEnabled", {"enabled": False})
        self.addCleanup(self.page.cdp, "Emulation.clearDeviceMetricsOverride")
        self.page.load()

    def test_the_whole_window_shows(self):
        for screen, metrics in self.SCREENS.items():
            for view, outer in (("standard", 3360), ("Sci", 5985)):
                with self.subTest(f"{view} on {screen}"):
                    self.emulate(metrics)
                    self.page.choose(view)
                    seen = self.page.js("""
                        const box = (e) => {
                          const r = e.getBoundingClientRect();
                          return [r.left, r.top, r.width, r.height]; };
                        const keys = [...document.querySelectorAll('.key')].map((key) => {
                          const [left, top, width, height] = box(key);
                          const hit = document.elementFromPoint(left + width / 2, top + height / 2);
                          return [key.id, width, hit && hit.closest('.key') === key]; });
                        const viewport = document.documentElement;
                        return {room: viewport.clientWidth, scrolls: viewport.scrollWidth > viewport.clientWidth,
                                window: box(document.getElementById('Form1')),
                                display: box(document.getElementById('T1')), keys, scale: visualViewport.scale};""")
                    left, top, width, height = seen["window"]
                    self.assertFalse(seen["scrolls"], "nothing to pan to")
                    self.assertEqual(seen["scale"], 1)
                    fits = px(outer) + 2 * self.PADDING <= seen["room"]
                    self.assertAlmostEqual(width, px(outer) if fits else seen["room"] - 2 * self.PADDING, delta=0.5)
                    self.assertLessEqual(left + width, seen["room"])
                    self.assertLessEqual(sum(seen["display"][::2]), seen["room"], "the display's right end shows")
                    scale = width / px(outer)
                    keys = {name: (key_width, hit) for name, key_width, hit in seen["keys"]}
                    for key in EXPECTED.keys:
                        name, key_width = key["name"], key["rect"]["96"][2]
                        if view == "Sci" or name not in EXPECTED.function_keys:
                            self.assertAlmostEqual(keys[name][0], key_width * scale, delta=0.01, msg=name)
                            self.assertTrue(keys[name][1], f"{name} is on the screen, and a tap on it reaches it")

    # Over the window, yet on the screen: the About box is wider than the standard view.
    def test_a_box_wider_than_the_window_shows_whole(self):
        for screen, metrics in self.SCREENS.items():
            with self.subTest(screen):
                self.emulate(metrics)
                self.page.choose("Ab")
                left, right = self.page.js("const r = document.querySelector('dialog[open]').getBoundingClientRect();"
                                           "return [r.left, r.right]")
                self.assertGreaterEqual(left, 0)
                self.assertLessEqual(right, self.page.js("return document.documentElement.clientWidth"))

    def test_each_tap_presses_a_key_once(self):
        self.emulate(self.SCREENS["a phone, 360 x 640 with touch"])
        centre = self.page.js("const r = document.getElementById('Command14').getBoundingClientRect();"
                              "return {x: r.left + r.width / 2, y: r.top + r.height / 2}")
        for _ in range(4):  # one after another, as a double tap and more
            self.page.cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [centre]})
            self.page.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        self.page.settle()
        self.assertEqual(self.page.display(), "1111")
        self.assertEqual(self.page.js("return [visualViewport.scale, getSelection().toString()]"), [1, ""])

    # No engine here makes a long press from a test: headless Chromium turns a held touch into no
    # long-press gesture, and Firefox and WebKitGTK have no touch to emulate. So each engine is
    # asked for what gives the behaviour: a key's caption cannot be selected (user-select, which
    # WebKitGTK reads only as -webkit-user-select), a second tap on the window or a key is a tap
    # and never a zoom (touch-action), and a long press opens no callout (-webkit-touch-callout,
    # which only iOS's WebKit reads: none of the engines here parses it, so it is found in the
    # page's own stylesheet). The display's text stays selectable, to be copied.
    def test_a_long_press_selects_nothing_and_a_double_tap_zooms_nothing(self):
        seen = self.touch_styles("""
            const window = document.getElementById('Form1');
            return [window, ...document.querySelectorAll('.key')];""")
        self.assertEqual(len(seen["select"]), 1 + len(EXPECTED.keys))
        for name, value in seen["select"]:
            self.assertEqual(value, "none", f"{name}'s text cannot be selected")
        for name, value in seen["touch"]:
            self.assertEqual(value, "manipulation", f"a tap on {name} is a click at once, a double tap no zoom")
        self.assertEqual(self.touch_styles("return [document.getElementById('T1')]")["select"], [["T1", "text"]])
        self.assertFalse(seen["callout"], "an engine here reads -webkit-touch-callout: read its computed value")
        self.assertIn(".window", seen["calloutless"], "a long press on the window opens no callout")

    # A box is pressed as the window is: its text cannot be selected, nor a tap on it zoom. The
    # box's user-select and touch-action hold for all inside it.
    def test_a_box_takes_a_long_press_and_a_double_tap_as_the_window_does(self):
        self.page.choose("Ab")
        seen = self.touch_styles("return [document.querySelector('dialog[open]')]")
        self.assertEqual(seen["select"][0][1], "none", "a box's text cannot be selected")
        self.assertEqual(seen["touch"][0][1], "manipulation", "a tap on a box is a click at once, a double tap no zoom")
        self.assertIn("dialog.box", seen["calloutless"], "a long press on a box opens no callout")

    def touch_styles(self, elements):
        """Of the elements the script gives: user-select and touch-action as computed, each with
        the element's id or class; whether the engine parses -webkit-touch-callout; and the
        selectors of the page's rules that set it to none."""
        return self.page.js("""
            const select = CSS.supports('user-select', 'none') ? 'user-select' : '-webkit-user-select';
            const elements = (() => { %s })();
            const styles = (property) =>
              elements.map((e) => [e.id || e.className, getComputedStyle(e).getPropertyValue(property)]);
            const rules = [...document.querySelectorAll('style')].map((style) => style.textContent).join('')
              .replace(/\\/\\*[^]*?\\*\\//g, '');
            return {select: styles(select), touch: styles('touch-action'),
                    callout: CSS.supports('-webkit-touch-callout', 'none'),
                    calloutless: [...rules.matchAll(/([^{}]*){([^}]*)}/g)]
                      .filter((rule) => rule[2].includes('-webkit-touch-callout: none;'))
                      .flatMap((rule) => rule[1].split(',').map((selector) => selector.trim()))};""" % elements)

    # The selection a long press would start, started by the mouse: a drag from the window's edge
    # across the keys selects no caption.
    def test_a_drag_across_the_keys_selects_nothing(self):
        corner = self.page.js("const r = document.getElementById('Command1').getBoundingClientRect();"
                              "return {x: r.left - 4, y: r.top + 4}")
        end = self.page.js("const r = document.getElementById('Command23').getBoundingClientRect();"
                           "return {x: r.right - 4, y: r.bottom - 4}")
        mouse = {"button": "left", "clickCount": 1}
        self.page.cdp("Input.dispatchMouseEvent", {"type": "mousePressed", **corner, **mouse})
        self.page.cdp("Input.dispatchMouseEvent", {"type": "mouseMoved", **end, "button": "left", "buttons": 1})
        self.page.cdp("Input.dispatchMouseEvent", {"type": "mouseReleased", **end, **mouse})
        self.assertEqual(self.page.js("return getSelection().toString()"), "")
        self.assertEqual(self.page.display(), "", "nothing was pressed")


class LongDisplay(PageTest):
    """Many presses queued on the page's own event path. A display of a million characters is the
    window suite page's (tests/web/form1_long_display_test.cpp), whose events run at once."""
    LENGTH = 5000

    def press(self, name, times):
        """Clicks of a key queued all at once, as fast typing queues them, and awaited."""
        self.page.run("""const done = arguments[2];
                         const row = Number(document.getElementById(arguments[0]).dataset.row);
                         for (let i = 0; i < arguments[1]; i += 1) form1.post('calc_press', row);
                         form1.idle().then(() => done());""", name, times)

    def test_a_long_display_stays_usable(self):
        # "1" many times, then clicks still answer. T1 holds an ellipsis and the display's last
        # 1023 characters, until "Back Space" leaves 1024, which it shows whole: every press arrived.
        self.press("Command14", self.LENGTH)
        self.assertEqual(self.page.display(), "\u2026" + "1" * 1023)
        self.page.choose("Sci")
        self.assertEqual(self.page.rect("T1")[2], px(5660))
        self.press("Command1", self.LENGTH - 1024)
        self.assertEqual(self.page.display(), "1" * 1024)
        self.page.click("Command3")
        self.assertEqual(self.page.display(), "")


@only_in("chromium", "the accessibility tree is read through DevTools (Accessibility.getFullAXTree)")
class Accessibility(PageTest):
    def test_accessibility_tree(self):
        self.page.click("View")  # a closed menu's items are not in the tree
        nodes = {}
        for node in self.page.ax_tree():
            name = node.get("name", {}).get("value")
            nodes.setdefault(node.get("role", {}).get("value"), []).append(
                (name, node.get("value", {}).get("value"),
                 {p["name"]: p["value"].get("value") for p in node.get("properties", [])}))
        buttons = [n for n, _, _ in nodes.get("button", [])]
        for name in ("Subtract", "Back Space", "Sin (Sine)"):
            self.assertIn(name, buttons)
        self.assertEqual(sum(1 for n in buttons if n not in (texts[Expected.ENGLISH] for texts in (
            EXPECTED.frame_texts["close"], EXPECTED.frame_texts["ok"]))), 34)
        textboxes = nodes.get("textbox", [])
        self.assertEqual(len(textboxes), 1)
        self.assertEqual(textboxes[0][2].get("readonly"), True)
        self.assertEqual(len(nodes.get("menubar", [])), 1)
        self.assertEqual([(n, p.get("checked")) for n, _, p in nodes.get("menuitemcheckbox", [])],
                         [("Standard", "true"), ("Scientific", "false")])
        self.assertIn(("Font", True), [(n, p.get("disabled")) for n, _, p in nodes.get("menuitem", [])])

    def test_every_box_is_named_by_its_title(self):
        for opens, name in ((lambda: self.page.choose("Ab"), EXPECTED.about_title),
                            (self.page.divide_by_zero, EXPECTED.operator_div_title),
                            (lambda: self.page.choose("Color"), "Color")):
            with self.subTest(name):
                self.page.load()
                opens()
                dialogs = [n.get("name", {}).get("value") for n in self.page.ax_tree()
                           if n.get("role", {}).get("value") == "dialog"]
                self.assertEqual(dialogs, [name])
                if name == "Color":
                    named = [(n.get("role", {}).get("value"), n.get("name", {}).get("value"))
                             for n in self.page.ax_tree()]
                    self.assertIn(("ColorWell", "Color"), named)

    # A caption in letters is in the key's name, first, unless the description says it already: every
    # key's name, in each language.
    def test_key_names_hold_their_captions_in_both_languages(self):
        def names():
            return {n.get("name", {}).get("value") for n in self.page.ax_tree()
                    if n.get("role", {}).get("value") == "button"}

        for language in (Expected.ENGLISH, Expected.PERSIAN):
            if language != Expected.ENGLISH:
                self.page.choose("Lang")
            heard = names()
            for key in EXPECTED.keys:
                self.assertIn(key["names"][language], heard, key["name"])


class Audit(PageTest):
    """axe-core's automated audit, run in the page in both views and both languages."""

    def audit(self):
        self.page.js(AXE)
        return self.page.run("""const done = arguments[0];
            axe.run(document, {resultTypes: ['violations']})
               .then((r) => done(r.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target).join(' '))));""")

    def test_no_violations(self):
        self.assertEqual(self.audit(), [])
        self.page.choose("Sci")
        self.page.click("View")  # the open menu is audited too
        self.assertEqual(self.audit(), [])
        self.page.click("View")
        self.page.choose("Lang")
        self.assertEqual(self.audit(), [])

    def test_no_violations_with_a_box_open(self):
        for item in ("Ab", "Color"):
            with self.subTest(item):
                self.page.load()
                self.page.choose(item)
                self.assertEqual(self.audit(), [])

    def test_no_violations_once_ended(self):  # the note, readable on the page's background
        for language in ("English", "Persian"):
            with self.subTest(language):
                self.page.load()
                if language == "Persian":
                    self.page.choose("Lang")
                self.page.choose("ExitItem")
                self.assertEqual(self.audit(), [])


class Lifecycle(PageTest):
    def test_the_page_as_served_is_the_window_the_program_builds(self):
        # The page is served with the window drawn in at build time, and the program takes its
        # elements over. Served without it, the program builds the window itself, in the browser:
        # the two must be the same, element for element.
        class Unprerendered(Handler):
            def translate_path(self, path):
                path = urllib.parse.urlsplit(path).path
                if path in ("/", "/index.html"):
                    return TEMPLATE
                return os.path.join(ARGS.site, "index.html") if path == "/served.html" else super().translate_path(path)

        page = Page(functools.partial(Unprerendered, directory=ARGS.site))
        try:
            page.load()
            served, built = page.run("""const done = arguments[0];
                const snapshot = (node) => node.nodeType === Node.TEXT_NODE ? node.data : [
                    node.tagName,
                    [...node.attributes].filter((a) => a.name !== 'style').map((a) => a.name + '=' + a.value).sort(),
                    node.style.cssText, node.value ?? null, [...node.childNodes].map(snapshot)];
                fetch('served.html').then((response) => response.text()).then((text) => {
                    const served = new DOMParser().parseFromString(text, 'text/html');
                    done([[served.title, snapshot(served.getElementById('Form1'))],
                          [document.title, snapshot(document.getElementById('Form1'))]]);
                });""")
        finally:
            page.close()
        self.assertEqual(served, built)

    def test_a_click_before_the_program_has_loaded_runs_after_the_start(self):
        release = threading.Event()

        class HeldProgram(Handler):
            def do_GET(self):
                if self.path.endswith(".wasm"):
                    release.wait(60)
                super().do_GET()

        page = Page(functools.partial(HeldProgram, directory=ARGS.site))
        try:
            page.browser.open(page.url)
            page.run("""const done = arguments[0];
                        const script = () => window.form1 ? done() : setTimeout(script, 5);
                        script();""")  # the page's script is there, its program not yet
            page.js("window.servedKey = document.getElementById('Command15')")
            page.click("Command15", settle=False)
            release.set()
            page.settle()
            self.assertEqual(page.display(), "2")
            # The program took the served elements over rather than building its own.
            self.assertTrue(page.js("return window.servedKey === document.getElementById('Command15')"))
        finally:
            release.set()
            page.close()

    def test_the_program_is_fetched_once_the_page_has_loaded(self):
        # Before, it took its share of a slow line from the font that the window's text waits for.
        fetched = self.page.js("""const loaded = performance.getEntriesByType('navigation')[0].loadEventEnd;
            return performance.getEntriesByType('resource')
                .filter((file) => /\\/calc\\.(js|wasm)$/.test(file.name))
                .map((file) => [new URL(file.name).pathname, file.startTime >= loaded]);""")
        self.assertEqual(sorted(fetched), [["/calc.js", True], ["/calc.wasm", True]])

    def test_exit_ends_and_reload_starts_again(self):
        self.page.click("Command15")
        self.page.choose("ExitItem")
        self.assertIn("ended", self.page.js("return document.body.textContent"))
        self.assertIsNone(self.page.js("return document.getElementById('T1')"))
        # The note reads well on the page's background: a contrast of 4.5 at least, as for body text.
        note, page = self.page.js("""
            const channels = (e, property) => getComputedStyle(e)[property].match(/\\d+/g).map(Number);
            return [channels(document.querySelector('body *'), 'color'),
                    channels(document.body, 'backgroundColor')];""")

        def luminance(rgb):
            linear = [c / 255 / 12.92 if c <= 10 else ((c / 255 + 0.055) / 1.055) ** 2.4 for c in rgb[:3]]
            return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
        lighter, darker = sorted((luminance(note), luminance(page)), reverse=True)
        self.assertGreaterEqual((lighter + 0.05) / (darker + 0.05), 4.5)
        self.page.load()
        self.assertEqual(self.page.display(), "")

    def test_nothing_is_stored(self):
        self.page.click("Command15")
        self.assertEqual(self.page.js("return [document.cookie, localStorage.length, sessionStorage.length]"),
                         ["", 0, 0])

    @only_in("chromium", "the app manifest and installability are read through DevTools (Page.getAppManifest)")
    def test_installable(self):
        self.page.run("const done = arguments[0]; navigator.serviceWorker.ready.then(() => done());")
        self.assertEqual(self.page.browser.cdp("Page.getAppManifest")["errors"], [])
        self.assertEqual(self.page.browser.cdp("Page.getInstallabilityErrors")["installabilityErrors"], [])


class NextBuild(Handler):
    """The site, until the server's `next_build` is set: then a build after it, whose page has one
    element more, with the worker that lists it under a cache of its own. Every other file is the same."""

    PAGES = ("/", "/index.html")

    @staticmethod
    def files():
        with open(os.path.join(ARGS.site, "index.html"), "rb") as file:
            page = file.read()
        next_page = page.replace(b"<head>", b'<head><meta name="build" content="next">', 1)
        with open(os.path.join(ARGS.program, "sw.js"), encoding="utf-8") as file:
            worker = file.read()
        listed, relisted = (f"'./': '{hashlib.sha256(contents).hexdigest()}'" for contents in (page, next_page))
        next_worker = worker.replace(listed, relisted).replace("const CACHE = 'calc-", "const CACHE = 'calc-next-")
        assert next_page != page and listed in worker and "calc-next-" in next_worker
        return {**{path: (next_page, "text/html") for path in NextBuild.PAGES},
                "/sw.js": (next_worker.encode(), "text/javascript")}

    def do_GET(self):
        path = urllib.parse.urlsplit(self.path).path
        if not self.server.next_build or path not in self.server.next_build:
            return super().do_GET()
        contents, kind = self.server.next_build[path]
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(contents)))
        self.end_headers()
        self.wfile.write(contents)
        return None


class FirstVisit(PageTest):
    """The first visit in a fresh profile, with a browser and a server of its own for each test, which
    the service worker has taken over; the server's log tells what it downloaded."""
    browser = None  # what starts the browser: the engine under test through its driver

    @classmethod
    def setUpClass(cls):
        pass

    @classmethod
    def tearDownClass(cls):
        pass

    def setUp(self):
        self.page = Page(functools.partial(NextBuild, directory=ARGS.site), self.browser)
        self.page.server.next_build = None
        self.addCleanup(self.page.close)
        super().setUp()
        self.page.run("const done = arguments[0]; navigator.serviceWorker.ready.then(() => done());")

    # The files that the engine itself loads for the page (its font, its icon in the title bar and
    # the tab's), whose bytes no script can read: the worker finds them in the HTTP cache, where the
    # engine keeps one. The page itself, calc.js and calc.wasm the page hands to the worker.
    LOADED_BY_THE_ENGINE = ("/fonts/calc.woff2", "/icons/icon-16.png", "/icons/icon-32.png")

    def downloaded_more_than_once(self, files):
        """Of the files the first visit downloaded that `files` accepts, those downloaded more than once:
        the page's own requests and the worker's keeping of every file, the address "/" index.html's."""
        requests = collections.Counter("/index.html" if path == "/" else path for path, _ in self.page.server.answered)
        self.assertIn("/calc.wasm", requests)
        return {path: count for path, count in requests.items() if count > 1 and files(path)}


class Offline(FirstVisit):
    """What the first visit downloads, and the calculator with no network after it; then the next build."""

    def test_each_file_is_downloaded_once(self):
        self.assertEqual(self.downloaded_more_than_once(lambda path: path not in self.LOADED_BY_THE_ENGINE), {})

    @failing_in("webkitgtk", "MiniBrowser under WebKitWebDriver keeps no HTTP cache (not even the page's own "
                             "fetches find there a file it has just loaded), so its worker downloads again "
                             "the files that the engine has loaded for the page; HttpCache shows WebKitGTK "
                             "with the cache that a browser gives it")
    def test_each_file_the_engine_loads_is_downloaded_once(self):
        self.assertEqual(self.downloaded_more_than_once(lambda path: path in self.LOADED_BY_THE_ENGINE), {})

    def test_the_next_build_replaces_the_kept_page_and_downloads_only_what_changed(self):
        self.page.server.next_build = NextBuild.files()
        visited = len(self.page.server.answered)
        try:
            self.page.browser.forget_http_cache()  # what is unchanged comes from the worker's cache, not the HTTP cache
        except browsers.Unsupported as reason:
            print(f"the HTTP cache is left as it is: {reason}", file=sys.stderr)
        # A visit finds the next build's worker, which takes over once it has kept every file.
        self.page.load()
        self.page.run("""const done = arguments[0];
            const poll = () => caches.keys().then((names) =>
                names.length === 1 && names[0].startsWith('calc-next-') ? done() : setTimeout(poll, 10));
            poll();""")
        downloaded = {path for path, _ in self.page.server.answered[visited:]}
        self.assertEqual(downloaded - set(self.LOADED_BY_THE_ENGINE), {"/", "/sw.js"})
        # The visit after shows the next build's page, with no network too.
        self.page.stop_serving()
        self.page.load()
        self.assertTrue(self.page.js("return document.querySelector('meta[name=\"build\"]') !== null"))
        self.page.click("Command15")
        self.assertEqual(self.page.display(), "2")

    def test_opens_at_its_address_with_no_network(self):
        self.page.stop_serving()
        try:
            self.page.browser.forget_http_cache()
        except browsers.Unsupported as reason:
            print(f"the HTTP cache is left as it is: {reason}", file=sys.stderr)
        for way, arrive in (("a reload", self.page.browser.reload),
                            ("a new visit to its address", functools.partial(self.page.browser.open, self.page.url))):
            with self.subTest(way):
                arrive()
                self.page.wait_for_start()
                self.page.click("Command15")
                self.assertEqual(self.page.display(), "2")


@only_in("webkitgtk",
         "WebKitGTK as a browser embeds it, with the HTTP cache that WebKitWebDriver's sessions keep none of")
class HttpCache(FirstVisit):
    """The first visit in WebKitGTK with an HTTP cache (browsers.WebKitGTKView), as in a user's browser."""
    browser = browsers.WebKitGTKView

    def test_each_file_is_downloaded_once(self):
        self.assertEqual(self.downloaded_more_than_once(lambda path: True), {})


class Sound(PageTest):
    def test_the_beep_can_sound_from_the_first_click(self):
        # The page's audio, as it is made: its state, and whether it was asked to resume inside the
        # user's gesture (where an engine makes it suspended even there, and where a machine with
        # no sound device, as a test machine may be, cannot run it).
        self.page.js("""window.AudioContext = class extends AudioContext {
                            constructor(...args) { super(...args); window.pageAudio = this; }
                            resume() {
                              this.resumedInGesture = navigator.userActivation.isActive;
                              return super.resume();
                            }
                        };""")
        self.page.click("Command15")
        state, resumed = self.page.js("return [pageAudio.state, pageAudio.resumedInGesture]")
        self.assertTrue(state == "running" or resumed, f"{state}, and not resumed inside the click")


def main():
    global ARGS
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--engine", choices=browsers.ENGINES, default="chromium")
    parser.add_argument("--groups", action="store_true", help="print the groups' names and end")
    parser.add_argument("--site")
    parser.add_argument("--program", help="the folder of the page's program as the tests build it")
    parser.add_argument("--traces")
    parser.add_argument("--expected", help="the window suite's figures, as expected-json writes them")
    parser.add_argument("--axe", help="axe-core's axe.min.js")
    parser.add_argument("--trace-file", help="only the cases of this trace file (its name without .trace)")
    ARGS, rest = parser.parse_known_args()
    global AXE
    if ARGS.axe:
        if not os.path.isfile(ARGS.axe):
            sys.exit(f"no {ARGS.axe}: scripts/ensure-deps installs axe-core, then configure again")
        with open(ARGS.axe, encoding="utf-8") as file:
            AXE = file.read()
    if ARGS.groups:
        groups = (value for value in globals().values() if isinstance(value, type) and issubclass(value, PageTest))
        print("\n".join(group.__name__ for group in groups if group not in (PageTest, FirstVisit)))
        return
    global EXPECTED
    EXPECTED = Expected(ARGS.expected)
    result = unittest.main(argv=[sys.argv[0]] + rest, verbosity=2, exit=False).result
    if not result.wasSuccessful():
        sys.exit(1)
    # A test counts once however many of its subtests were skipped.
    skipped = {getattr(test, "test_case", test).id() for test, _ in result.skipped}
    sys.exit(SKIPPED if skipped and len(skipped) >= result.testsRun else 0)


if __name__ == "__main__":
    main()
