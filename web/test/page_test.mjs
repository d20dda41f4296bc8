// The web build in a real browser: Debian's Chromium, headless, as a phone (390x844 CSS pixels at
// device scale 3, touch). It loads the page, waits for the lobby, plays a whole match by touch,
// reloads and finds the counters and the match's history row again; compares the lobby with the
// desktop build's headless screenshot of the same scene; checks that a second tab is turned away,
// that a browser refusing storage still plays, with its note, and that a page loaded once starts
// again with the network gone. Pictures of the lobby, table and
// statistics in both languages and the measured figures go to build/web-test/.
//
//   node --test web/test/page_test.mjs      (PISTI_WEB: the page's folder, build/web by default;
//                                            PISTI_NATIVE: the desktop pisti, build/release/pisti;
//                                            PISTI_CHROMIUM: the browser, else chromium on PATH)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import puppeteer from 'puppeteer-core';
import { PNG } from 'pngjs';
import { servePage } from '../serve.mjs';

const repo = resolve(import.meta.dirname, '..', '..');
const webDir = resolve(process.env.PISTI_WEB || join(repo, 'build/web'));
const nativeGame = resolve(process.env.PISTI_NATIVE || join(repo, 'build/release/pisti'));
const outDir = join(repo, 'build/web-test');
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const SEED = 7;

let server, browser, base, profile;
const figures = {};

function findChromium() {
  if (process.env.PISTI_CHROMIUM) return process.env.PISTI_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch { /* next */ }
  }
  throw new Error('no chromium on PATH (set PISTI_CHROMIUM)');
}

before(async () => {
  mkdirSync(outDir, { recursive: true });
  server = await servePage(webDir, 0);
  base = `http://127.0.0.1:${server.address().port}/`;
  profile = mkdtempSync(join(tmpdir(), 'pisti-chromium-'));
  const args = ['--disable-gpu', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--disable-quic',
    '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--autoplay-policy=no-user-gesture-required'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, userDataDir: profile, args,
    protocolTimeout: 120000 });
});

after(async () => {
  await browser?.close();
  server?.close();
  if (profile) rmSync(profile, { recursive: true, force: true });
  writeFileSync(join(outDir, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  console.log('web page figures: ' + JSON.stringify(figures));
});

// ---- the game as the page shows it ----

async function phonePage(context = browser.defaultBrowserContext()) {
  const page = await context.newPage();
  await page.setViewport(PHONE);
  page.on('pageerror', (e) => console.log('page error: ' + e.message));
  page.on('console', (m) => { if (m.type() === 'error') console.log('page console: ' + m.text()); });
  return page;
}

async function scene(page) {
  return page.evaluate(() => (window.pistiPage && window.pistiPage.scene ? window.pistiPage.scene() : null));
}

async function open(page, query) {
  await page.goto(base + query, { waitUntil: 'load' });
}

const active = (dump, name) => dump?.nodes.filter((n) => n.name === name) ?? [];
// The rows of the statistics' history: one replay button each.
const historyRows = (dump) => dump?.nodes.filter((n) => n.name.startsWith('HistoryReplayButton')) ?? [];

async function waitFor(page, what, test, seconds = 60) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const dump = await scene(page);
    if (dump && test(dump)) return dump;
    if (Date.now() > until) {
      const shown = [...new Set(dump?.nodes.map((n) => n.path.split('/')[0]) ?? [])].join(', ');
      throw new Error(`waited ${seconds} s for ${what}; the screen is ${dump?.screen}, showing ${shown}`);
    }
    await new Promise((r) => setTimeout(r, 150));
  }
}

// Where a world position is on the page, in CSS pixels.
async function toPage(page, [x, y]) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  return { x: box.left + (x / 5.625 + 0.5) * box.width, y: box.top + (0.5 - y / 10) * box.height };
}

async function touch(page, node) {
  const at = await toPage(page, node.pos);
  await page.touchscreen.tap(at.x, at.y);
}

// Touches the node once it stands still: a popup opening scales its buttons up from nothing.
async function touchName(page, name, seconds = 30) {
  const dump = await settled(page, name, seconds);
  await touch(page, active(dump, name)[0]);
}

