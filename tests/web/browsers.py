"""The browser engines of the web tests and the web benchmark, each behind one small interface.

    browser = launch("chromium" | "firefox" | "webkitgtk")
    browser.open(url); browser.reload(); browser.js("return 1 + arguments[0]", 1); browser.run("arguments[0](2)")
    browser.click("Command15"); browser.keys("F10", "ArrowDown", "7b"); browser.press("Alt")
    browser.chord("Control", "p"); browser.screenshot()
    browser.forget_http_cache(); browser.quit()

Chromium through chromium-driver and WebKitGTK through WebKitWebDriver (under an Xvfb of its own),
both with python3-selenium; Firefox, for which Debian has no WebDriver server, through puppeteer-core
over its own WebDriver BiDi (firefox_bridge.mjs, under Node.js). Each starts with a profile of its own,
which it deletes when it quits.
"""
import json
import os
import subprocess
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.webkitgtk.service import Service as WebKitService

HERE = os.path.dirname(os.path.abspath(__file__))
ENGINES = ("chromium", "firefox", "webkitgtk")
WIDTH, HEIGHT = 800, 600
SCRIPT_TIMEOUT = 280  # seconds; the window suite runs in one script

# The keys pressed by name; any other string is typed.
KEYS = {"Escape": Keys.ESCAPE, "Enter": Keys.ENTER, "Tab": Keys.TAB, "Backspace": Keys.BACKSPACE,
        "Delete": Keys.DELETE, "F10": Keys.F10, "ArrowLeft": Keys.ARROW_LEFT, "ArrowRight": Keys.ARROW_RIGHT,
        "ArrowUp": Keys.ARROW_UP, "ArrowDown": Keys.ARROW_DOWN, "Control": Keys.CONTROL, "Alt": Keys.ALT}


class Unsupported(Exception):
    """What an engine cannot be made to do from outside, with the reason."""


