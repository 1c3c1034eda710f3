// Debian's Chromium, headless, driven over the DevTools protocol, with a new
// empty profile, nothing of its own fetched from the network, and a record of
// the timers and animation frames each page has pending.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const Flags = [
  '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync',
];

async function launchChromium() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'medref-chromium-'));
  const args = [...Flags];
  // Chromium's sandbox cannot start as root (CI runs as root).
  if (process.getuid && process.getuid() === 0) {
    args.push('--no-sandbox');
  }
  const browser = await puppeteer.launch({
    executablePath: process.env.MEDREF_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args,
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Runs in every page before its own scripts: counts the timers, intervals
// and animation frames that are pending, so that a test can tell that
// nothing is scheduled while the program waits.
function trackTimers() {
  const pending = { timeouts: new Set(), intervals: new Set(), frames: new Set() };
  const wrap = (name, set, clearName, once) => {
    const original = window[name].bind(window);
    const clear = window[clearName].bind(window);
    window[name] = (callback, ...rest) => {
      let id = 0;
      id = original((...callbackArgs) => {
        if (once) {
          set.delete(id);
        }
        return typeof callback === 'function' ? callback(...callbackArgs) : undefined;
      }, ...rest);
      set.add(id);
      return id;
    };
    window[clearName] = (id) => {
      set.delete(id);
      return clear(id);
    };
  };
  wrap('setTimeout', pending.timeouts, 'clearTimeout', true);
  wrap('setInterval', pending.intervals, 'clearInterval', false);
  wrap('requestAnimationFrame', pending.frames, 'cancelAnimationFrame', true);
  window.medrefPendingWork = () => ({
    timeouts: pending.timeouts.size,
    intervals: pending.intervals.size,
    frames: pending.frames.size,
  });
}

// Waits until fn(page state) holds, asking the page between turns of the
// test's own event loop; never a fixed sleep standing in for an event.
async function until(page, predicate, arg, what, timeoutMs = 20000) {
  const started = Date.now();
  for (;;) {
    if (await page.evaluate(predicate, arg)) {
      return;
    }
    if (Date.now() - started > timeoutMs) {
      const state = await page.evaluate(() => JSON.stringify(globalThis.medrefPage &&
                                                             globalThis.medrefPage.state));
      throw new Error(`timed out waiting for ${what}; page state ${state}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 5));
  }
}

module.exports = { launchChromium, trackTimers, until };
