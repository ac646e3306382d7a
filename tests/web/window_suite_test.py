#!/usr/bin/python3
"""The window suite (tests/window/) on the web page, in a browser engine (tests/web/browsers.py).

    window_suite_test.py --engine firefox --site build/web/site --suite build/web/tests/web/suite [GoogleTest arguments]

Serves the suite's page beside the page's own files, loads it, waits until its main has run
the suite, prints GoogleTest's output and exits with the suite's result. Arguments after the
folders, such as --gtest_filter=..., reach the suite as the page's ?args.
"""
import argparse
import functools
import os
import sys
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browsers  # noqa: E402
import page_test  # noqa: E402  the page's own server and browser


class SuiteHandler(page_test.Handler):
    """The suite's files first, then the page's."""

    def __init__(self, *args, suite, **kwargs):
        self.suite = suite
        super().__init__(*args, **kwargs)

    def translate_path(self, path):
        own = os.path.join(self.suite, urllib.parse.urlsplit(path).path.lstrip("/") or "index.html")
        return own if os.path.isfile(own) else super().translate_path(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--engine", choices=browsers.ENGINES, default="chromium")
    parser.add_argument("--site", required=True)
    parser.add_argument("--suite", required=True)
    args, gtest = parser.parse_known_args()
    handler = functools.partial(SuiteHandler, suite=args.suite, directory=args.site)
    page_test.ARGS = args
    page = page_test.Page(handler)
    try:
        page.browser.open(page.url + "?" + urllib.parse.urlencode([("arg", a) for a in gtest]))
        page.run("""
            const done = arguments[arguments.length - 1];
            const ready = () => window.suiteResult !== undefined ? done() : setTimeout(ready, 50);
            ready();""")
        print("\n".join(page.js("return window.suiteOutput")))
        result = page.js("return window.suiteResult")
    finally:
        page.close()
    sys.exit(result)


if __name__ == "__main__":
    main()
