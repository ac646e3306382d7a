// The browser's side of the page's window system, linked behind the calculator's own code
// (--post-js). It passes each event on to the calculator one at a time, opens and closes
// the menus, shows the modal boxes, plays the beep and runs the clock. It knows no rule of
// the calculator: which key, item or shortcut does what is the C++ side's, through the
// rows that the page's elements carry.
(function () {
  'use strict';

  // The first event is the start, when the calculator's code has loaded; as a desktop window
  // does, the window then gives the focus to its first control, the display. The page as
  // served already shows the window, so a click can come before: it waits for the start.
  let queue = new Promise((resolve) => {
    Module.onRuntimeInitialized = resolve;
  })
    .then(() => Module.ccall('calc_start', null, [], [], { async: true }))
    .then(() => display().focus())
    .catch((error) => console.error(error));

  // Events reach the calculator one at a time, each after the one before has finished,
  // as on a desktop window's one thread; a modal box keeps its event running.
  function post(name, ...args) {
    const types = args.map(() => 'number');
    if (form1.atOnce) {
      if (!form1.ended) Module.ccall(name, null, types, args);
      return queue;
    }
    queue = queue
      .then(() => {
        if (form1.ended) return undefined;
        return Module.ccall(name, null, types, args, { async: true });
      })
      .catch((error) => console.error(error));
    return queue;
  }

  // Timer1 keeps ticking while a modal box holds its event, as in a desktop window's modal
  // loop: the tick runs at once, inside the paused event, rather than after it. A tick shows
  // no box, so it never pauses itself.
  let boxes = 0;
  function tick() {
    if (boxes > 0 && !form1.ended) {
      Module._calc_tick();
      return Promise.resolve();
    }
    return post('calc_tick');
  }

  // What the page shows and the test driver reads: beeps and boxes, and the clock.
  const form1 = {
    beeps: 0,
    shown: [], // every box shown: { kind, title, text, icon }
    manualClock: false, // a test that ticks Timer1 itself sets it
    timer1Running: false,
    ended: false,
    // Only for the window suite's page (tests/web), whose program runs each event at once,
    // inside the test that causes it, and has no Asyncify: every event reaches the calculator
    // synchronously, and answerBox closes each box as it opens, before anything waits.
    atOnce: false,
    answerBox: null,
    idle: () => queue,
    post,
    tick: () => tick(),
  };
  Module.form1 = form1;
  window.form1 = form1;

  // --- The beep: Web Audio, which a page may start only inside a gesture of the user's. Firefox
  // makes a context suspended even there, until asked inside one to resume.
  let audio = null;
  function unlockAudio() {
    if (!window.AudioContext) return;
    audio = audio || new AudioContext();
    if (audio.state === 'suspended') audio.resume().catch(() => {});
  }
  document.addEventListener('pointerdown', unlockAudio, { capture: true });
  document.addEventListener('keydown', unlockAudio, { capture: true });
  form1.beep = function () {
    form1.beeps += 1;
    if (!audio || audio.state !== 'running') return;
    const tone = audio.createOscillator();
    const volume = audio.createGain();
    tone.frequency.value = 880;
    volume.gain.value = 0.1;
    tone.connect(volume).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.1);
  };

  // --- Timer1.
  let interval = null;
  form1.setTimer1Running = function (running, intervalMs) {
    form1.timer1Running = running;
    if (running && interval === null && !form1.manualClock) {
      interval = setInterval(tick, intervalMs);
    } else if (!running && interval !== null) {
      clearInterval(interval);
      interval = null;
    }
  };

  // --- Modal boxes: a <dialog> with a title, its content and buttons; Escape cancels.
  // Resolves with the value of the button that closed it.
  function modal(className, title, content, buttons, cancelValue) {
    return new Promise((resolve) => {
      const returnFocus = document.activeElement;
      const dialog = document.createElement('dialog');
      dialog.className = 'box ' + className;
      const heading = document.createElement('div');
      heading.className = 'box-title';
      heading.id = 'box-title';
      heading.textContent = title;
      heading.dir = 'auto';
      dialog.setAttribute('aria-labelledby', heading.id);
      const body = document.createElement('div');
      body.className = 'box-body';
      body.append(...content);
      const row = document.createElement('div');
      row.className = 'box-buttons';
      boxes += 1;
      const close = (value) => {
        boxes -= 1;
        dialog.close(String(value)); // its returnValue: what the box answered, for the window suite
        dialog.remove();
        if (returnFocus && returnFocus.isConnected) returnFocus.focus();
        resolve(value);
      };
      for (const choice of buttons) {
        const button = document.createElement('button');
        button.type = 'button';
        button.textContent = choice.label;
        button.addEventListener('click', () => close(choice.value()));
        row.append(button);
      }
      dialog.addEventListener('cancel', (event) => {
        event.preventDefault();
        close(cancelValue);
      });
      dialog.append(heading, body, row);
      document.body.append(dialog);
      dialog.showModal();
      row.firstChild.focus();
      if (form1.answerBox) form1.answerBox(dialog);
    });
  }

  form1.showMessage = function (text, title, exclamation, lang, rightToLeft) {
    form1.shown.push({ kind: 'message', title, text, icon: exclamation ? 'exclamation' : 'none' });
    const content = [];
    if (exclamation) {
      const icon = document.createElement('div');
      icon.className = 'icon-exclamation';
      icon.setAttribute('role', 'img');
      icon.setAttribute('aria-label', 'Exclamation');
      icon.textContent = '!';
      content.push(icon);
    }
    const message = document.createElement('p');
    message.className = 'box-text';
    message.textContent = text;
    if (lang) message.lang = lang;
    message.dir = lang ? (rightToLeft ? 'rtl' : 'ltr') : 'auto';
    content.push(message);
    return modal('message-box', title, content, [{ label: 'OK', value: () => undefined }], undefined);
  };

  const hex = (rgb) => '#' + rgb.toString(16).padStart(6, '0');
  form1.chooseColour = function (current) {
    form1.shown.push({ kind: 'colour', title: 'Color' });
    const input = document.createElement('input');
    input.type = 'color';
    input.id = 'colour';
    input.setAttribute('aria-label', 'Color');
    if (current >= 0) {
      input.value = hex(current);
    } else {
      const shown = getComputedStyle(document.getElementById('T1')).color.match(/\d+/g).map(Number);
      input.value = hex((shown[0] << 16) | (shown[1] << 8) | shown[2]);
    }
    return modal(
      'colour-box',
      'Color',
      [input],
      [
        { label: 'OK', value: () => parseInt(input.value.slice(1), 16) },
        { label: 'Cancel', value: () => -1 },
      ],
      -1,
    );
  };

  // --- The end: the window closes where the browser lets a page close it; otherwise the
  // page shows that the calculator has ended. Nothing is stored, so a reload starts afresh.
  form1.endProgram = function () {
    form1.ended = true;
    form1.setTimer1Running(false);
    window.close();
    const note = document.createElement('p');
    note.className = 'ended';
    note.textContent = 'The calculator has ended. Reload the page to start it again.';
    document.body.replaceChildren(note);
  };

  // --- Keys and the display.
  document.addEventListener('click', (event) => {
    const key = event.target.closest('button.key');
    if (key && !key.disabled) post('calc_press', Number(key.dataset.row));
    if (event.target.closest('.title-bar .close')) form1.endProgram();
  });

  function display() {
    return document.getElementById('T1');
  }
  // The display is read-only: its text can be selected and copied, never changed.
  for (const type of ['beforeinput', 'paste', 'drop', 'cut', 'dragstart']) {
    document.addEventListener(type, (event) => {
      if (event.target === display()) event.preventDefault();
    });
  }

  // --- The menus.
  let openMenu = null; // the .menu whose list shows
  let focusBeforeMenus = null;
  const titles = () => [...document.querySelectorAll('.menu-title')];
  const itemsOf = (menu) => [...menu.querySelectorAll('.item')];
  const inMenus = (element) => element && element.closest && element.closest('.menubar');

  function enterMenus() {
    if (!inMenus(document.activeElement)) focusBeforeMenus = document.activeElement;
  }
  function leaveMenus() {
    closeMenu();
    const back = focusBeforeMenus && focusBeforeMenus.isConnected && focusBeforeMenus !== document.body;
    if (back) focusBeforeMenus.focus();
    else if (display()) display().focus();
    focusBeforeMenus = null;
  }
  function open(menu, focusFirst) {
    enterMenus();
    if (openMenu !== menu) closeMenu();
    openMenu = menu;
    menu.querySelector('.menu-list').hidden = false;
    const title = menu.querySelector('.menu-title');
    title.setAttribute('aria-expanded', 'true');
    if (focusFirst) itemsOf(menu)[0].focus();
    else title.focus();
  }
  function closeMenu() {
    if (!openMenu) return;
    openMenu.querySelector('.menu-list').hidden = true;
    openMenu.querySelector('.menu-title').setAttribute('aria-expanded', 'false');
    openMenu = null;
  }
  function activate(item) {
    if (item.getAttribute('aria-disabled') === 'true') return;
    leaveMenus();
    post('calc_choose', Number(item.dataset.entry));
  }
  function neighbour(list, element, step) {
    const index = list.indexOf(element);
    return list[(index + step + list.length) % list.length];
  }

  document.addEventListener('click', (event) => {
    const title = event.target.closest('.menu-title');
    const item = event.target.closest('.item');
    if (title) {
      const menu = title.parentElement;
      if (openMenu === menu) leaveMenus();
      else open(menu, false);
    } else if (item) {
      activate(item);
    } else if (openMenu) {
      leaveMenus();
    }
  });
  document.addEventListener('mouseover', (event) => {
    const title = event.target.closest('.menu-title');
    if (title && openMenu && openMenu !== title.parentElement) open(title.parentElement, false);
  });

  let altAlone = false;
  document.addEventListener(
    'keydown',
    (event) => {
      altAlone = event.key === 'Alt';
      // A modal box has the keyboard to itself: the window's shortcuts and menus wait.
      if (document.querySelector('dialog[open]')) return;
      const focused = document.activeElement;
      // A shortcut acts on the whole window, whichever control has the focus.
      if (event.ctrlKey && !event.altKey && !event.metaKey && /^Key[A-Z]$|^Digit\d$/.test(event.code)) {
        const item = document.querySelector(`.item[data-shortcut="${event.code.slice(-1)}"]`);
        if (item) {
          event.preventDefault();
          event.stopPropagation();
          activate(item);
        }
        return;
      }
      if (event.key === 'F10' && !event.shiftKey) {
        event.preventDefault();
        if (inMenus(focused)) leaveMenus();
        else {
          enterMenus();
          titles()[0].focus();
        }
        return;
      }
      if (inMenus(focused)) {
        const title = focused.closest('.menu-title');
        const menu = focused.closest('.menu');
        const item = focused.closest('.item');
        const move = { ArrowLeft: -1, ArrowRight: 1 }[event.key];
        if (move) {
          const next = neighbour(titles(), menu.querySelector('.menu-title'), move);
          if (openMenu) open(next.parentElement, true);
          else next.focus();
        } else if (title && ['ArrowDown', 'Enter', ' '].includes(event.key)) {
          open(menu, true);
        } else if (item && (event.key === 'ArrowDown' || event.key === 'ArrowUp')) {
          neighbour(itemsOf(menu), item, event.key === 'ArrowDown' ? 1 : -1).focus();
        } else if (item && (event.key === 'Enter' || event.key === ' ')) {
          activate(item);
        } else if (event.key === 'Escape') {
          if (item) {
            closeMenu();
            menu.querySelector('.menu-title').focus();
          } else leaveMenus();
        } else if (event.key === 'Tab') {
          leaveMenus();
        } else {
          return;
        }
        event.preventDefault();
        return;
      }
      // A character typed into the display goes to the calculator and never into the text.
      if (focused === display() && !event.ctrlKey && !event.altKey && !event.metaKey) {
        const named = { Enter: '\r', Backspace: '\b', Escape: '\x1b', Tab: null };
        const text = [...event.key].length === 1 ? event.key : named[event.key];
        if (text) {
          event.preventDefault();
          for (let i = 0; i < text.length; i += 1) post('calc_type', text.charCodeAt(i));
        }
      }
    },
    { capture: true },
  );
  // Alt pressed and released alone enters the menu bar, as on the desktop.
  document.addEventListener('keyup', (event) => {
    if (event.key === 'Alt' && altAlone && !document.querySelector('dialog[open]')) {
      event.preventDefault();
      if (inMenus(document.activeElement)) leaveMenus();
      else {
        enterMenus();
        titles()[0].focus();
      }
    }
    altAlone = false;
  });

  // Offline once visited, and installable: the service worker keeps the page's files.
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
})();