async function settled(page, name, seconds = 30) {
  let last = null;
  return waitFor(page, name, (d) => {
    const node = active(d, name)[0];
    const now = node && JSON.stringify([node.pos, node.scale]);
    const still = now !== undefined && now === last;
    last = now;
    return still;
  }, seconds);
}

async function canvasShot(page, file) {
  const clip = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });
  const png = await page.screenshot({ clip, type: 'png' });
  writeFileSync(join(outDir, file), png);
  return PNG.sync.read(Buffer.from(png));
}

// The texts a popup shows, in drawing order: what a person reads off it.
const textsUnder = (dump, prefix) => dump.nodes.filter((n) => n.path.startsWith(prefix) && 'text' in n)
  .map((n) => `${n.path}=${n.text}`);

// Mean difference per channel (0-255) of two pictures shrunk to 54x96 cells.
function difference(a, b) {
  const cells = (png) => {
    const out = new Float64Array(54 * 96 * 3);
    const count = new Float64Array(54 * 96);
    for (let y = 0; y < png.height; y++) {
      for (let x = 0; x < png.width; x++) {
        const cell = Math.floor((y * 96) / png.height) * 54 + Math.floor((x * 54) / png.width);
        const i = (y * png.width + x) * 4;
        for (let c = 0; c < 3; c++) out[cell * 3 + c] += png.data[i + c];
        count[cell]++;
      }
    }
    return out.map((v, i) => v / count[Math.floor(i / 3)]);
  };
  const ca = cells(a), cb = cells(b);
  let sum = 0, worst = 0;
  for (let i = 0; i < ca.length; i++) {
    const d = Math.abs(ca[i] - cb[i]);
    sum += d;
    worst = Math.max(worst, d);
  }
  return { mean: sum / ca.length, worst };
}

// Plays by touch until the match is decided: the first card of the hand whenever the table may
// take it, the three cards' close button, "New Deck", and an ad's close button.
async function playMatchByTouch(page) {
  let throws = 0;
  const until = Date.now() + 240 * 1000;
  for (;;) {
    const dump = await scene(page);
    assert.ok(Date.now() < until, 'the match took over four minutes');
    if (active(dump, 'endWinPopup').length || active(dump, 'endLosePopup').length) {
      if (active(dump, 'HomeButton').length) return { dump, throws };
    }
    const button = ['AdCloseButton', 'ThreeCardCloseButton', 'NewDeckButton'].map((n) => active(dump, n)[0]).find(Boolean);
    const card = dump.nodes.find((n) => n.path.startsWith('CardLayer/PlayerContainer/') && /^[CDHS]\d\d$/.test(n.name));
    if (button) {
      await touch(page, button);
    } else if (card) {
      await touch(page, card);
      throws++;
    }
    await new Promise((r) => setTimeout(r, 120));
  }
}

