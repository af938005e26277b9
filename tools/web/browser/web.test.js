// The web edition played in Debian's chromium (headless, software WebGL), served by the game's
// own server: the first frame, whole games by touch and by mouse, the player's files through a
// reload, a match resumed after one, a start without a network, and pictures to look at.
//   node --test web.test.js      (tools/web/test.sh builds the page and runs this)
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { spawn } = require('child_process');
const fs = require('fs');
const path = require('path');
const { launchBrowser, openGame, runScript, press, pressUntil, readFile, coloursIn, PHONE, DESKTOP } = require('./page');

const root = path.resolve(__dirname, '../../..');
const pageFolder = process.env.VAV_WEB_PAGE || path.join(root, 'build/web');
const pictures = process.env.VAV_WEB_PICTURES || path.join(root, 'build/web-tests');
const RECORDS = 'VavIraZav.records';
const STORE = 'VavIraZav.stats';

let server;
let address;
let browser;

test.before(async () => {
  fs.mkdirSync(pictures, { recursive: true });
  server = spawn('python3', [path.join(root, 'tools/web/serve.py'), '--port', '0', pageFolder],
                 { stdio: ['ignore', 'pipe', 'inherit'] });
  address = await new Promise((resolve, reject) => {
    server.stdout.on('data', (line) => {
      const found = /http:\S+/.exec(String(line));
      if (found) resolve(found[0]);
    });
    server.on('exit', (code) => reject(new Error(`the server ended (${code})`)));
  });
  browser = await launchBrowser();
});

test.after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
});

async function picture(page, name) {
  await page.screenshot({ path: path.join(pictures, `${name}.png`) });
}

// From the title to a match: a board, then an opponent's button (or "twoplayer").
async function openMatch(page, board, opponent, how) {
  await pressUntil(page, 'play', `board${board}`, how);
  await pressUntil(page, `board${board}`, opponent, how);
  await pressUntil(page, opponent, 'a1', how);
}

// Touches cells in turn, each when a person is to move, until the game has been recorded. A
// cell already taken plays nothing, so a simple order does.
async function playUntilRecorded(page, cells, how) {
  for (let turn = 0; turn < 60; ++turn) {
    await runScript(page, 'wait-turn');
    const records = await readFile(page, RECORDS);
    if (records) return records;
    await press(page, cells[turn % cells.length], how);
  }
  throw new Error('the game was not recorded');
}

test('the title\'s first frame is drawn', async () => {
  const { context, page, problems } = await openGame(browser, address, PHONE);
  const shot = await page.screenshot();
  assert.ok(await coloursIn(page, shot) > 200, 'a drawn title has many colours');
  assert.ok(await readFile(page, STORE) === null, 'nothing stored before anything is played');
  await picture(page, 'title-phone');
  assert.deepStrictEqual(problems, []);
  await context.close();
});

test('a whole 3x3 game against the first opponent by touch on a phone', async () => {
  const { context, page, problems } = await openGame(browser, address, PHONE);
  const touch = { touch: true };
  await openMatch(page, 3, 'fred', touch);
  const records = await playUntilRecorded(page, ['b2', 'a1', 'c3', 'a3', 'c1', 'b1', 'b3', 'a2', 'c2'], touch);
  assert.match(records, /board=3/);
  assert.match(records, /opponent1/);
  await picture(page, 'game-over-phone');
  assert.deepStrictEqual(problems, []);
  await context.close();
});

