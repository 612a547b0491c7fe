// The browser build played in Debian's Chromium on a phone's screen (390x844
// CSS pixels at device scale 3, touch): the page loads and draws, taps by
// finger walk between rooms and open a dial lock, the save survives a
// reload, a Japanese browser gets Japanese texts, and a fixed moment looks
// like the desktop renderer's screenshot of it, in English and in Japanese.
// As an app: the install
// criteria are met (manifest, icons, an active service worker), it starts
// offline after one visit, a new build is taken at the next start and not
// before, the loading screen shows progress in the player's language, a
// tap by finger gets the full screen, and the back gesture is the game's
// back key (the settings panel; on the title, a question before leaving).
//
//   node browser_test.mjs SITE_DIR DESKTOP_PROGRAM [--measure]
//
// NR_NODE_MODULES names the folder holding playwright-core; the browser is
// the chromium on PATH (NR_CHROMIUM overrides). A missing browser, site or
// program is a failure, never a skip. --measure also prints the figures
// (start to first frame, frames per second, time per frame at scale 1 and 3,
// canvas drawing calls per drawn frame).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { check, fail, fatal, finish, gameTime, launchChromium, press, probe, serveSite, started, waitGameTime }
  from './harness.mjs';

const [siteDir, desktopProgram] = process.argv.slice(2);
const measure = process.argv.includes('--measure');

if (!siteDir || !desktopProgram) fatal('usage: browser_test.mjs SITE_DIR DESKTOP_PROGRAM [--measure]');
for (const f of ['index.html', 'page.js', 'shell.js', 'save_store.js', 'sw.js', 'manifest.webmanifest', 'test-hooks.js', 'ninerooms.js',
                 'ninerooms.wasm', 'ninerooms-title.data', 'ninerooms-game.data', 'font.woff2'])
  if (!fs.existsSync(path.join(siteDir, f))) fatal(`the site has no ${f} (./scripts/web --tests builds it)`);
if (!fs.existsSync(desktopProgram)) fatal(`no desktop program at ${desktopProgram}`);

// The site, served on a free port of this machine only; the update check
// serves a newer build from elsewhere.
const served = { root: path.resolve(siteDir) };
const { server, url: site } = await serveSite(served);
const browser = await launchChromium();
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// --measure counts the page's canvas drawing calls (fills, strokes, texts,
// pictures, clips), however the page makes them.
function countCanvasCalls() {
  window.nrCanvasCalls = 0;
  const proto = CanvasRenderingContext2D.prototype;
  for (const name of ['fill', 'stroke', 'fillRect', 'fillText', 'drawImage', 'clip']) {
    const call = proto[name];
    proto[name] = function (...args) {
      window.nrCanvasCalls++;
      return call.apply(this, args);
    };
  }
}

async function openGame(context, scene = 'GameScene') {
  const page = await context.newPage();
  if (measure) await page.addInitScript(countCanvasCalls);
  page.on('pageerror', (e) => fail('page error: ' + e.message));
  page.on('console', (m) => { if (m.type() === 'error') console.error('page: ' + m.text()); });
  await page.goto(scene ? `${site}?scene=${scene}` : site);
  await started(page);
  return page;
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
  const before = await page.evaluate(() => ({ ...Module.page.probe.stats, calls: window.nrCanvasCalls || 0 }));
  const task0 = await task();
  await page.waitForTimeout(ms);
  const after = await page.evaluate(() => ({ ...Module.page.probe.stats, calls: window.nrCanvasCalls || 0 }));
  const task1 = await task();
  await cdp.detach();
  const ticks = after.ticks - before.ticks, draws = after.draws - before.draws;
  return { fps: ticks / (ms / 1000), drawsPerSecond: draws / (ms / 1000),
           msPerTick: (after.busyMs - before.busyMs) / Math.max(1, ticks),
           msPerDraw: (after.drawBusyMs - before.drawBusyMs) / Math.max(1, draws),
           mainMsPerTick: 1000 * (task1 - task0) / Math.max(1, ticks),
           callsPerDraw: (after.calls - before.calls) / Math.max(1, draws) };
}
function report(label, s) {
  console.log(`measure: ${label}: ${s.fps.toFixed(1)} frames/s, ${s.drawsPerSecond.toFixed(1)} drawn/s, ` +
              `program ${s.msPerTick.toFixed(3)} ms per frame (${s.msPerDraw.toFixed(3)} ms per drawn frame), ` +
              `main thread ${s.mainMsPerTick.toFixed(3)} ms per frame, ` +
              `${s.callsPerDraw.toFixed(0)} canvas calls per drawn frame`);
}

