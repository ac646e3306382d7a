#!/usr/bin/python3
"""WebKitGTK as a browser embeds it, for the web tests: a WebView with a profile of its own that
keeps an HTTP cache on disk, as a user's browser does and WebKitWebDriver's sessions do not.
tests/web/browsers.py (WebKitGTKView) is the other side: one request a line on standard input,
{"id", "do", "args"}, one answer a line on standard output, {"id", "value"} or {"id", "error"}.

    open URL        loads the address and answers once it has loaded
    js BODY ARGS    a script as WebDriver runs one: a function body that reads its arguments
    run BODY ARGS   an asynchronous one: its last argument is the function to call with its result
    quit

    DISPLAY=:N webkitgtk_view.py PROFILE
"""
import json
import os
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import GLib, Gtk, WebKit2  # noqa: E402

WIDTH, HEIGHT = 800, 600
# What runs a script of each kind, with its body and its arguments as JSON.
SCRIPTS = {
    "js": "return new Function(body).apply(null, JSON.parse(values));",
    "run": "return await new Promise((done) => new Function(body).apply(null, [...JSON.parse(values), done]));",
}


def main():
    profile = sys.argv[1]
    data = WebKit2.WebsiteDataManager(base_data_directory=os.path.join(profile, "data"),
                                      base_cache_directory=os.path.join(profile, "cache"))
    context = WebKit2.WebContext(website_data_manager=data)
    context.set_cache_model(WebKit2.CacheModel.WEB_BROWSER)
    view = WebKit2.WebView(web_context=context)
    window = Gtk.Window()
    window.set_default_size(WIDTH, HEIGHT)
    window.add(view)
    window.show_all()
    loop = GLib.MainLoop()
    loading = []  # the id of the open request that waits for its load

    def answer(request, **reply):
        print(json.dumps({"id": request, **reply}), flush=True)

    def load_changed(_view, event):
        if event == WebKit2.LoadEvent.FINISHED and loading:
            answer(loading.pop())

    def load_failed(_view, _event, uri, error):
        if loading:
            answer(loading.pop(), error=f"{uri}: {error.message}")
        return True

    def ran(request):
        def finish(view, result):
            try:
                value = view.call_async_javascript_function_finish(result)
                answer(request, value=json.loads(value.to_json(0) or "null"))
            except GLib.Error as error:
                answer(request, error=error.message)
        return finish

    def read(channel, _condition):
        line = channel.readline()
        if not line:
            loop.quit()
            return False
        request = json.loads(line)
        args = request["args"]
        if request["do"] == "open":
            loading.append(request["id"])
            view.load_uri(args[0])
        elif request["do"] in SCRIPTS:
            body, values = args
            parameters = GLib.Variant("a{sv}", {"body": GLib.Variant("s", body),
                                                "values": GLib.Variant("s", json.dumps(values))})
            view.call_async_javascript_function(SCRIPTS[request["do"]], -1, parameters, None, None, None,
                                                ran(request["id"]))
        else:
            answer(request["id"])
            loop.quit()
            return False
        return True

    view.connect("load-changed", load_changed)
    view.connect("load-failed", load_failed)
    GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.IOCondition.IN | GLib.IOCondition.HUP, read)
    loop.run()


if __name__ == "__main__":
    main()
