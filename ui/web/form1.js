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
    queue = queue
      .then(() => {
        if (form1.ended) return undefined;
        return Module.ccall(name, null, args.map(() => 'number'), args, { async: true });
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
    return form1.post('calc_tick');
  }

  // The page's side of the calculator's window. Every event goes through post, which a
  // test's page may replace.
  const form1 = {
    ended: false,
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
    if (running && interval === null) {
      interval = setInterval(tick, intervalMs);
    } else if (!running && interval !== null) {
      clearInterval(interval);
      interval = null;
    }
  };

  // --- The window system's own texts, in the language shown, as the program gives them:
  // { lang, dir, ok, cancel, colour, exclamation, ended }.
  let texts = null;
  form1.setTexts = (given) => {
    texts = given;
  };
  // An element that shows one of them, marked with its language.
  function ownText(tag, text) {
    const element = document.createElement(tag);
    element.textContent = text;
    element.lang = texts.lang;
    element.dir = texts.dir;
    return element;
  }
  // An element that shows a text of the calculator's that comes without its language.
  function programText(tag, text) {
    const element = document.createElement(tag);
    element.textContent = text;
    element.dir = 'auto';
    return element;
  }

  // --- The window on a narrow screen (a phone, a zoomed page): scaled down as one picture to
  // fit the width, never cut; where there is room it keeps 15 twips to a CSS pixel.
  const theWindow = () => document.getElementById('Form1');
  function fit() {
    const shown = theWindow();
    if (!shown) return;
    const body = getComputedStyle(document.body);
    const room = document.documentElement.clientWidth - parseFloat(body.paddingLeft) - parseFloat(body.paddingRight);
    const scale = Math.min(1, room / shown.offsetWidth);
    const transform = scale < 1 ? `scale(${scale})` : '';
    if (shown.style.transform === transform) return;
    shown.style.transform = transform;
    // The space below the window shrinks with it.
    shown.style.marginBottom = scale < 1 ? `${(scale - 1) * shown.offsetHeight}px` : '';
  }
  // The program sets the window's width for each view; the page as served may still be coming in.
  new MutationObserver((changes) => {
    if (changes.some((change) => change.target === theWindow() || change.type === 'childList')) fit();
  }).observe(document.documentElement, { subtree: true, childList: true, attributeFilter: ['style'] });
  fit();

  // --- Modal boxes: a <dialog> with a title, its content and buttons, centred over the window
  // as a desktop box is over its owner; Escape cancels. Each button is { label, name, value }:
  // its name tells it from the others in every language. Resolves with the value of the button
  // that closed it.
  function centreOverWindow(dialog) {
    const owner = theWindow().getBoundingClientRect();
    const box = dialog.getBoundingClientRect();
    const place = (start, ownSize, boxSize, room) =>
      Math.max(0, Math.min(start + (ownSize - boxSize) / 2, room - boxSize));
    const viewport = document.documentElement;
    dialog.style.left = `${place(owner.left, owner.width, box.width, viewport.clientWidth)}px`;
    dialog.style.top = `${place(owner.top, owner.height, box.height, viewport.clientHeight)}px`;
  }
  window.addEventListener('resize', () => {
    fit();
    const open = document.querySelector('dialog[open]');
    if (open) centreOverWindow(open);
  });
  function modal(className, heading, content, buttons, cancelValue) {
    return new Promise((resolve) => {
      const returnFocus = document.activeElement;
      const dialog = document.createElement('dialog');
      dialog.className = 'box ' + className;
      heading.className = 'box-title';
      heading.id = 'box-title';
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
        const button = ownText('button', choice.label);
        button.type = 'button';
        button.value = choice.name;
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
      centreOverWindow(dialog);
      row.firstChild.focus();
    });
  }

  form1.showMessage = function (text, title, exclamation, lang, rightToLeft) {
    const content = [];
    if (exclamation) {
      const icon = ownText('div', '!');
      icon.className = 'icon-exclamation';
      icon.setAttribute('role', 'img');
      icon.setAttribute('aria-label', texts.exclamation);
      content.push(icon);
    }
    const message = programText('p', text);
    message.className = 'box-text';
    if (lang) {
      message.lang = lang;
      message.dir = rightToLeft ? 'rtl' : 'ltr';
    }
    content.push(message);
    const ok = { label: texts.ok, name: 'ok', value: () => undefined };
    return modal('message-box', programText('div', title), content, [ok], undefined);
  };

  const hex = (rgb) => '#' + rgb.toString(16).padStart(6, '0');
  form1.chooseColour = function (current) {
    const input = document.createElement('input');
    input.type = 'color';
    input.id = 'colour';
    input.setAttribute('aria-labelledby', 'box-title');
    if (current >= 0) {
      input.value = hex(current);
    } else {
      const shown = getComputedStyle(document.getElementById('T1')).color.match(/\d+/g).map(Number);
      input.value = hex((shown[0] << 16) | (shown[1] << 8) | shown[2]);
    }
    return modal(
      'colour-box',
      ownText('div', texts.colour),
      [input],
      [
        { label: texts.ok, name: 'ok', value: () => parseInt(input.value.slice(1), 16) },
        { label: texts.cancel, name: 'cancel', value: () => -1 },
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
    // The page's one landmark and heading, as the window was.
    const note = document.createElement('main');
    note.className = 'ended';
    note.append(ownText('h1', texts.ended));
    document.body.replaceChildren(note);
  };

  // --- Keys and the display.
  document.addEventListener('click', (event) => {
    const key = event.target.closest('button.key');
    if (key && !key.disabled) form1.post('calc_press', Number(key.dataset.row));
    // The close button ends the calculator once it has started, as Exit does.
    if (event.target.closest('.title-bar .close')) queue = queue.then(() => form1.endProgram());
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
    form1.post('calc_choose', Number(item.dataset.entry));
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

  // A shortcut's letter is the one the key types, as desktop toolkits take it (Ctrl and the key
  // labelled A on a French keyboard is Ctrl+A); where the layout types no Latin letter or digit
  // (Persian, for one), the key's place on a US keyboard.
  function shortcutLetter(event) {
    if (/^[a-z0-9]$/i.test(event.key)) return event.key.toUpperCase();
    const physical = /^(?:Key|Digit)([A-Z0-9])$/.exec(event.code);
    return physical ? physical[1] : null;
  }

  let altAlone = false;
  document.addEventListener(
    'keydown',
    (event) => {
      altAlone = event.key === 'Alt';
      // A modal box has the keyboard to itself: the window's shortcuts and menus wait.
      if (document.querySelector('dialog[open]')) return;
      const focused = document.activeElement;
      // A shortcut acts on the whole window, whichever control has the focus.
      const letter = shortcutLetter(event);
      if (event.ctrlKey && !event.altKey && !event.metaKey && letter) {
        const item = document.querySelector(`.item[data-shortcut="${letter}"]`);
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
          for (let i = 0; i < text.length; i += 1) form1.post('calc_type', text.charCodeAt(i));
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
})();