function nativeLobby(language, file) {
  const data = mkdtempSync(join(tmpdir(), 'pisti-native-'));
  try {
    const script = `wait 3\ntap LogoutNo\nwait 2\nscreenshot ${join(outDir, file)}\nquit\n`;
    execFileSync(nativeGame, ['--headless', '--data-dir', data, '--seed', String(SEED), '--device-language', language,
      '--script', '-'], { input: script, env: { ...process.env, SDL_AUDIODRIVER: 'dummy' }, stdio: ['pipe', 'ignore', 'inherit'] });
    return PNG.sync.read(readFileSync(join(outDir, file)));
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
}

// ---- the tests ----

test('a phone plays a whole match by touch, and a reload keeps its counters and history', async () => {
  const page = await phonePage();
  await open(page, `?seed=${SEED}&device-language=en`);
  // The first launch offers the tutorial over the lobby; a touch on "No" closes it.
  await waitFor(page, 'the lobby', (d) => d.screen === 'Lobby' && active(d, 'LogoutNo').length > 0, 30);
  const started = await page.evaluate(() => window.pistiPage);
  figures.gameRunningMs = Math.round(started.runningAt);  // from navigation: loaded, compiled, main started
  figures.firstFrameMs = Math.round(started.firstFrameAt);
  figures.lobbyDrawnMs = Math.round(started.screens.Lobby);
  // Every frame once the first screen is up (the splash, then the lobby's arrival).
  figures.startFramesAfterFirstMsMax = Math.round(Math.max(...started.frames.slice(1).map((f) => f[1])) * 10) / 10;
  await touchName(page, 'LogoutNo');
  await waitFor(page, 'the offer to close', (d) => active(d, 'tutorialPopup').length === 0);
  await new Promise((r) => setTimeout(r, 1500));
  const webLobby = await canvasShot(page, 'lobby-en.png');
  const native = nativeLobby('en', 'native-lobby-en.png');
  figures.lobbyAgainstNative = difference(webLobby, native);
  assert.ok(figures.lobbyAgainstNative.mean < 6,
    `the page's lobby differs from the desktop's: ${JSON.stringify(figures.lobbyAgainstNative)}`);

  // A match at eight times a person's pace, thrown card by card by touch.
  await open(page, `?seed=${SEED}&device-language=en&speed=8`);
  await touchName(page, 'PlayButton');
  await waitFor(page, 'the table', (d) => d.screen === 'Game', 30);
  const frameStart = await page.evaluate(() => window.pistiPage.frames.length);
  await waitFor(page, 'the first hand', (d) => d.nodes.some((n) => n.path.startsWith('CardLayer/PlayerContainer/')), 30);
  await new Promise((r) => setTimeout(r, 800));
  await canvasShot(page, 'table-en.png');
  const { throws } = await playMatchByTouch(page);
  const frames = await page.evaluate((from) => window.pistiPage.frames.slice(from), frameStart);
  figures.matchTouchesOnCards = throws;
  figures.matchFrames = frames.length;
  // What each drawn frame of the match cost the page's thread (stepping the game, painting, drawing).
  const work = frames.map((f) => f[1]).sort((a, b) => a - b);
  figures.matchFrameWorkMsMax = Math.round(work[work.length - 1] * 10) / 10;
  figures.matchFrameWorkMsP99 = Math.round(work[Math.floor(work.length * 0.99)] * 10) / 10;
  figures.matchFramesOver100Ms = work.filter((ms) => ms > 100).length;
  assert.ok(throws >= 24, `only ${throws} throws by touch before the match was decided`);

  await touchName(page, 'HomeButton');
  const lobby = await waitFor(page, 'the lobby after the match', (d) => d.screen === 'Lobby' && active(d, 'PlayButton').length > 0);
  const counters = textsUnder(lobby, 'TopBar/');
  // The statistics: the summary's counts, then the matches tab with the history's rows.
  const readStatistics = async (shot) => {
    await touchName(page, 'StatsButton');
    await settled(page, 'StatsMatchesTab', 20);  // once it stands still the summary is up
    const summary = textsUnder(await scene(page), 'statsPopup/statsSummary/');
    if (shot) await canvasShot(page, 'stats-en.png');
    await touchName(page, 'StatsMatchesTab', 20);
    const rows = await waitFor(page, 'the history', (d) => historyRows(d).length > 0, 20);
    await new Promise((r) => setTimeout(r, 800));
    if (shot) await canvasShot(page, 'history-en.png');
    return { summary, rows: historyRows(rows).length, history: textsUnder(await scene(page), 'statsPopup/') };
  };
  const statistics = await readStatistics(true);
  assert.ok(statistics.summary.some((t) => t.endsWith('StatsCell00=1')), `one match played: ${statistics.summary}`);
  assert.equal(statistics.rows, 1, 'one decided match, one history row');
  await page.waitForFunction(() => Module.pistiSyncIdle() && Module.pistiSyncs > 0, { timeout: 10000 });

  await page.reload({ waitUntil: 'load' });
  const again = await waitFor(page, 'the lobby after the reload', (d) => d.screen === 'Lobby' && active(d, 'PlayButton').length > 0);
  assert.deepEqual(textsUnder(again, 'TopBar/'), counters);
  assert.deepEqual(await readStatistics(false), statistics);
  figures.reloadKeptCountersAndHistory = true;

  // A second tab of the same game is turned away, and says so.
  const second = await phonePage();
  await second.goto(base, { waitUntil: 'load' });
  await second.waitForFunction(() => window.pistiPage.alreadyOpen === true, { timeout: 10000 });
  assert.match(await second.$eval('#message', (e) => e.textContent), /already open/);
  assert.equal(await second.evaluate(() => !!document.querySelector('script[src="pisti.js"]')), false);
  await second.close();
  await page.close();
});

test('the Turkish lobby, table and statistics; back and Esc close a popup', async () => {
  const context = await browser.createBrowserContext();
  const page = await phonePage(context);
  await open(page, `?seed=${SEED}&device-language=tr`);
  await touchName(page, 'LogoutNo', 30);
  await waitFor(page, 'the offer to close', (d) => active(d, 'tutorialPopup').length === 0);
  await new Promise((r) => setTimeout(r, 1500));
  const webLobby = await canvasShot(page, 'lobby-tr.png');
  figures.lobbyTrAgainstNative = difference(webLobby, nativeLobby('tr', 'native-lobby-tr.png'));
  assert.ok(figures.lobbyTrAgainstNative.mean < 6, JSON.stringify(figures.lobbyTrAgainstNative));
  const texts = textsUnder(await scene(page), 'PlayButton/');
  assert.ok(texts.some((t) => t.endsWith('=OYNA')), `the play button reads ${texts}`);
  // The browser's back button and Esc each close the topmost popup.
  for (const close of [() => page.evaluate(() => history.back()), () => page.keyboard.press('Escape')]) {
    await touchName(page, 'SettingsButton');
    await settled(page, 'SettingsCloseButton', 20);
    await close();
    await waitFor(page, 'the settings to close', (d) => active(d, 'settingPopup').length === 0, 20);
  }
  await touchName(page, 'StatsButton');
  await settled(page, 'StatsCloseButton', 20);
  await canvasShot(page, 'stats-tr.png');
  await touchName(page, 'StatsCloseButton');
  await waitFor(page, 'the statistics to close', (d) => active(d, 'statsPopup').length === 0);
  await touchName(page, 'PlayButton');
  await waitFor(page, 'the first hand', (d) => d.screen === 'Game' &&
    d.nodes.some((n) => n.path.startsWith('CardLayer/PlayerContainer/')), 30);
  await new Promise((r) => setTimeout(r, 2500));
  await canvasShot(page, 'table-tr.png');
  await context.close();
});

test('a browser that refuses storage plays on in memory, with one note', async () => {
  const context = await browser.createBrowserContext();
  const page = await phonePage(context);
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('storage refused', 'SecurityError'); } });
  });
  await open(page, `?seed=${SEED}&device-language=en`);
  await waitFor(page, 'the lobby', (d) => d.screen === 'Lobby', 30);
  assert.equal(await page.evaluate(() => Module.pistiStorageKept), false);
  const note = await page.$eval('#storage-note', (e) => ({ hidden: e.hidden, text: e.textContent }));
  assert.equal(note.hidden, false);
  assert.match(note.text, /cannot be saved/);
  await touchName(page, 'LogoutNo');
  await waitFor(page, 'the offer to close', (d) => active(d, 'tutorialPopup').length === 0);
  await touchName(page, 'PlayButton');
  await waitFor(page, 'the table', (d) => d.screen === 'Game', 30);
  await context.close();
});

test('once loaded, the page starts again without a network', async () => {
  const context = await browser.createBrowserContext();
  const page = await phonePage(context);
  await open(page, `?seed=${SEED}&device-language=en`);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => !!navigator.serviceWorker.controller || window.pistiPage.runningAt, { timeout: 20000 });
  await waitFor(page, 'the lobby', (d) => d.screen === 'Lobby', 30);
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: 'load' });
  await waitFor(page, 'the lobby without a network', (d) => d.screen === 'Lobby', 30);
  assert.equal(await page.evaluate(() => !!navigator.serviceWorker.controller), true);
  await context.close();
});
