#!/usr/bin/python3
"""The web page's benchmarks in each browser engine (not tests: it prints figures and judges nothing).

    bench/web/run.py [build/web/site [runs [engine...]]]     engines: chromium firefox webkitgtk (all by default)

- Page weight: the bytes a first visit transfers, each file gzip-compressed as a web server
  sends it (the service worker fetches every file of the page on that visit, the font included).
- First paint, in every engine: from navigation to the first paint of the window
  (first-contentful-paint: the page shows nothing before its window), beside floor.html, the same
  window written by hand in HTML with its style inline and one line of script. Each run is a first
  visit, in a browser and profile of its own.
- In Chromium on a slow network (DevTools' emulation, SLOW_NETWORK): from navigation to the paint
  of the window's text, which comes with the font, beside the floor's.
- In Chromium, where a script can be set before the page's own: from navigation to the keys
  answering (the page's program started, the floor's script run); and click to display, from a
  key's click event to the frame that paints the display's new text, beside the floor's digit
  key, clicked through DevTools as a mouse does.
Runs alternate between the page and its floor, each first in every other pair; the figures are
medians, and for the paints the means too, with the 95% interval of their ratio from the pairs
resampled (a bootstrap): how far another series of as many runs may take it.
"""
import functools
import gzip
import http.server
import os
import random
import re
import runpy
import shutil
import statistics
import sys
import tempfile
import threading


sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
import browsers  # noqa: E402


# The page is served as scripts/serve-web serves it.
Handler = runpy.run_path(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "serve-web"),
                         run_name="serve_web")["Handler"]

HERE = os.path.dirname(os.path.abspath(__file__))
RESAMPLES = 4000  # for each interval
# A slow mobile network, as DevTools emulates one: 150 ms a round trip, 1.6 Mbit/s down.
SLOW_NETWORK = {"offline": False, "latency": 150, "downloadThroughput": 1.6e6 / 8, "uploadThroughput": 750e3 / 8}

# What the page reports to the benchmark, evaluated before each document's own scripts.
PROBE = """
window.__bench = {};
document.addEventListener('DOMContentLoaded', function ready() {
  if (!document.querySelector('script#calc-loader')) window.__bench.ready = performance.now();
  else if (window.form1) window.form1.idle().then(() => { window.__bench.ready = performance.now(); });
  else setTimeout(ready, 1);
});
document.addEventListener('click', (event) => {
  const t1 = document.getElementById('T1');
  const before = t1.value;
  window.__bench.clicked = event.timeStamp;
  const frame = () => {
    if (t1.value !== before) window.__bench.painted = performance.now();
    else requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
}, true);
"""


def page_weight(site):
    total = 0
    for folder, _, files in os.walk(site):
        for name in files:
            if name in ("floor.html", "style.css"):  # the page's style is inline; the floor's, the window suite's
                continue
            with open(os.path.join(folder, name), "rb") as file:
                total += len(gzip.compress(file.read(), 9))
    return total


def browser():
    """The tests' Chromium, in a profile of its own, with the HTTP cache off and the probe set."""
    chromium = browsers.Chromium()
    chromium.cdp("Network.enable")
    chromium.cdp("Network.setCacheDisabled", {"cacheDisabled": True})
    chromium.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": PROBE})
    chromium.driver.set_script_timeout(30)
    return chromium


def alternating(pages, runs, visit):
    """visit(url) for the page and its floor in turn, each first in every other pair, so that
    neither gains from its place: the figures of each, by name."""
    figures = {name: [] for name in pages}
    for run in range(runs):
        for name, url in list(pages.items())[::1 if run % 2 == 0 else -1]:
            figures[name].append(visit(url))
    return figures


def compared(paints):
    """The page's paints against the floor's: medians, the same within the steps in which an engine
    reports paints (4 ms in Chromium: a plain median moves by a whole step), and means, with the
    95% interval of the ratio of the means from the pairs of runs resampled."""
    values = sorted(set(round(paint, 1) for name in paints for paint in paints[name]))
    step = min((later - earlier for earlier, later in zip(values, values[1:])), default=1)
    figures = []
    for average, what in ((statistics.median, "medians"),
                          (functools.partial(statistics.median_grouped, interval=step), f"in {step:g} ms steps")):
        page, floor = average(paints["page"]), average(paints["floor"])
        figures.append(f"{what} {page:.1f} / {floor:.1f} ms, {page / floor:.2f}x")
    pairs = list(zip(paints["page"], paints["floor"]))
    draw = random.Random(0)
    ratios = sorted(statistics.mean([page for page, _ in sample]) / statistics.mean([floor for _, floor in sample])
                    for sample in (draw.choices(pairs, k=len(pairs)) for _ in range(RESAMPLES)))
    page, floor = statistics.mean(paints["page"]), statistics.mean(paints["floor"])
    figures.append(f"means {page:.1f} / {floor:.1f} ms, {page / floor:.2f}x"
                   f" (95%: {ratios[RESAMPLES // 40]:.2f}x to {ratios[RESAMPLES - 1 - RESAMPLES // 40]:.2f}x)")
    return "; ".join(figures)


