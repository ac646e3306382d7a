// The window suite's side of its page, linked behind form1.js: each event runs at once, the
// clock is the test's, every box is answered as it opens, as WindowDriver asks, and what the
// browser itself does with Tab, Space and Enter, which a page's own events cannot make it do.
(function () {
  'use strict';

  const form1 = Module.form1;
  // Every event reaches the calculator synchronously: this page's program has no Asyncify.
  form1.post = (name, ...args) => {
    if (!form1.ended) Module.ccall(name, null, args.map(() => 'number'), args);
    return form1.idle();
  };
  // The clock is the test's: Timer1 only records whether it runs.
  form1.timer1Running = false;
  form1.setTimer1Running = (running) => {
    form1.timer1Running = running;
  };
  form1.beeps = 0;
  const beep = form1.beep;
  form1.beep = () => {
    form1.beeps += 1;
    beep();
  };
  // The suite starts a Form1 for each test; main runs it.
  Module.onRuntimeInitialized = () => {};
  // Exit must leave the page open for the tests after it; ended() reads the page's state.
  window.close = () => {};

  const suite = {
    boxes: [], // each message box as it showed
    colourChoice: null, // '#rrggbb', or null to cancel
    colourDialogs: 0,
    colourDialogsModal: true,
    answer: '', // the value of the button that closed the last box
  };
  Module.windowSuite = suite;

  const buttonOf = (dialog, name) => dialog.querySelector(`.box-buttons button[value="${name}"]`);

  function answer(dialog) {
    const modalToForm = dialog.matches(':modal');
    if (dialog.classList.contains('message-box')) {
      const buttons = dialog.querySelectorAll('.box-buttons button');
      suite.boxes.push({
        title: dialog.querySelector('.box-title').textContent,
        text: dialog.querySelector('.box-text').textContent,
        icon: dialog.querySelector('.icon-exclamation') ? 1 : dialog.querySelector('[role="img"]') ? 2 : 0,
        okButtonOnly: buttons.length === 1 && buttons[0].value === 'ok',
        modalToForm,
      });
      buttons[0].click();
    } else {
      suite.colourDialogs += 1;
      suite.colourDialogsModal = suite.colourDialogsModal && modalToForm;
      if (suite.colourChoice === null) {
        buttonOf(dialog, 'cancel').click();
      } else {
        dialog.querySelector('input[type="color"]').value = suite.colourChoice;
        buttonOf(dialog, 'ok').click();
      }
    }
    suite.answer = dialog.returnValue;
  }
  // Each box is answered as it opens, before its event goes on: it is open once form1.js returns.
  for (const name of ['showMessage', 'chooseColour']) {
    const show = form1[name];
    form1[name] = (...args) => {
      const closed = show(...args);
      answer(document.querySelector('dialog[open]'));
      return closed;
    };
  }

  const key = (type, init) => new KeyboardEvent(type, Object.assign({ bubbles: true, cancelable: true }, init));

  // A key pressed on the focused element; false when the page took it (preventDefault).
  suite.keyDown = (init) => document.activeElement.dispatchEvent(key('keydown', init));

  // Tab as the browser moves the focus: through the elements that take it from the keyboard
  // (tab index 0 or more, enabled, shown), in the page's order, round from the last to the first.
  suite.tab = (backwards) => {
    if (!suite.keyDown({ key: 'Tab', code: 'Tab', shiftKey: backwards })) return;
    const order = [...document.querySelectorAll('button, input, [tabindex]')].filter(
      (element) => element.tabIndex >= 0 && !element.disabled && element.getClientRects().length > 0,
    );
    const at = order.indexOf(document.activeElement);
    const next = backwards ? (at <= 0 ? order.length - 1 : at - 1) : (at + 1) % order.length;
    order[next].focus();
  };

  // Space or Enter on the focused element: a button that the page leaves the key to clicks.
  suite.pressFocused = (name, code) => {
    const focused = document.activeElement;
    if (!suite.keyDown({ key: name, code })) return;
    if (focused instanceof HTMLButtonElement && !focused.disabled) focused.click();
    focused.dispatchEvent(key('keyup', { key: name, code }));
  };

  // WebKit measures what a zoomed element holds in its unzoomed pixels, Chromium and Firefox in the
  // page's: a zoomed probe tells which, and so by how much the rectangles are scaled to the screen.
  const unzoomedRects = (() => {
    const probe = document.createElement('div');
    probe.style.cssText = 'zoom: 2; width: 10px; position: absolute';
    document.documentElement.append(probe);
    const width = probe.getBoundingClientRect().width;
    probe.remove();
    return width === 10;
  })();
  const zoom = () => (unzoomedRects ? parseFloat(document.documentElement.style.zoom || '100') / 100 : 1);

  // In the screen's pixels, relative to the client area: each edge rounded, as painting does.
  suite.geometry = (element) => {
    const r = element.getBoundingClientRect();
    const client = document.querySelector('#Form1 .client').getBoundingClientRect();
    const [left, top, right, bottom] = [r.left - client.left, r.top - client.top, r.right - client.left, r.bottom - client.top].map((edge) => Math.round(edge * zoom()));
    return [left, top, right - left, bottom - top];
  };
})();
