// The browser build played in Debian's Chromium on a phone's screen (390x844
// CSS pixels at device scale 3, touch): the page loads and draws, taps by
// finger walk between rooms and open a dial lock, the save survives a
// reload, a Japanese browser gets Japanese texts, and a fixed moment looks
// like the desktop renderer's screenshot of it.
//
//   node browser_test.mjs SITE_DIR DESKTOP_PROGRAM [--measure]
//
// NR_NODE_MODULES names the folder holding playwright-core; the browser is
// the chromium on PATH (NR_CHROMIUM overrides). A missing browser, site or
// program is a failure, never a skip. --measure also prints the figures
// (start to first frame, frames per second, time per frame at scale 1 and 3).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';

const [siteDir, desktopProgram] = process.argv.slice(2);
const measure = process.argv.includes('--measure');
let failures = 0;

function fail(message) {
  console.error('FAIL: ' + message);
  failures++;
}
function check(ok, message) {
  if (ok) console.log('ok: ' + message);
  else fail(message);
}
function fatal(message) {
  console.error('FAIL: ' + message);
  process.exit(1);
}

if (!siteDir || !desktopProgram) fatal('usage: browser_test.mjs SITE_DIR DESKTOP_PROGRAM [--measure]');
for (const f of ['index.html', 'page.js', 'ninerooms.js', 'ninerooms.wasm', 'ninerooms.data', 'font.woff2'])
  if (!fs.existsSync(path.join(siteDir, f))) fatal(`the site has no ${f} (./scripts/web builds it)`);
if (!fs.existsSync(desktopProgram)) fatal(`no desktop program at ${desktopProgram}`);

function findOnPath(name) {
  for (const dir of (process.env.PATH || '').split(':')) {
    const p = path.join(dir, name);
    try {
      fs.accessSync(p, fs.constants.X_OK);
      return p;
    } catch {}
  }
  return null;
}
const browserPath = process.env.NR_CHROMIUM || findOnPath('chromium');
if (!browserPath) fatal('no chromium on PATH (apt-get install chromium)');
const modules = process.env.NR_NODE_MODULES;
if (!modules) fatal('NR_NODE_MODULES is not set (the folder with playwright-core)');
let chromium;
try {
  ({ chromium } = createRequire(path.join(path.resolve(modules), 'index.js'))('playwright-core'));
} catch (e) {
  fatal('playwright-core cannot be loaded from ' + modules + ': ' + e.message);
}

// The site, served on a free port of this machine only.
const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.woff2': 'font/woff2', '.png': 'image/png' };
const root = path.resolve(siteDir);
const server = http.createServer((req, res) => {
  const url = new URL(req.url, 'http://localhost');
  const file = path.join(root, decodeURIComponent(url.pathname === '/' ? '/index.html' : url.pathname));
  if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    res.writeHead(404);
    res.end();
    return;
  }
  res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
  fs.createReadStream(file).pipe(res);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const site = `http://127.0.0.1:${server.address().port}/`;

const sandboxArgs = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
const browser = await chromium.launch({ executablePath: browserPath, headless: true, args: sandboxArgs });
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

async function openGame(context, scene = 'GameScene') {
  const page = await context.newPage();
  page.on('pageerror', (e) => fail('page error: ' + e.message));
  page.on('console', (m) => { if (m.type() === 'error') console.error('page: ' + m.text()); });
  await page.goto(scene ? `${site}?scene=${scene}` : site);
  await page.waitForFunction(() => window.Module && Module.page.probe.stats.firstFrameMs !== null, null,
                             { timeout: 30000 });
  return page;
}
const probe = (page, fn, ...args) => page.evaluate(([fn, args]) => Module.page.probe[fn](...args), [fn, args]);
const gameTime = (page) => probe(page, 'now');
async function waitGameTime(page, seconds) {
  const until = (await gameTime(page)) + seconds;
  await page.waitForFunction((t) => Module.page.probe.now() >= t, until, { timeout: seconds * 1000 + 20000 });
}
// A finger on the element wired to the handler, where a player sees it.
async function press(page, handler) {
  const at = await probe(page, 'pressable', handler);
  if (!at) throw new Error(`nothing wired to ${handler} can be tapped now`);
  await page.touchscreen.tap(at.x, at.y);
  // The tap reaches the game in its next logic frame.
  await page.waitForTimeout(40);
}

// The loudest the music bus played over `ms`: its level and the level of
// what lies above 400 Hz (a phone's speaker plays little below), in dBFS.
async function musicHeard(page, ms) {
  let rms = -200, above400 = -200;
  for (let t = 0; t < ms; t += 100) {
    const a = await probe(page, 'audio');
    rms = Math.max(rms, a.rms);
    above400 = Math.max(above400, a.above400);
    await page.waitForTimeout(100);
  }
  return { rms, above400 };
}
const heard = (m) => `${m.rms.toFixed(1)} dBFS, above 400 Hz ${m.above400.toFixed(1)} dBFS`;

// Figures of one stretch of play: animation frames, frames drawn, the
// program's time per frame (logic and drawing calls, as the page times
// them) and the page's main-thread time per frame (as Chromium counts it:
// script, canvas work, style and paint).
async function statsOver(page, ms) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const task = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const before = await page.evaluate(() => ({ ...Module.page.probe.stats }));
  const task0 = await task();
  await page.waitForTimeout(ms);
  const after = await page.evaluate(() => ({ ...Module.page.probe.stats }));
  const task1 = await task();
  await cdp.detach();
  const ticks = after.ticks - before.ticks, draws = after.draws - before.draws;
  return { fps: ticks / (ms / 1000), drawsPerSecond: draws / (ms / 1000),
           msPerTick: (after.busyMs - before.busyMs) / Math.max(1, ticks),
           msPerDraw: (after.drawBusyMs - before.drawBusyMs) / Math.max(1, draws),
           mainMsPerTick: 1000 * (task1 - task0) / Math.max(1, ticks) };
}
function report(label, s) {
  console.log(`measure: ${label}: ${s.fps.toFixed(1)} frames/s, ${s.drawsPerSecond.toFixed(1)} drawn/s, ` +
              `program ${s.msPerTick.toFixed(3)} ms per frame (${s.msPerDraw.toFixed(3)} ms per drawn frame), ` +
              `main thread ${s.mainMsPerTick.toFixed(3)} ms per frame`);
}