def wait_for(driver, condition):
    return driver.execute_async_script(f"""
        const done = arguments[0];
        const poll = () => ({condition}) ? done(true) : setTimeout(poll, 5);
        poll();""")


def first_paint(engine, url):
    """A first visit in a browser of its own: navigation to first-contentful-paint, in ms."""
    browser = browsers.launch(engine)
    try:
        browser.open(url)
        return browser.run("""const done = arguments[0];
            const poll = () => {
              const paint = performance.getEntriesByName('first-contentful-paint')[0];
              if (paint) done(paint.startTime); else setTimeout(poll, 5);
            };
            poll();""")
    finally:
        browser.quit()


def text_on_a_slow_network(url):
    """A first visit in Chromium on a slow network: navigation to the paint of the window's text,
    which waits for the font (its first contentful paint may be the title bar's icon alone), in ms:
    the first largest-contentful-paint of text."""
    chromium = browsers.Chromium()
    try:
        chromium.cdp("Network.enable")
        chromium.cdp("Network.emulateNetworkConditions", SLOW_NETWORK)
        chromium.open(url)
        return chromium.run("""const done = arguments[0];
            new PerformanceObserver((list) => {
              const text = list.getEntries().find((paint) => !paint.url);
              if (text) done(text.startTime);
            }).observe({type: 'largest-contentful-paint', buffered: true});""")
    finally:
        chromium.quit()


def start_up(url):
    chromium = browser()
    driver = chromium.driver
    try:
        driver.get(url)
        wait_for(driver, "window.__bench.ready !== undefined")
        return driver.execute_script("return window.__bench.ready")
    finally:
        chromium.quit()


def clicks(url, count):
    chromium = browser()
    driver = chromium.driver
    try:
        driver.get(url)
        wait_for(driver, "document.getElementById('Command34') && (!window.form1 || document.activeElement.id)")
        box = driver.execute_script("""const r = document.getElementById('Command4').getBoundingClientRect();
                                       return [r.left + r.width / 2, r.top + r.height / 2];""")
        times = []
        for _ in range(count):
            driver.execute_script("window.__bench.painted = undefined;")
            for kind in ("mousePressed", "mouseReleased"):
                driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": kind, "x": box[0], "y": box[1],
                                                                    "button": "left", "clickCount": 1})
            wait_for(driver, "window.__bench.painted !== undefined")
            times.append(driver.execute_script("return window.__bench.painted - window.__bench.clicked"))
        return times
    finally:
        chromium.quit()


def main():
    site = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "build", "web", "site")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    engines = sys.argv[3:] or browsers.ENGINES
    with tempfile.TemporaryDirectory() as work:
        served = os.path.join(work, "site")
        shutil.copytree(site, served)
        # The floor's style inline: the page's stylesheet, and nothing to wait for but the font.
        with open(os.path.join(HERE, "floor.html"), encoding="utf-8") as file:
            floor = file.read()
        with open(os.path.join(site, "style.css"), encoding="utf-8") as file:
            floor = floor.replace('<link rel="stylesheet" href="style.css">', f"<style>\n{file.read()}</style>")
        # Its caption and title the page's, whose Persian text costs more to lay out than a Latin one.
        with open(os.path.join(site, "index.html"), encoding="utf-8") as file:
            caption = re.search(r"<title>(.*?)</title>", file.read()).group(1)
        floor = floor.replace(">Floor<", f">{caption}<")
        with open(os.path.join(served, "floor.html"), "w", encoding="utf-8") as file:
            file.write(floor)
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=served))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        base = f"http://127.0.0.1:{server.server_address[1]}/"
        pages = {"page": base, "floor": base + "floor.html"}

        print(f"page weight: {page_weight(site) / 1000:.1f} kB gzip-compressed, the font included")

        for engine in engines:
            paints = alternating(pages, runs, functools.partial(first_paint, engine))
            print(f"{engine}: start-up to first paint, page / floor: {compared(paints)}")
        if "chromium" not in engines:
            server.shutdown()
            return

        text = alternating(pages, runs, text_on_a_slow_network)
        print(f"chromium, slow network: start-up to the window's text painted, page / floor: {compared(text)}")

        startup = alternating(pages, runs, start_up)
        page, floor = (statistics.median(startup[name]) for name in ("page", "floor"))
        print(f"chromium: start-up to keys answering: page {page:.1f} ms, floor {floor:.1f} ms, {page / floor:.2f}x")

        latency = {name: clicks(url, runs * 2) for name, url in pages.items()}
        page, floor = (statistics.median(latency[name]) for name in ("page", "floor"))
        print(f"chromium: click to display painted: page {page:.1f} ms, floor {floor:.1f} ms, {page / floor:.2f}x")
        server.shutdown()


if __name__ == "__main__":
    main()
