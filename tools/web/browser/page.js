// The web edition in Debian's chromium, for the tests and the measurements: a browser started
// headless on software WebGL, pages opened on the local server, and the page's own interface
// (`window.vavirazav`) used to find where to touch.
'use strict';
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');

// Chromium from the PATH or VAV_CHROMIUM; the tests fail, saying so, when there is none.
function chromiumPath() {
  const named = process.env.VAV_CHROMIUM;
  if (named) return named;
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(folder, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no chromium found on the PATH (install Debian\'s chromium, or set VAV_CHROMIUM)');
}

async function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumPath(),
    // Software WebGL; nothing reached on the network but this machine.
    args: ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'],
  });
}

const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const DESKTOP = { viewport: { width: 1366, height: 768 }, deviceScaleFactor: 1 };

// A page of the game in a context of its own (its own stored files), once the title is drawn.
async function openGame(browser, address, device, locale = 'en-GB') {
  const context = await browser.newContext({ ...device, locale });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  await page.goto(address);
  await page.evaluate(() => window.vavirazav.ready);
  return { context, page, problems };
}

// The script's log; a script that failed throws, with its log.
async function runScript(page, text) {
  const log = await page.evaluate((script) => window.vavirazav.runScript(script), text);
  if (/^script /m.test(log)) throw new Error(log.trim());
  return log;
}

// Where the script's `locate` finds the target, in the page's CSS pixels; null when nowhere.
async function whereIs(page, target) {
  const log = await page.evaluate((script) => window.vavirazav.runScript(script), `locate ${target}`);
  const found = /at (\S+) (\S+)/.exec(log);
  if (!found) return null;
  const size = page.viewportSize();
  return { x: Number(found[1]) * size.width, y: Number(found[2]) * size.height };
}

// Where the target is once it stands still (buttons fly in), or null.
async function whereItRests(page, target) {
  let at = await whereIs(page, target);
  for (let look = 0; at && look < 20; ++look) {
    await page.waitForTimeout(150);
    const now = await whereIs(page, target);
    if (now && Math.abs(now.x - at.x) < 0.5 && Math.abs(now.y - at.y) < 0.5) return now;
    at = now;
  }
  return at;
}

// A touch (or, on a page without touch, a click) where the target rests.
async function press(page, target, { touch } = {}) {
  const at = await whereItRests(page, target);
  if (!at) throw new Error(`${target} is nowhere on the screen: ${await runScript(page, `locate ${target}`).catch((e) => e.message)}`);
  if (touch) await page.touchscreen.tap(at.x, at.y);
  else await page.mouse.click(at.x, at.y);
  // The game sees the touch in its next frame.
  await page.waitForTimeout(50);
}

// Presses the target until the next screen shows `next`: a button flying in takes no touch
// until it has landed.
async function pressUntil(page, target, next, how) {
  for (let attempt = 0; attempt < 8; ++attempt) {
    if (attempt > 0 || !(await whereIs(page, next))) await press(page, target, how);
    await page.waitForTimeout(600);
    if (await whereIs(page, next)) return;
  }
  throw new Error(`pressing ${target} did not bring ${next}`);
}

async function readFile(page, name) {
  return page.evaluate((file) => window.vavirazav.readFile(file), name);
}

// How many different colours a screenshot holds, counted in the page (a blank canvas has one).
async function coloursIn(page, png) {
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length && seen.size < 5000; i += 4 * 7)
      seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return seen.size;
  }, png.toString('base64'));
}

module.exports = { launchBrowser, openGame, runScript, whereIs, press, pressUntil, readFile, coloursIn, PHONE, DESKTOP };
