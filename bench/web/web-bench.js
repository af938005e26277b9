// Measures the web edition in Debian's chromium (headless, software WebGL) on this machine's
// loopback: what a first visit transfers, the time from navigation to the title's first frame
// (a first visit, and a start from the kept copy), the memory of a tab on the title, and the
// engine's Gomoku moves for opponent 12 in the page against the same moves natively.
//   node bench/web/web-bench.js [--runs N]     (run-web-bench.sh builds and serves the page)
'use strict';
const path = require('path');
const page = require(path.resolve(__dirname, '../../tools/web/browser/page.js'));

const { execFileSync } = require('child_process');

const address = process.env.VAV_WEB_ADDRESS;
const benchAddress = process.env.VAV_WEB_BENCH_ADDRESS;
const nativeCli = process.env.VAV_NATIVE_CLI;
const runs = Number((process.argv.find((a) => a.startsWith('--runs=')) || '--runs=5').slice(7));

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';

// Every response's transferred size (headers and compressed body) until the page has settled:
// the title drawn, and the large pictures fetched where the screen asks for them.
async function firstVisit(browser, device) {
  const context = await browser.newContext({ ...device });
  const tab = await context.newPage();
  // The context sees the service worker's own fetches too; a page's request the worker answered
  // is that fetch seen a second time, and is not counted.
  const transfers = [];
  context.on('requestfinished', (request) => transfers.push((async () => {
    const response = await request.response();
    if (!response || response.fromServiceWorker()) return { url: request.url(), bytes: 0 };
    // A revalidation the worker made (a 304 of a few hundred bytes) may never report its sizes.
    const sizes = await Promise.race([request.sizes(),
      new Promise((resolve) => setTimeout(() => resolve(null), 3000))]);
    if (!sizes) return { url: request.url(), bytes: 0 };
    return { url: request.url(), bytes: sizes.responseBodySize + sizes.responseHeadersSize };
  })()));
  const start = Date.now();
  await tab.goto(address);
  await tab.evaluate(() => window.vavirazav.ready);
  const firstFrame = Date.now() - start;
  await tab.waitForTimeout(4000);
  const files = await Promise.all(transfers);
  await context.close();
  return { firstFrame, bytes: files.reduce((sum, f) => sum + f.bytes, 0), files };
}

async function startFromKeptCopy(browser) {
  const context = await browser.newContext({ ...page.DESKTOP });
  const tab = await context.newPage();
  await tab.goto(address);
  await tab.evaluate(() => window.vavirazav.ready);
  await tab.evaluate(() => navigator.serviceWorker.ready);
  await tab.waitForTimeout(1000);
  const times = [];
  for (let i = 0; i < runs; ++i) {
    const start = Date.now();
    await tab.reload();
    await tab.evaluate(() => window.vavirazav.ready);
    times.push(Date.now() - start);
  }
  await context.close();
  return median(times);
}

// The JavaScript heap and the game's own memory (its WebAssembly memory) of a tab on the title.
async function memoryOnTitle(browser) {
  const context = await browser.newContext({ ...page.DESKTOP });
  const tab = await context.newPage();
  await tab.goto(address);
  await tab.evaluate(() => window.vavirazav.ready);
  await tab.waitForTimeout(3000);
  const session = await context.newCDPSession(tab);
  await session.send('Performance.enable');
  const { metrics } = await session.send('Performance.getMetrics');
  const heap = metrics.find((m) => m.name === 'JSHeapUsedSize').value;
  const wasm = await tab.evaluate(() => Module.HEAP8.length);
  await context.close();
  return { heap, wasm };
}

// The bench's rows for opponent 12 on 15x15: position and median ms per move.
function gomokuOpponent12(output) {
  const rows = {};
  for (const line of output.split('\n')) {
    const cells = line.trim().split(/\s+/);
    if (cells[0] === '15' && cells[2] === 'opp12') rows[cells[1]] = Number(cells[6]);
  }
  return rows;
}

async function engineMoves(browser) {
  const native = gomokuOpponent12(execFileSync(nativeCli, ['bench'], { encoding: 'utf8' }));
  const context = await browser.newContext();
  const tab = await context.newPage();
  await tab.goto(benchAddress);
  await tab.waitForFunction(() => window.benchReady === true);
  const web = gomokuOpponent12(await tab.evaluate(() => window.runBench(['bench'])));
  await context.close();
  // A move from the opening book takes no search: nothing to compare.
  for (const position of Object.keys(native).filter((name) => native[name] >= 0.1)) {
    console.log(`15x15 opponent 12, ${position}: ${web[position].toFixed(1)} ms in the page, ` +
                `${native[position].toFixed(1)} ms natively, ${(web[position] / native[position]).toFixed(2)}x`);
  }
  const total = (rows) => Object.values(rows).reduce((sum, ms) => sum + ms, 0);
  console.log(`15x15 opponent 12, all positions: ${(total(web) / total(native)).toFixed(2)}x the native time`);
}

(async () => {
  if (!address) throw new Error('VAV_WEB_ADDRESS names the served page (run-web-bench.sh sets it)');
  const browser = await page.launchBrowser();
  for (const [name, device] of [['phone 390x844 at 3x', page.PHONE], ['desktop 1366x768', page.DESKTOP]]) {
    const visits = [];
    for (let i = 0; i < runs; ++i) visits.push(await firstVisit(browser, device));
    const typical = [...visits].sort((a, b) => a.bytes - b.bytes)[Math.floor(visits.length / 2)];
    const biggest = [...typical.files].sort((a, b) => b.bytes - a.bytes).slice(0, 4)
      .map((f) => `${path.basename(new URL(f.url).pathname)} ${mb(f.bytes)}`).join(', ');
    console.log(`first visit, ${name}: ${mb(typical.bytes)} transferred ` +
                `(${biggest}); title's first frame after ${median(visits.map((v) => v.firstFrame))} ms`);
  }
  console.log(`start from the kept copy (reload, desktop): title's first frame after ${await startFromKeptCopy(browser)} ms`);
  const memory = await memoryOnTitle(browser);
  console.log(`memory on the title: JavaScript heap ${mb(memory.heap)}, the game's memory ${mb(memory.wasm)}`);
  if (benchAddress && nativeCli) await engineMoves(browser);
  await browser.close();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
