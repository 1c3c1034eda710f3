// The page's side of the program's display (src/screen/backends/browser/
// display.cpp): the queue of keys it takes, its waits, its clock and
// the picture it paints. medref.wasm runs on the page's one thread; a wait
// comes here and returns when a key arrives or the deadline has passed, so
// nothing runs while the program waits.
'use strict';

(function (exports) {
  // virtualClock: the tests' clock, which moves only when told
  // (advanceClock), so that holds do not depend on the machine's speed.
  // picture: a canvas that holds the program's pixels as they are; onPaint
  // runs after each picture, onFirstFrame once, after the first.
  function createProgram(picture, virtualClock, onPaint, onFirstFrame) {
    const context = picture.getContext('2d', { alpha: false });
    const queue = [];
    let waiter = null;  // { resolve, timer, timeoutMs } while the program waits
    let virtualNowMs = 0;
    let running = false;
    let frames = 0;
    let firstFrameMs = null;
    let keys = 0;  // events handed to the program's queue, all runs

    function wake() {
      if (waiter !== null) {
        const w = waiter;
        waiter = null;
        if (w.timer !== null) {
          clearTimeout(w.timer);
        }
        w.resolve();
      }
    }

    // Hands one event (keyboard.js's numbers) to a running program.
    function push(encoded) {
      if (!running || encoded === null) {
        return;
      }
      queue.push(encoded);
      keys += 1;
      wake();
    }

    return {
      push,
      // A run begins with an empty queue; one that ends takes no more keys.
      begin() {
        queue.length = 0;
        running = true;
      },
      stop() {
        running = false;
        queue.length = 0;
      },
      blank() {
        context.fillStyle = '#000';
        context.fillRect(0, 0, picture.width, picture.height);
        onPaint();
      },
      get running() { return running; },
      // 'deadline' (a hold), 'key' (a prompt) or null
      get waiting() {
        if (waiter === null) {
          return null;
        }
        return waiter.timeoutMs >= 0 ? 'deadline' : 'key';
      },
      get queued() { return queue.length; },
      get keys() { return keys; },
      get frames() { return frames; },
      get firstFrameMs() { return firstFrameMs; },
      virtualClock,

      // What the program's display calls.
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
        if (picture.width !== widthPx || picture.height !== heightPx) {
          picture.width = widthPx;
          picture.height = heightPx;
        }
        const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
        context.putImageData(new ImageData(pixels, widthPx, heightPx), 0, 0);
        onPaint();
        frames += 1;
        if (firstFrameMs === null) {
          firstFrameMs = performance.now();
          onFirstFrame();
        }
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
  }

  exports.createProgram = createProgram;
})(typeof module !== 'undefined' ? module.exports : (globalThis.medrefProgram = {}));