try {
  // 1. Loads, draws, walks, opens a lock, saves.
  const context = await browser.newContext({ ...PHONE, locale: 'en-US' });
  const page = await openGame(context);
  const first = await page.evaluate(() => Module.page.probe.stats.firstFrameMs);
  check(first > 0, `the page draws its first frame (${first.toFixed(0)} ms after navigation began)`);
  const sharp = await page.evaluate(() => [document.getElementById('game').width, document.getElementById('game').height]);
  check(sharp[0] === 1170 && sharp[1] === 2532, `the canvas has the screen's device pixels (${sharp.join('x')})`);
  check((await probe(page, 'text', 'demo_line1')) === '…Where am I?', 'an English browser gets English texts');

  // The opening demo plays for ten seconds: the figures of play are taken over it.
  const demo = await statsOver(page, 10000);
  await waitGameTime(page, Math.max(0, 10.2 - (await gameTime(page))));

  check((await probe(page, 'audio')).state === 'locked', 'sound waits for the first tap');
  await press(page, 'PushButton_Room01B_Back');
  await waitGameTime(page, 1);
  check((await probe(page, 'field', 'RoomNo')) === 1, 'a tap on the back arrow walks to room 1A');
  const sound = await probe(page, 'audio');
  check(sound.state === 'running' && sound.clips > 0 && sound.musicBlocks > 0,
        `the first tap starts the sound: clips and music play (${JSON.stringify(sound)})`);
  // The music is heard, and on a phone's speaker too.
  const music = await musicHeard(page, 2000);
  check(music.rms > -40 && music.above400 > -45, `the music comes out of the page (${heard(music)})`);
  // Back in 1B, where the game starts: its own music, heard as well.
  await press(page, 'PushButton_Room01A_Forward');
  await waitGameTime(page, 1);
  const backRoom = await musicHeard(page, 2500);
  check(backRoom.rms > -40 && backRoom.above400 > -45, `the Back Room's music is heard too (${heard(backRoom)})`);
  await press(page, 'PushButton_Room01B_Back');
  await waitGameTime(page, 1);
  check((await probe(page, 'field', 'RoomNo')) === 1, 'and back in room 1A');

  // The right door's dial lock: 6-3-5-8 by taps, solved and saved.
  await press(page, 'PushButton_Room01A_Ans01');
  await waitGameTime(page, 0.2);
  check((await probe(page, 'shown', 'CI_Ans01[0]')) === 1, 'the lock opens in its cut-in');
  const dials = [['PushButton_Ans1_1', 6], ['PushButton_Ans1_2', 3], ['PushButton_Ans1_3', 5], ['PushButton_Ans1_4', 8]];
  for (const [handler, times] of dials) for (let i = 0; i < times; ++i) await press(page, handler);
  await waitGameTime(page, 2);
  check((await probe(page, 'field', 'flag_Ans01')) === 1, 'the dial lock opens with its combination');
  await waitGameTime(page, 2.2);  // the cut-in closes
  await page.waitForFunction(() => Module.page.probe.saved(), null, { timeout: 10000 });
  await press(page, 'PushButton_Room01A_Right');
  await waitGameTime(page, 0.6);
  check((await probe(page, 'field', 'RoomNo')) === 2, 'a tap on the opened door walks to room 2');

  // The settings' music switch silences the music and brings it back.
  await press(page, 'PushButton_UI_Setting');
  await waitGameTime(page, 0.5);
  await press(page, 'PushButton_BGM_ON');
  await waitGameTime(page, 0.5);
  const off = await musicHeard(page, 600);
  check((await probe(page, 'audio')).BGMVol === 0 && off.rms < -90, `music switched off is silent (${heard(off)})`);
  await press(page, 'PushButton_BGM_OFF');
  await waitGameTime(page, 0.5);
  const on = await musicHeard(page, 1500);
  check((await probe(page, 'audio')).BGMVol === 1 && on.rms > -40, `music switched on again is heard (${heard(on)})`);
  await press(page, 'PushButton_Close_CutIn01');
  await waitGameTime(page, 0.5);

  // 2. A reload resumes from the save in IndexedDB.
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.page.probe.stats.firstFrameMs !== null, null, { timeout: 30000 });
  check((await probe(page, 'field', 'flag_Ans01')) === 1, 'after a reload the door is still open (the save survived)');
  await context.close();

  // The page's own address starts where a player starts: the title scene.
  const titleContext = await browser.newContext({ ...PHONE, locale: 'en-US' });
  const titlePage = await openGame(titleContext, null);
  check((await probe(titlePage, 'text', 'TitleLogo[6]')) === 'Nine Rooms', 'the page opens on the title scene');
  await titleContext.close();

  // 3. A Japanese browser.
  const ja = await browser.newContext({ ...PHONE, locale: 'ja-JP' });
  const jaPage = await openGame(ja);
  const line = await probe(jaPage, 'text', 'demo_line1');
  check(/[\u3040-\u30ff\u4e00-\u9fff]/.test(line), `a Japanese browser gets Japanese texts ("${line}")`);
  await ja.close();

  // 4. A fixed moment of a fresh game, beside the desktop renderer's screenshot of it.
  const moment = 12;  // room 1B after the opening demo: panels, labels, arrows, the status bar
  const shotDir = fs.mkdtempSync(path.join(os.tmpdir(), 'nr-shot-'));
  const desktopShot = path.join(shotDir, 'desktop.png');
  execFileSync(desktopProgram, ['--screenshot', desktopShot, '--at', String(moment), '--lang', 'English', '--scene', 'GameScene'],
               { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' }, stdio: 'inherit' });
  const fresh = await browser.newContext({ ...PHONE, locale: 'en-US' });
  const shotPage = await openGame(fresh);
  await probe(shotPage, 'freeze', moment);
  await shotPage.waitForTimeout(200);  // the frozen frame is drawn
  const png = fs.readFileSync(desktopShot).toString('base64');
  const diff = await shotPage.evaluate(async (png) => {
    // Both pictures of the canvas at 270x480, compared pixel by pixel.
    const W = 270, H = 480;
    const game = document.getElementById('game');
    const scale = Math.min(game.width / 1080, game.height / 1920);
    const cw = 1080 * scale, ch = 1920 * scale;
    function pixels(source, sx, sy, sw, sh) {
      const c = document.createElement('canvas');
      c.width = W;
      c.height = H;
      const x = c.getContext('2d');
      x.imageSmoothingQuality = 'high';
      x.drawImage(source, sx, sy, sw, sh, 0, 0, W, H);
      return x.getImageData(0, 0, W, H).data;
    }
    const img = new Image();
    img.src = 'data:image/png;base64,' + png;
    await img.decode();
    const a = pixels(game, (game.width - cw) / 2, (game.height - ch) / 2, cw, ch);
    const b = pixels(img, 0, 0, img.width, img.height);
    let sum = 0, off = 0;
    for (let i = 0; i < a.length; i += 4) {
      const d = (Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2])) / 3;
      sum += d;
      if (d > 64) off++;
    }
    return { mean: sum / (W * H), offShare: off / (W * H) };
  }, png);
  fs.rmSync(shotDir, { recursive: true, force: true });
  check(diff.mean < 3 && diff.offShare < 0.005,
        `the frame at ${moment} s matches the desktop's (mean difference ${diff.mean.toFixed(2)} of 255, ` +
        `${(100 * diff.offShare).toFixed(2)}% of pixels far off)`);
  await fresh.close();

  if (measure) {
    console.log(`measure: first frame drawn ${first.toFixed(0)} ms after navigation began, at device scale 3`);
    report('opening demo at scale 3', demo);
    const one = await browser.newContext({ ...PHONE, deviceScaleFactor: 1, locale: 'en-US' });
    const onePage = await openGame(one);
    const oneFirst = await onePage.evaluate(() => Module.page.probe.stats.firstFrameMs);
    console.log(`measure: first frame drawn ${oneFirst.toFixed(0)} ms after navigation began, at device scale 1`);
    report('opening demo at scale 1', await statsOver(onePage, 10000));
    await onePage.waitForFunction(() => Module.page.probe.now() >= 10.5, null, { timeout: 20000 });
    report('a still room at scale 1', await statsOver(onePage, 3000));
    await one.close();
  }
} catch (e) {
  fail(e.stack || String(e));
} finally {
  await browser.close();
  server.close();
}
if (failures) {
  console.error(`${failures} check(s) failed`);
  process.exit(1);
}
console.log('browser test passed');
