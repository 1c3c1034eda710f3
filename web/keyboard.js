// What a key press on the page means to medref: the keys as the desktop
// window gives them. Loaded by the page, and by the tests under Node.js.
'use strict';

(function (exports) {
  // The kinds and the Key numbers of the program's queue
  // (src/screen/backends/browser/events.h, src/screen/types.h).
  const Kind = { Character: 1, Special: 2, Break: 3, Quit: 4, Notes: 5 };
  const Key = {
    Left: 1, Right: 2, Up: 3, Down: 4, Home: 5, End: 6, Insert: 7, Delete: 8,
    PageUp: 9, PageDown: 10, Function: 11, AltLetter: 12,
  };

  function encode(kind, value) {
    return ((kind << 24) | (value & 0xFFFFFF)) >>> 0;
  }
  const character = (codePoint) => encode(Kind.Character, codePoint);
  const special = (key) => encode(Kind.Special, key);
  const breakEvent = () => encode(Kind.Break, 0);
  // The page opens another screen: the run shown ends as if its display closed.
  const quitEvent = () => encode(Kind.Quit, 0);
  // The notes key: the program's clock stops and this screen's notes show.
  const notesEvent = () => encode(Kind.Notes, 0);

  // The keys that give a control code by themselves. Tab is not among them:
  // it moves the focus between the screen and the page's controls.
  const ControlKeys = { Enter: 13, Backspace: 8, Escape: 27 };

  // The browser's function keys: help, find again, reload, the address bar,
  // caret browsing, the menu bar, full screen, the developer tools. The
  // others reach the program, as in the window.
  const BrowserFunctionKeys = new Set(['F1', 'F3', 'F5', 'F6', 'F7', 'F10', 'F11', 'F12']);

  // Keys without a character. The keypad's arrows arrive under these names
  // too when Num Lock is off.
  const NavigationKeys = {
    ArrowLeft: Key.Left, ArrowRight: Key.Right, ArrowUp: Key.Up, ArrowDown: Key.Down,
    Home: Key.Home, End: Key.End, Insert: Key.Insert, Delete: Key.Delete,
    PageUp: Key.PageUp, PageDown: Key.PageDown,
  };

  // The one code point a key types, or undefined.
  function printable(key) {
    const codePoint = key.codePointAt(0);
    return codePoint !== undefined && String.fromCodePoint(codePoint) === key && codePoint >= 0x20
      ? codePoint : undefined;
  }

  // Whether a key pressed with Alt (or Ctrl and Alt) types a character of
  // the keyboard's layout rather than a shortcut: AltGr (which Windows
  // reports as Ctrl and Alt), or Option on a Mac; its character is then not
  // the letter or digit of the key itself.
  function composed(key, code, altGraph) {
    if (altGraph) {
      return true;
    }
    const plain = /^Key([A-Z])$/.exec(code) || /^Digit([0-9])$/.exec(code);
    return plain !== null && key.toUpperCase() !== plain[1];
  }

  // A KeyboardEvent (or any object with its key, code, ctrlKey, altKey,
  // metaKey and an optional altGraph) to the number the program's queue
  // takes, or null when the key is the browser's own or means nothing.
  // Every key with Ctrl, Alt or Meta is the browser's, but for the break and
  // the characters a layout composes with AltGr or Option.
  function translate(event) {
    const ctrl = !!event.ctrlKey;
    const alt = !!event.altKey;
    const key = event.key || '';
    const code = event.code || '';

    // The Break key is Pause with Ctrl held (browsers on some systems name
    // it Cancel then); keyboards without Pause use Scroll Lock.
    if (ctrl && (key === 'Pause' || key === 'Cancel' || code === 'Pause' ||
                 code === 'ScrollLock')) {
      return breakEvent();
    }
    if (event.metaKey || key === 'Tab' || BrowserFunctionKeys.has(key)) {
      return null;
    }
    const codePoint = printable(key);
    if (ctrl || alt) {
      return alt && codePoint !== undefined && composed(key, code, !!event.altGraph)
        ? character(codePoint) : null;
    }
    if (Object.prototype.hasOwnProperty.call(ControlKeys, key)) {
      return character(ControlKeys[key]);
    }
    // F2 is the notes key; F1 stays the browser's help.
    if (key === 'F2') {
      return notesEvent();
    }
    if (/^F([1-9]|1[0-2])$/.test(key)) {
      return special(Key.Function);
    }
    if (Object.prototype.hasOwnProperty.call(NavigationKeys, key)) {
      return special(NavigationKeys[key]);
    }
    return codePoint !== undefined ? character(codePoint) : null;
  }

  exports.Kind = Kind;
  exports.Key = Key;
  exports.encode = encode;
  exports.character = character;
  exports.breakEvent = breakEvent;
  exports.quitEvent = quitEvent;
  exports.notesEvent = notesEvent;
  exports.translate = translate;
})(typeof module !== 'undefined' ? module.exports : (globalThis.medrefKeyboard = {}));
