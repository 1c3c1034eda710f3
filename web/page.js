// The page around the program: the canvas it paints, the keys it reads, the
// touch keypad, the Break button, and the end of a run. medref.wasm runs on
// the page's one thread; its waits (src/screen/backends/browser_display.cpp)
// come here and return when a key arrives or the deadline has passed, so
// nothing runs while the program waits.
'use strict';

(function () {
  const keyboard = globalThis.medrefKeyboard;
  const params = new URLSearchParams(location.search);
  // ?clock=virtual: the tests' clock, which moves only when told
  // (advanceClock), so that holds do not depend on the machine's speed.
  const virtualClock = params.get('clock') === 'virtual';

  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { alpha: false });
  const ended = document.getElementById('ended');
  const endText = document.getElementById('end-text');
  const endReport = document.getElementById('end-report');
  const keypad = document.getElementById('keypad');
  const keypadToggle = document.getElementById('keypad-toggle');
  const display = document.getElementById('display');

  const queue = [];
  let waiter = null;  // { resolve, timer, timeoutMs } while the program waits
  let virtualNowMs = 0;
  let running = false;

  // What the tests read: frames painted, when the first came, what the
  // program is waiting for, and how the last run ended.
  const state = {
    frames: 0,
    firstFrameMs: null,
    waiting: null,  // 'deadline' (a hold), 'key' (a prompt) or null
    keys: 0,        // events handed to the program's queue, all runs
    runs: 0,
    end: null,      // { reason, exitStatus, report } once a run has ended
    get queued() { return queue.length; },
  };

  function wake() {
    if (waiter !== null) {
      const w = waiter;
      waiter = null;
      state.waiting = null;
      if (w.timer !== null) {
        clearTimeout(w.timer);
      }
      w.resolve();
    }
  }

  function push(encoded) {
    if (!running || encoded === null) {
      return;
    }
    queue.push(encoded);
    state.keys += 1;
    wake();
  }

  const page = {
    state,
    nowMs() {
      return virtualClock ? virtualNowMs : performance.now();
    },
    wait(timeoutMs) {
      if (queue.length > 0) {
        return Promise.resolve();
      }
      return new Promise((resolve) => {
        const timed = timeoutMs >= 0;
        waiter = { resolve, timer: null, timeoutMs };
        state.waiting = timed ? 'deadline' : 'key';
        if (timed && !virtualClock) {
          waiter.timer = setTimeout(wake, timeoutMs);
        }
      });
    },
    take(into) {
      const count = Math.min(into.length, queue.length);
      for (let i = 0; i < count; ++i) {
        into[i] = queue[i];
      }
      queue.splice(0, count);
      return count;
    },
    paint(rgba, widthPx, heightPx) {
      if (canvas.width !== widthPx || canvas.height !== heightPx) {
        canvas.width = widthPx;
        canvas.height = heightPx;
      }
      const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
      context.putImageData(new ImageData(pixels, widthPx, heightPx), 0, 0);
      state.frames += 1;
      if (state.firstFrameMs === null) {
        state.firstFrameMs = performance.now();
      }
    },
    restore() {
      running = false;
      queue.length = 0;
      context.fillStyle = '#000';
      context.fillRect(0, 0, canvas.width, canvas.height);
      display.classList.add('finished');
    },
    ended(reason, exitStatus, report) {
      state.end = { reason, exitStatus, report };
      endText.textContent = reason === 'fatal-error'
        ? 'medref stopped with an error:'
        : 'medref has ended.';
      endReport.textContent = report;
      endReport.hidden = report === '';
      ended.hidden = false;
      document.getElementById('start-again').focus();
    },
    // Moves the virtual clock to the deadline of the hold in force and ends
    // its wait; false when the program is not in a hold.
    advanceClock() {
      if (!virtualClock || waiter === null || waiter.timeoutMs < 0) {
        return false;
      }
      virtualNowMs += waiter.timeoutMs;
      wake();
      return true;
    },
  };

  function start() {
    ended.hidden = true;
    display.classList.remove('finished');
    state.end = null;
    state.runs += 1;
    queue.length = 0;
    running = true;
    // A run ends through page.ended; should the WebAssembly itself fail
    // (a trap), the page still says that the program has stopped.
    Promise.resolve(Module.ccall('medref_run', 'number', [], [], { async: true }))
      .catch((error) => {
        page.restore();
        page.ended('display-lost', 1, String(error));
      });
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (display.requestFullscreen) {
      display.requestFullscreen().catch(() => {});
    }
  }

  document.addEventListener('keydown', (event) => {
    if (event.altKey && event.key === 'Enter') {
      event.preventDefault();
      toggleFullscreen();
      return;
    }
    if (!running || event.isComposing) {
      return;
    }
    const encoded = keyboard.translate({
      key: event.key,
      code: event.code,
      ctrlKey: event.ctrlKey,
      altKey: event.altKey,
      metaKey: event.metaKey,
      altGraph: event.getModifierState && event.getModifierState('AltGraph'),
    });
    if (encoded !== null) {
      event.preventDefault();
      push(encoded);
    }
  });

  // The keypad's keys type as the keyboard would; pointerdown does not take
  // the focus away from the page.
  for (const button of keypad.querySelectorAll('button[data-key]')) {
    button.addEventListener('click', () => {
      const key = button.dataset.key;
      if (key === 'Break') {
        push(keyboard.breakEvent());
      } else {
        push(keyboard.translate({ key, code: '' }));
      }
    });
  }
  document.getElementById('break').addEventListener('click', () => push(keyboard.breakEvent()));
  document.getElementById('fullscreen').addEventListener('click', toggleFullscreen);
  document.getElementById('start-again').addEventListener('click', start);

  function showKeypad(shown) {
    keypad.hidden = !shown;
    keypadToggle.textContent = shown ? 'Hide keypad' : 'Show keypad';
    keypadToggle.setAttribute('aria-expanded', String(shown));
  }
  keypadToggle.addEventListener('click', () => showKeypad(keypad.hidden));
  showKeypad(navigator.maxTouchPoints > 0 || matchMedia('(pointer: coarse)').matches);

  globalThis.medrefPage = page;
  globalThis.Module = {
    medrefPage: page,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    onRuntimeInitialized: start,
  };
})();
