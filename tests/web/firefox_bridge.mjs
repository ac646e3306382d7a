// Firefox for the web tests, which speak to it through this bridge: Debian has no geckodriver,
// and Firefox speaks WebDriver BiDi itself, which puppeteer-core drives. One request a line on
// standard input, {"id", "do", "args"}; one answer a line on standard output, {"id", "value"}
// or {"id", "error"}. tests/web/browsers.py is the other side.
import readline from 'node:readline';
import puppeteer from 'puppeteer-core';

const browser = await puppeteer.launch({
  browser: 'firefox',
  executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
  headless: true,
  protocolTimeout: 300000,
});
const page = (await browser.pages())[0] || (await browser.newPage());
await page.setViewport({ width: 800, height: 600 });

// A script as WebDriver runs one: a function body that reads its arguments; an asynchronous one
// is handed a last argument to call with its result.
const run = (body, args, async) =>
  page.evaluate(
    (body, args, async) => {
      const script = new Function(body);
      // An element comes back as WebDriver gives it, a reference that is not null: here its id.
      const value = (result) => (result instanceof Node ? { element: result.id } : result);
      return async ? new Promise((done) => script.apply(null, [...args, (result) => done(value(result))]))
                   : value(script.apply(null, args));
    },
    body,
    args,
    async,
  );

// Each [key] pressed by its name as WebDriver and puppeteer both write it ("Escape", "ArrowDown"),
// each [null, text] typed.
const keys = async (list) => {
  for (const [key, text] of list) {
    if (key) await page.keyboard.press(key);
    else await page.keyboard.type(text);
  }
};

const actions = {
  open: (url) => page.goto(url).then(() => null),
  reload: () => page.reload().then(() => null),
  js: (body, args) => run(body, args, false),
  run: (body, args) => run(body, args, true),
  click: (id) => page.click(`[id="${id}"]`),
  keys,
  chord: async (modifier, key) => {
    await page.keyboard.down(modifier);
    await page.keyboard.press(key);
    await page.keyboard.up(modifier);
  },
  screenshot: () => page.screenshot({ encoding: 'base64' }),
  // Every request from now on bypasses the HTTP cache, as though it had been emptied.
  bypassHttpCache: () => page.setCacheEnabled(false),
  quit: () => browser.close(),
};

const answer = (message) => process.stdout.write(JSON.stringify(message) + '\n');
for await (const line of readline.createInterface({ input: process.stdin })) {
  const { id, do: what, args } = JSON.parse(line);
  try {
    const value = await actions[what](...args);
    answer({ id, value: value === undefined ? null : value });
  } catch (error) {
    answer({ id, error: String(error && error.stack ? error.stack : error) });
  }
  if (what === 'quit') break;
}