// --measure: the first frame of a fresh visit (no service worker yet) on a
// phone with a CPU four times slower, over Lighthouse's slow-4G profile
// (150 ms round trip, 1.6 Mbit/s down, 750 kbit/s up) and over the local
// network as it is, and the main thread's time per frame of the title's
// animation, at device scale 3 with the canvas at the page's density (at
// most 2) and at the full 3.
const SLOW_4G = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
async function throttledStarts() {
  for (const [network, conditions] of [['slow 4G', SLOW_4G], ['no network throttling', null]]) {
    for (const density of [2, 3]) {
      const context = await browser.newContext({ ...PHONE, locale: 'en-US' });
      const page = await context.newPage();
      await page.addInitScript((d) => { window.nrMaxDensity = d; }, density);
      const cdp = await context.newCDPSession(page);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
      if (conditions) {
        await cdp.send('Network.enable');
        await cdp.send('Network.emulateNetworkConditions', conditions);
      }
      await page.goto(site);
      await page.waitForFunction(() => window.Module && Module.page.probe && Module.page.probe.stats.firstFrameMs !== null,
                                 null, { timeout: 60000 });
      const firstMs = await page.evaluate(() => Module.page.probe.stats.firstFrameMs);
      const canvas = await page.evaluate(() => [document.getElementById('game').width, document.getElementById('game').height]);
      console.log(`measure: 4x CPU, ${network}, canvas ${canvas[0]}x${canvas[1]} (density ${density}): ` +
                  `first frame drawn ${firstMs.toFixed(0)} ms after navigation began`);
      if (!conditions) report(`the title's animation at 4x CPU, canvas density ${density}`, await statsOver(page, 5000));
      await context.close();
    }
  }
}