test('a two-player Gomoku game by mouse, kept through a reload', async () => {
  const { context, page, problems } = await openGame(browser, address, DESKTOP);
  await openMatch(page, 15, 'twoplayer', {});
  // The first to move makes five in a row on the eighth row; the other plays along the edge.
  const moves = ['h8', 'a1', 'i8', 'a3', 'j8', 'a5', 'k8', 'a7', 'l8'];
  let records = null;
  for (const cell of moves) {
    await runScript(page, 'wait-turn');
    await press(page, cell, {});
  }
  await runScript(page, 'wait-turn\nwait 500');
  records = await readFile(page, RECORDS);
  assert.match(records || '', /board=15/);
  assert.match(records, /result=x/);
  await picture(page, 'gomoku-win-desktop');
  const store = await readFile(page, STORE);
  assert.match(store || '', /board_size=15/);
  await page.reload();
  await page.evaluate(() => window.vavirazav.ready);
  assert.strictEqual(await readFile(page, RECORDS), records, 'the records survive the reload');
  assert.match(await readFile(page, STORE), /board_size=15/, 'so does the store');
  assert.deepStrictEqual(problems, []);
  await context.close();
});

test('a reload in the middle of a match resumes it', async () => {
  const { context, page } = await openGame(browser, address, PHONE);
  await openMatch(page, 3, 'fred', { touch: true });
  await runScript(page, 'wait-turn');
  await press(page, 'b2', { touch: true });
  await runScript(page, 'wait-turn');
  await page.reload();
  await page.evaluate(() => window.vavirazav.ready);
  assert.match(await readFile(page, STORE) || '', /playing=1/, 'the match was kept as the page closed');
  // Play on the title goes back into the match, with its moves.
  await press(page, 'play', { touch: true });
  await runScript(page, 'wait 2000\nwait-turn');
  const log = await runScript(page, 'locate b2');
  assert.match(log, /locate b2 at/, 'a match is on the screen again');
  await picture(page, 'resumed-phone');
  await context.close();
});

test('a second tab of the game says it is open in the other and leaves it alone', async () => {
  const { context, page } = await openGame(browser, address, DESKTOP);
  const second = await context.newPage();
  await second.goto(address);
  const refused = await second.evaluate(() => window.vavirazav.ready.then(() => false, () => true));
  assert.ok(refused, 'the second tab does not start the game');
  assert.match(await second.textContent('#notice'), /already open in another tab/);
  assert.ok(await page.evaluate(() => window.vavirazav.runScript('wait 100')), 'the first plays on');
  await second.close();
  await context.close();
});

test('after one visit the game starts with the network cut', async () => {
  const { context, page } = await openGame(browser, address, DESKTOP);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await page.reload();
  await page.evaluate(() => window.vavirazav.ready);
  const shot = await page.screenshot();
  assert.ok(await coloursIn(page, shot) > 200, 'the title is drawn from the kept copy');
  await context.close();
});

// Plays the moves in turn, each when a person is to move.
async function playMoves(page, cells, how) {
  for (const cell of cells) {
    await runScript(page, 'wait-turn');
    await press(page, cell, how);
  }
}

test('pictures of a 6x6 match and a Gomoku win in two designs, at a phone and a desktop size', async () => {
  for (const [device, size] of [[PHONE, 'phone'], [DESKTOP, 'desktop']]) {
    const how = { touch: device === PHONE };
    for (const [board, moves, what] of [
      [6, ['c3', 'd4', 'c4', 'd3', 'e5'], 'match'],
      [15, ['h8', 'h9', 'i8', 'i9', 'j8', 'j9', 'k8', 'k9', 'l8'], 'win']]) {
      const shots = [];
      for (const design of [1, 2]) {
        const { context, page, problems } = await openGame(browser, address, device);
        await openMatch(page, board, 'twoplayer', how);
        // The second design, as the board button gives it before the first move.
        if (design === 2) {
          await runScript(page, 'wait-turn');
          await press(page, 'board', how);
          await runScript(page, 'wait 1500');
        }
        await playMoves(page, moves, how);
        await runScript(page, 'wait 2500');
        const name = `${board}x${board}-${what}-${size}-design${design}`;
        await picture(page, name);
        shots.push(fs.readFileSync(path.join(pictures, `${name}.png`)));
        assert.deepStrictEqual(problems, []);
        await context.close();
      }
      assert.ok(!shots[0].equals(shots[1]), `${board}x${board} ${size}: the designs look different`);
    }
  }
});
