// The page's keyboard: what each key press gives the program, as a table.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const keyboard = require('../../web/keyboard.js');

const { Key } = keyboard;
const ch = (c) => keyboard.character(typeof c === 'number' ? c : c.codePointAt(0));
const special = (k) => keyboard.encode(keyboard.Kind.Special, k);
const brk = keyboard.breakEvent();

test('key presses as the program receives them', () => {
  const cases = [
    // printable characters, any layout; the program maps them to code page 437
    [{ key: '7', code: 'Digit7' }, ch('7')],
    [{ key: 'y', code: 'KeyY' }, ch('y')],
    [{ key: 'Y', code: 'KeyY' }, ch('Y')],
    [{ key: '.', code: 'Period' }, ch('.')],
    [{ key: '-', code: 'NumpadSubtract' }, ch('-')],
    [{ key: ' ', code: 'Space' }, ch(' ')],
    [{ key: 'é', code: 'Digit2' }, ch('é')],
    [{ key: '€', code: 'KeyE', ctrlKey: true, altKey: true }, ch('€')],  // AltGr on Windows
    [{ key: '@', code: 'KeyQ', altGraph: true }, ch('@')],
    [{ key: '{', code: 'Digit7', ctrlKey: true, altKey: true, altGraph: true }, ch('{')],
    [{ key: 'å', code: 'KeyA', altKey: true }, ch('å')],  // Option on a Mac
    [{ key: '™', code: 'Digit2', altKey: true }, ch('™')],
    [{ key: '😀', code: '' }, ch(0x1F600)],  // no code page 437 code: the program drops it
    // control keys
    [{ key: 'Enter', code: 'Enter' }, ch(13)],
    [{ key: 'Enter', code: 'NumpadEnter' }, ch(13)],
    [{ key: 'Backspace', code: 'Backspace' }, ch(8)],
    [{ key: 'Escape', code: 'Escape' }, ch(27)],
    // keys without a character
    [{ key: 'ArrowLeft', code: 'ArrowLeft' }, special(Key.Left)],
    [{ key: 'ArrowLeft', code: 'Numpad4' }, special(Key.Left)],
    [{ key: 'ArrowRight', code: 'ArrowRight' }, special(Key.Right)],
    [{ key: 'Delete', code: 'Delete' }, special(Key.Delete)],
    [{ key: 'PageDown', code: 'PageDown' }, special(Key.PageDown)],
    [{ key: 'F2', code: 'F2' }, keyboard.notesEvent()],  // the notes key
    [{ key: 'F4', code: 'F4' }, special(Key.Function)],
    [{ key: 'F9', code: 'F9' }, special(Key.Function)],
    // the break: Ctrl+Pause, however the browser names it, or Ctrl+Scroll Lock
    [{ key: 'Pause', code: 'Pause', ctrlKey: true }, brk],
    [{ key: 'Cancel', code: 'Pause', ctrlKey: true }, brk],
    [{ key: 'ScrollLock', code: 'ScrollLock', ctrlKey: true }, brk],
    // the browser's own, or nothing to type
    [{ key: 'Pause', code: 'Pause' }, null],
    // Tab and Shift+Tab move between the screen and the page's controls
    [{ key: 'Tab', code: 'Tab' }, null],
    [{ key: 'Tab', code: 'Tab', shiftKey: true }, null],
    // every key with Ctrl, Alt or Meta is the browser's: Ctrl+C copies
    ...['KeyA', 'KeyC', 'KeyD', 'KeyF', 'KeyG', 'KeyH', 'KeyJ', 'KeyK', 'KeyL', 'KeyP', 'KeyR',
        'KeyS', 'KeyU'].map((code) => [{ key: code.slice(3).toLowerCase(), code, ctrlKey: true }, null]),
    [{ key: 'F', code: 'KeyF', ctrlKey: true, shiftKey: true }, null],
    [{ key: 'I', code: 'KeyI', ctrlKey: true, shiftKey: true }, null],
    [{ key: 'Z', code: 'KeyZ', ctrlKey: true, shiftKey: true }, null],
    [{ key: 'd', code: 'KeyD', altKey: true }, null],
    [{ key: 'f', code: 'KeyF', altKey: true }, null],
    [{ key: 'x', code: 'KeyX', altKey: true }, null],
    [{ key: 'D', code: 'KeyD', altKey: true, shiftKey: true }, null],
    [{ key: 'd', code: 'KeyD', ctrlKey: true, altKey: true }, null],
    [{ key: '2', code: 'Digit2', altKey: true }, null],
    [{ key: 'Home', code: 'Home', altKey: true }, null],
    [{ key: 'ArrowLeft', code: 'ArrowLeft', altKey: true }, null],
    [{ key: 'ArrowRight', code: 'ArrowRight', altKey: true }, null],
    [{ key: 'Backspace', code: 'Backspace', ctrlKey: true }, null],
    [{ key: 'Escape', code: 'Escape', altKey: true }, null],
    [{ key: 'ArrowLeft', code: 'ArrowLeft', ctrlKey: true }, null],
    // and so are its function keys
    ...['F1', 'F3', 'F5', 'F6', 'F7', 'F10', 'F12'].map((key) => [{ key, code: key }, null]),
    [{ key: 'F5', code: 'F5', ctrlKey: true }, null],
    [{ key: 'F11', code: 'F11' }, null],
    [{ key: 'Enter', code: 'Enter', altKey: true }, null],  // full screen, as in the window
    [{ key: 'c', code: 'KeyC', metaKey: true }, null],
    [{ key: 'Shift', code: 'ShiftLeft' }, null],
    [{ key: 'Control', code: 'ControlLeft', ctrlKey: true }, null],
    [{ key: 'Dead', code: 'BracketLeft' }, null],
    [{ key: '1', code: 'Digit1', ctrlKey: true }, null],
    [{ key: 'Unidentified', code: '' }, null],
  ];
  for (const [event, expected] of cases) {
    assert.strictEqual(keyboard.translate(event), expected, JSON.stringify(event));
  }
});

// The numbers the program decodes
// (tests/screen/backends/browser/events_test.cpp holds the same ones).
test('queue numbers are those the program decodes', () => {
  assert.strictEqual(ch('7'), 0x01000037);
  assert.strictEqual(ch(0x1F600), 0x0101F600);
  assert.strictEqual(special(Key.Left), 0x02000001);
  assert.strictEqual(special(Key.PageDown), 0x0200000A);
  assert.strictEqual(special(Key.Function), 0x0200000B);
  assert.strictEqual(special(Key.AltLetter), 0x0200000C);
  assert.strictEqual(brk, 0x03000000);
  assert.strictEqual(keyboard.notesEvent(), 0x05000000);
});