// The browser's frame at MOMENT of a fresh game against the desktop
// program's screenshot of it, both at a quarter of the canvas: the mean difference of a
// pixel and the share of pixels far off.
const MOMENT = 12;  // room 1B after the opening demo: panels, labels, arrows, the status bar
async function compareWithDesktop(locale, language) {
  const shotDir = fs.mkdtempSync(path.join(os.tmpdir(), 'nr-shot-'));
  const desktopShot = path.join(shotDir, 'desktop.png');
  // The phone is taller than 9:16: the game's canvas takes its aspect, and the desktop draws the same height.
  const canvasH = Math.min(2520, Math.max(1920, Math.round(1080 * PHONE.viewport.height / PHONE.viewport.width)));
  execFileSync(desktopProgram, ['--screenshot', desktopShot, '--at', String(MOMENT), '--lang', language, '--scene', 'GameScene',
                                '--canvas-height', String(canvasH)],
               { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' }, stdio: 'inherit' });
  const fresh = await browser.newContext({ ...PHONE, locale });
  const shotPage = await openGame(fresh);
  await probe(shotPage, 'freeze', MOMENT);
  await shotPage.waitForTimeout(200);  // the frozen frame is drawn
  const png = fs.readFileSync(desktopShot).toString('base64');
  const diff = await shotPage.evaluate(async ([png, canvasH]) => {
    // Both pictures of the canvas at a quarter of its size, compared pixel by pixel.
    const W = 270, H = Math.round(canvasH / 4);
    const game = document.getElementById('game');
    const scale = Math.min(game.width / 1080, game.height / canvasH);
    const cw = 1080 * scale, ch = canvasH * scale;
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
  }, [png, canvasH]);
  fs.rmSync(shotDir, { recursive: true, force: true });
  await fresh.close();
  return diff;
}

try {
  // 1. Loads, draws, walks, opens a lock, saves.
  const context = await browser.newContext({ ...PHONE, locale: 'en-US' });
  const page = await openGame(context);
  const first = await page.evaluate(() => Module.page.probe.stats.firstFrameMs);
  check(first > 0, `the page draws its first frame (${first.toFixed(0)} ms after navigation began)`);
  const sharp = await page.evaluate(() => [document.getElementById('game').width, document.getElementById('game').height]);
  check(sharp[0] === 780 && sharp[1] === 1688,
        `the canvas has two pixels per CSS pixel on a screen of three (${sharp.join('x')})`);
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

  // The phone's back gesture is the game's back key: it opens the settings panel, and closes it again.
  await page.evaluate(() => history.back());
  await waitGameTime(page, 0.3);
  check((await probe(page, 'shown', 'CI_Setting[0]')) === 1, 'the back gesture opens the settings panel');
  await page.evaluate(() => history.back());
  await waitGameTime(page, 0.3);
  check((await probe(page, 'shown', 'CI_Setting[0]')) === 0 && page.url().startsWith(site),
        'a second back gesture closes it, and the game stays');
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
  await titlePage.evaluate(() => history.back());
  await titlePage.waitForTimeout(300);
  check(await titlePage.evaluate(() => nrShell.leaveAsked()), 'the back gesture on the title asks before leaving');
  await titlePage.click('#leave .stay');
  check(!(await titlePage.evaluate(() => nrShell.leaveAsked())) && titlePage.url().startsWith(site),
        '"keep playing" stays in the game');
  await titleContext.close();

  // 4. The files past the title come while it shows: START waits for them.
  await laterFilesChecks();

  // 5. The app on a Spanish phone: the loading screen from the first paint, install criteria, offline, an update.
  await appChecks();

  // 3. A Japanese browser.
  const ja = await browser.newContext({ ...PHONE, locale: 'ja-JP' });
  const jaPage = await openGame(ja);
  const line = await probe(jaPage, 'text', 'demo_line1');
  check(/[\u3040-\u30ff\u4e00-\u9fff]/.test(line), `a Japanese browser gets Japanese texts ("${line}")`);
  await ja.close();

  // 3b. A phone held sideways: the portrait screen turned to face the phone's top, at the size it
  // has upright, with a short hint in the player's language; a finger's tap still lands.
  const side = await browser.newContext({ ...PHONE, viewport: { width: 844, height: 390 }, locale: 'ru-RU' });
  const sidePage = await openGame(side);
  const look = await sidePage.evaluate(() => {
    const c = document.getElementById('game'), hint = document.getElementById('turn');
    return { turned: document.body.classList.contains('turned'), w: c.width, h: c.height,
             hint: hint.textContent.trim(), shown: getComputedStyle(hint).display !== 'none' };
  });
  check(look.turned && look.h > look.w && look.shown && look.hint === 'Поверните телефон вертикально',
        `sideways, the game shows upright-sized (${look.w}x${look.h}) with the hint "${look.hint}"`);
  if (process.env.NR_SHOTS) await sidePage.screenshot({ path: path.join(process.env.NR_SHOTS, 'landscape.png') });
  await waitGameTime(sidePage, Math.max(0, 10.2 - (await gameTime(sidePage))));
  // Where a finger lands on the turned canvas for a point of its own (CSS pixels, upright).
  const back = await probe(sidePage, 'pressable', 'PushButton_Room01B_Back');
  const at = await sidePage.evaluate(([x, y]) => {
    const c = document.getElementById('game'), r = c.getBoundingClientRect();
    const m = new DOMMatrix(getComputedStyle(c).transform);
    const p = new DOMMatrix([m.a, m.b, m.c, m.d, 0, 0]).transformPoint({ x: x - c.clientWidth / 2, y: y - c.clientHeight / 2 });
    return { x: r.left + r.width / 2 + p.x, y: r.top + r.height / 2 + p.y };
  }, [back.x, back.y]);
  await sidePage.touchscreen.tap(at.x, at.y);
  await waitGameTime(sidePage, 1);
  check((await probe(sidePage, 'field', 'RoomNo')) === 1, 'sideways, a tap on the back arrow walks to room 1A');
  await side.close();


  // screenshot of it: in English, and in Japanese, whose lines the engine
  // breaks alike for both.
  for (const [locale, language] of [['en-US', 'English'], ['ja-JP', 'Japanese']]) {
    const diff = await compareWithDesktop(locale, language);
    check(diff.mean < 3 && diff.offShare < 0.005,
          `in ${language}, the frame at ${MOMENT} s matches the desktop's (mean difference ${diff.mean.toFixed(2)} ` +
          `of 255, ${(100 * diff.offShare).toFixed(2)}% of pixels far off)`);
  }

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
    await throttledStarts();
  }
} catch (e) {
  fail(e.stack || String(e));
} finally {
  await browser.close();
  server.close();
}
// The title's files come first, the rest after its first frame: START
// tapped before the rest is in waits on the loading screen, and the game
// scene follows once it arrives. A damaged pack is named, not played.
async function laterFilesChecks() {
  const context = await browser.newContext({ ...PHONE, locale: 'en-US' });
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await context.route('**/ninerooms-game.data', async (route) => {
    await held;
    await route.continue();
  });
  const page = await openGame(context, null);
  await page.waitForFunction(() => Module.page.probe.pressable('PushButton_StartGame') !== null, null, { timeout: 30000 });
  await press(page, 'PushButton_StartGame');
  await waitGameTime(page, 4);
  const waiting = await page.evaluate(() => [document.getElementById('loading').classList.contains('gone'),
                                             Module.page.probe.shown('CI_Setting[0]')]);
  check(!waiting[0] && waiting[1] === -1, `START waits on the loading screen for the game's files (${waiting})`);
  release();
  await page.waitForFunction(() => Module.page.probe.shown('CI_Setting[0]') >= 0, null, { timeout: 30000 })
    .catch(() => {});
  const arrived = await page.evaluate(() => [document.getElementById('loading').classList.contains('gone'),
                                             Module.page.probe.shown('CI_Setting[0]')]);
  check(arrived[0] && arrived[1] >= 0, `once they are in, the game scene follows and the loading screen goes (${arrived})`);
  const late = await probe(page, 'text', 'demo_line1');
  check(late === '…Where am I?', `with the texts that came after the title ("${late}")`);
  await context.close();

  const damaged = await browser.newContext({ ...PHONE, locale: 'en-US' });
  await damaged.route('**/ninerooms-title.data', async (route) => {
    const response = await route.fetch();
    await route.fulfill({ response, body: (await response.body()).subarray(0, 600) });
  });
  const broken = await damaged.newPage();
  await broken.goto(site);
  await broken.waitForFunction(() => document.getElementById('problem').textContent !== '', null, { timeout: 30000 })
    .catch(() => {});
  const problem = await broken.evaluate(() => document.getElementById('problem').textContent);
  check(problem.includes('ninerooms-title.data is damaged'), `a damaged pack is named on the page ("${problem}")`);
  await damaged.close();
}

// The app: loading, install criteria, full screen, offline start, update at the next start.
async function appChecks() {
  const context = await browser.newContext({ ...PHONE, locale: 'es-ES' });
  const page = await context.newPage();
  page.on('pageerror', (e) => fail('page error: ' + e.message));
  // What the loading screen shows, from the first paint: its text and every share of the bar.
  await page.addInitScript(() => {
    window.nrSeenLoading = { text: null, shares: [] };
    const look = () => {
      const box = document.getElementById('loading');
      if (box && !box.classList.contains('gone')) {
        window.nrSeenLoading.text = window.nrSeenLoading.text || box.innerText.trim();
        const share = Number(box.getAttribute('aria-valuenow'));
        if (!window.nrSeenLoading.shares.includes(share)) window.nrSeenLoading.shares.push(share);
      }
      if (!box || !box.classList.contains('gone')) requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
    // On which event of a tap the page asks for the full screen and makes its sound: a
    // phone's browser counts a finger's lift (pointerup) as a gesture, not its touch.
    window.nrAskedOn = { fullscreen: [], audio: [] };
    const ask = Element.prototype.requestFullscreen;
    // The first request is refused, as a browser may: the next tap asks again.
    Element.prototype.requestFullscreen = function (...args) {
      window.nrAskedOn.fullscreen.push(window.event && window.event.type);
      if (window.nrAskedOn.fullscreen.length === 1) return Promise.reject(new TypeError('refused'));
      return ask.apply(this, args);
    };
    const Context = window.AudioContext;
    window.AudioContext = class extends Context {
      constructor(...args) {
        super(...args);
        window.nrAskedOn.audio.push(window.event && window.event.type);
      }
    };
  });
  // A slow phone network (1 MB/s), so the files take a while to arrive.
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.emulateNetworkConditions',
                 { offline: false, latency: 40, downloadThroughput: 1e6, uploadThroughput: 1e6 });
  await page.goto(site);
  await page.waitForFunction(() => Module.page.probe && Module.page.probe.stats.firstFrameMs !== null, null, { timeout: 60000 });
  const seen = await page.evaluate(() => window.nrSeenLoading);
  const between = seen.shares.filter((s) => s > 0 && s < 100);
  check(seen.text === 'Cargando…' && between.length >= 3,
        `the loading screen shows "${seen.text}" and its progress (${seen.shares.length} steps: ${seen.shares.slice(0, 8).join(', ')}…)`);
  check(await page.evaluate(() => document.getElementById('loading').classList.contains('gone')),
        'the loading screen goes once the game draws');
  const lang = await page.evaluate(() => [document.documentElement.lang, document.title]);
  check(lang[0] === 'es' && lang[1] === (await probe(page, 'text', 'TitleLogo[6]')),
        `the page's lang and title are the player's language (${lang.join(', ')})`);
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });

  // Install criteria: the manifest parses, its icons load, a service worker controls the page.
  const manifest = await cdp.send('Page.getAppManifest');
  check(manifest.errors.length === 0 && manifest.data, `the manifest parses (${JSON.stringify(manifest.errors)})`);
  const parsed = JSON.parse(manifest.data);
  const sizes = parsed.icons.map((i) => i.sizes);
  check(parsed.orientation === 'portrait' && sizes.includes('192x192') && sizes.includes('512x512') &&
        parsed.icons.some((i) => i.purpose === 'maskable'), 'the manifest asks for portrait, with icons of 192, 512 and a maskable one');
  const iconsLoad = await page.evaluate(async (icons) => {
    for (const icon of icons) {
      const img = new Image();
      img.src = icon.src;
      try { await img.decode(); } catch { return icon.src; }
    }
    return 'all';
  }, parsed.icons);
  check(iconsLoad === 'all', `every icon of the manifest loads (${iconsLoad})`);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
  const worker = await page.evaluate(async () => (await navigator.serviceWorker.ready).active.state);
  check(worker === 'activated', `a service worker is active and controls the page (${worker})`);
  const installability = (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors.map((e) => e.errorId);
  check(installability.filter((e) => e !== 'in-incognito').length === 0,
        `Chromium finds no installability error (${JSON.stringify(installability)})`);

  // A finger's tap asks for the full screen; refused, the next tap asks again.
  await page.touchscreen.tap(195, 600);
  await page.waitForTimeout(300);
  check(await page.evaluate(() => document.fullscreenElement === null), 'the first tap\'s request is refused');
  await page.touchscreen.tap(195, 600);
  await page.waitForTimeout(300);
  check(await page.evaluate(() => document.fullscreenElement !== null), 'the next tap by finger gets the full screen');
  const askedOn = await page.evaluate(() => window.nrAskedOn);
  check(askedOn.fullscreen.length === 2 && askedOn.fullscreen.every((e) => e === 'pointerup') && askedOn.audio[0] === 'pointerup',
        `both are asked for as the finger lifts (${JSON.stringify(askedOn)})`);

  // Offline after that one visit: the game starts from what the worker kept.
  const first = await page.evaluate(() => nrShell.build);
  await page.close();
  await context.setOffline(true);
  const offline = await context.newPage();
  await offline.goto(site).catch((e) => fail('offline: ' + e.message));
  await offline.waitForFunction(() => window.Module && Module.page.probe && Module.page.probe.stats.firstFrameMs !== null,
                                null, { timeout: 30000 }).catch(() => {});
  check(await offline.evaluate(() => window.Module && Module.page.probe.stats.firstFrameMs !== null).catch(() => false),
        'without a network the game starts from the kept site');
  await offline.close();
  await context.setOffline(false);

  // A new build on the server: found during the next visit and kept waiting
  // (that game plays on the old one), taken at the start after it.
  const newer = fs.mkdtempSync(path.join(os.tmpdir(), 'nr-site-'));
  fs.cpSync(served.root, newer, { recursive: true });
  const second = first.split('').reverse().join('');
  for (const f of ['sw.js', 'shell.js']) {
    fs.writeFileSync(path.join(newer, f), fs.readFileSync(path.join(newer, f), 'utf8').replaceAll(first, second));
    for (const twin of ['.gz', '.br']) fs.rmSync(path.join(newer, f + twin), { force: true });  // as a new build's are
  }
  const before = served.root;
  served.root = newer;
  const during = await context.newPage();
  await during.goto(site);
  await during.waitForFunction(() => window.nrShell && nrShell.waitingVersion(), null, { timeout: 30000 }).catch(() => {});
  const duringState = await during.evaluate(() => [nrShell.build, nrShell.waitingVersion()]);
  check(duringState[0] === first && duringState[1], `a new build found while playing waits (playing ${duringState[0]})`);
  await during.close();
  const next = await context.newPage();
  await next.goto(site);
  await next.waitForFunction(() => window.Module && Module.page.probe && Module.page.probe.stats.firstFrameMs !== null,
                             null, { timeout: 30000 });
  const nextState = await next.evaluate(async () => [nrShell.build, await caches.keys()]);
  check(nextState[0] === second && nextState[1].length === 1 && nextState[1][0] === 'ninerooms-' + second,
        `the next start takes the new build and removes the old cache (${JSON.stringify(nextState)})`);
  served.root = before;
  fs.rmSync(newer, { recursive: true, force: true });
  await context.close();
}

finish();
console.log('browser test passed');