def x_server():
    """An Xvfb on a free display, and the environment of a program that shows its windows there."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
                             "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as displays:
        display = displays.readline().strip()
    env = dict(os.environ, DISPLAY=f":{display}")
    env.pop("WAYLAND_DISPLAY", None)
    return xvfb, env


class WebDriverBrowser:
    """Chromium and WebKitGTK: WebDriver through Selenium."""

    def __init__(self, driver):
        self.driver = driver
        self.driver.set_script_timeout(SCRIPT_TIMEOUT)

    def open(self, url):
        self.driver.get(url)

    def reload(self):
        self.driver.refresh()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def run(self, script, *args):
        """An asynchronous script: its last argument is the function to call with its result."""
        return self.driver.execute_async_script(script, *args)

    def click(self, element_id):
        """A mouse click in the middle of the element."""
        self.driver.find_element(By.ID, element_id).click()

    def keys(self, *keys):
        """Keys pressed by name (KEYS) and text typed, in order, into the focused element."""
        ActionChains(self.driver).send_keys(*(KEYS.get(key, key) for key in keys)).perform()

    def press(self, *keys):
        """Keys by name (KEYS), each pressed and released before the next."""
        chain = ActionChains(self.driver)
        for key in keys:
            chain.key_down(KEYS[key]).key_up(KEYS[key])
        chain.perform()

    def screenshot(self):
        """The page as shown, a PNG in base64."""
        return self.driver.get_screenshot_as_base64()

    def chord(self, modifier, key):
        chain = ActionChains(self.driver).key_down(KEYS[modifier]).send_keys(KEYS.get(key, key))
        chain.key_up(KEYS[modifier]).perform()

    def quit(self):
        self.driver.quit()


class Chromium(WebDriverBrowser):
    name = "chromium"

    def __init__(self):
        self.profile = tempfile.TemporaryDirectory()
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     f"--window-size={WIDTH},{HEIGHT}", f"--user-data-dir={self.profile.name}"):
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        super().__init__(webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options))

    def cdp(self, command, params=None):
        """A DevTools command: what only Chromium shows (its accessibility tree, the app manifest)."""
        return self.driver.execute_cdp_cmd(command, params or {})

    def forget_http_cache(self):
        self.cdp("Network.clearBrowserCache")

    def quit(self):
        super().quit()
        self.profile.cleanup()


class WebKitGTK(WebDriverBrowser):
    """MiniBrowser, which WebKitWebDriver starts in automation mode, in an X server of its own."""
    name = "webkitgtk"
    BROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"

    def __init__(self):
        self.xvfb, env = x_server()
        options = webdriver.WebKitGTKOptions()
        options.binary_location = self.BROWSER
        options.add_argument("--automation")
        self.service = WebKitService("/usr/bin/WebKitWebDriver", env=env)
        try:
            self.service.start()
            driver = webdriver.Remote(command_executor=self.service.service_url, options=options)
        except BaseException:
            self.service.stop()
            self.xvfb.terminate()
            raise
        super().__init__(driver)
        self.driver.set_window_rect(0, 0, WIDTH, HEIGHT)

    def forget_http_cache(self):
        raise Unsupported("WebKitWebDriver has no command that empties WebKitGTK's HTTP cache")

    def quit(self):
        try:
            super().quit()
        finally:
            self.service.stop()
            self.xvfb.terminate()
            self.xvfb.wait()


class Bridge:
    """A browser behind a program of ours, spoken to one request a line on its standard input,
    {"id", "do", "args"}, and answering one a line on its standard output, {"id", "value"} or
    {"id", "error"}."""

    def __init__(self, command, **options):
        self.bridge = subprocess.Popen(command, text=True, stdin=subprocess.PIPE, stdout=subprocess.PIPE, **options)
        self.sent = 0

    def ask(self, what, *args):
        self.sent += 1
        self.bridge.stdin.write(json.dumps({"id": self.sent, "do": what, "args": args}) + "\n")
        self.bridge.stdin.flush()
        line = self.bridge.stdout.readline()
        if not line:
            raise RuntimeError(f"the {self.name} bridge ended (exit status {self.bridge.wait()})")
        answer = json.loads(line)
        if "error" in answer:
            raise RuntimeError(f"{self.name}, {what}: {answer['error']}")
        return answer.get("value")

    def open(self, url):
        self.ask("open", url)

    def js(self, script, *args):
        return self.ask("js", script, args)

    def run(self, script, *args):
        return self.ask("run", script, args)

    def quit(self):
        try:
            self.ask("quit")
        finally:
            self.bridge.stdin.close()
            self.bridge.wait()


class Firefox(Bridge):
    """Firefox ESR through firefox_bridge.mjs: puppeteer-core over WebDriver BiDi."""
    name = "firefox"

    def __init__(self):
        super().__init__(["node", os.path.join(HERE, "firefox_bridge.mjs")], cwd=HERE)

    def reload(self):
        self.ask("reload")

    def click(self, element_id):
        self.ask("click", element_id)

    def keys(self, *keys):
        self.ask("keys", [[key, None] if key in KEYS else [None, key] for key in keys])

    def press(self, *keys):
        self.ask("keys", [[key, None] for key in keys])

    def screenshot(self):
        return self.ask("screenshot")

    def chord(self, modifier, key):
        self.ask("chord", modifier, key)

    def forget_http_cache(self):
        self.ask("bypassHttpCache")


class WebKitGTKView(Bridge):
    """WebKitGTK as a browser embeds it, with an HTTP cache in a profile of its own, which the
    sessions of WebKitWebDriver keep none of: a WebView (webkitgtk_view.py, on Debian's GObject
    bindings) under an Xvfb of its own. It opens a page and runs scripts in it, nothing more."""
    name = "webkitgtk"

    def __init__(self):
        self.profile = tempfile.TemporaryDirectory()
        self.xvfb, env = x_server()
        super().__init__(["/usr/bin/python3", os.path.join(HERE, "webkitgtk_view.py"), self.profile.name], env=env)

    def quit(self):
        try:
            super().quit()
        finally:
            self.xvfb.terminate()
            self.xvfb.wait()
            self.profile.cleanup()


def launch(engine):
    return {"chromium": Chromium, "firefox": Firefox, "webkitgtk": WebKitGTK}[engine]()
