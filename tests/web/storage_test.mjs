// The browser build's save in Debian's Chromium: the game starts and says so
// once, in the player's language, when IndexedDB is missing or blocked; a
// record it did not write is ignored and never deleted; a full quota is
// reported, retried at the next save point and loses nothing the last good
// save held; one tab plays, a second is told the game is open elsewhere and
// may take it over.
//
//   node storage_test.mjs SITE_DIR
//
// NR_NODE_MODULES names the folder holding playwright-core; the browser is
// the chromium on PATH (NR_CHROMIUM overrides).
import fs from 'node:fs';
import path from 'node:path';

import { check, fatal, finish, launchChromium, press as tap, probe, serveSite, started, waitGameTime }
  from './harness.mjs';

const [siteDir] = process.argv.slice(2);
if (!siteDir || !fs.existsSync(path.join(siteDir, 'ninerooms.js'))) fatal('usage: storage_test.mjs SITE_DIR (./scripts/web builds it)');
const { server, url: site } = await serveSite({ root: path.resolve(siteDir) });
const browser = await launchChromium();
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
const SAVE_KEY = '/save/ninerooms-save.json';
const texts = (language) => JSON.parse(fs.readFileSync(new URL(`../../assets/texts/${language}/saves.json`, import.meta.url)));

async function openGame(context, scene = 'GameScene') {
  const page = await context.newPage();
  page.on('pageerror', (e) => check(false, 'page error: ' + e.message));
  await page.goto(`${site}?scene=${scene}`);
  await started(page);
  return page;
}
const press = (page, handler) => tap(page, handler, 60);
// The notice the page shows now ('' when none).
async function notice(page) {
  return (await probe(page, 'shown', 'saveNotice')) ? probe(page, 'text', 'saveNoticeText') : '';
}
async function waitNotice(page, text) {
  await page.waitForFunction((t) => Module.page.probe.shown('saveNotice') && Module.page.probe.text('saveNoticeText') === t,
                             text, { timeout: 10000 }).catch(() => {});
  return notice(page);
}
// The records of the save's database, read in the page itself.
function records(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/save', 21);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const out = {};
      const tx = open.result.transaction(['FILE_DATA'], 'readonly');
      const cursor = tx.objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (!c) return;
        out[c.key] = c.value && c.value.contents instanceof Uint8Array ? new TextDecoder().decode(c.value.contents) : c.value;
        c.continue();
      };
      tx.oncomplete = () => { open.result.close(); resolve(out); };
    };
  }));
}
function putRecords(page, entries) {
  return page.evaluate((entries) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/save', 21);
    open.onupgradeneeded = () => open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
    open.onsuccess = () => {
      const tx = open.result.transaction(['FILE_DATA'], 'readwrite');
      for (const [key, value, text] of entries) {
        tx.objectStore('FILE_DATA').put(text === undefined ? value
          : { timestamp: new Date(), mode: 33206, contents: new TextEncoder().encode(text) }, key);
      }
      tx.oncomplete = () => { open.result.close(); resolve(); };
      tx.onerror = () => reject(tx.error);
    };
  }), entries);
}
// Back to the title through the settings panel: a save point that writes at once.
async function saveThroughSettings(page) {
  await press(page, 'PushButton_UI_Setting');
  await waitGameTime(page, 0.5);
  await press(page, 'PushButton_GotoTitle');
  await waitGameTime(page, 0.3);
}
const SAVED = (coins) => JSON.stringify({ format: 1, properties: { CoinScore: coins, inOpningDemo: true, inRoom01A: true, RoomNo: 11 } });

try {
  // 1. IndexedDB blocked or missing: the game starts and says so once, in the player's language.
  for (const [what, script, locale, language] of [
    ['blocked (SecurityError)', () => { IDBFactory.prototype.open = () => { throw new DOMException('The operation is insecure.', 'SecurityError'); }; }, 'es-ES', 'Spanish'],
    ['missing', () => { Object.defineProperty(window, 'indexedDB', { value: undefined }); }, 'ja-JP', 'Japanese'],
  ]) {
    const context = await browser.newContext({ ...PHONE, locale });
    await context.addInitScript(script);
    const page = await openGame(context);
    const said = await waitNotice(page, texts(language).SaveNotice_NoStorage);
    check(said === texts(language).SaveNotice_NoStorage, `IndexedDB ${what}: the game starts and says so in ${language} ("${said}")`);
    await context.close();
  }

  // 2. Records it did not write: the save still loads; they are never deleted.
  {
    const context = await browser.newContext({ ...PHONE, locale: 'en-US' });
    const page = await openGame(context);
    const strays = [['another-app', { anything: 1 }], ['/save/left-by-someone', { mode: 33206, contents: 'not bytes' }]];
    await putRecords(page, [...strays, [SAVE_KEY, null, SAVED(4242)]]);
    await page.reload();
    await started(page);
    check((await probe(page, 'field', 'CoinScore')) === 4242, 'with records it did not write beside it, the save loads');
    await waitGameTime(page, 0.5);
    await saveThroughSettings(page);
    await page.waitForFunction(() => Module.page.probe.saved(), null, { timeout: 10000 });
    const after = await records(page);
    check(strays.every(([k, v]) => JSON.stringify(after[k]) === JSON.stringify(v)), 'a save point leaves them as they were');
    check(JSON.parse(after[SAVE_KEY]).properties.CoinScore === 4242, 'and writes the save');

    // 3. A full quota: told once, retried at the next save point, nothing the last good save held is lost.
    await page.goto(`${site}?scene=GameScene`);
    await started(page);
    await page.evaluate(() => {
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...args) {
        const r = put.apply(this, args);
        if (window.nrQuotaFull) this.transaction.abort();  // as a full quota aborts it
        return r;
      };
      window.nrQuotaFull = true;
    });
    await waitGameTime(page, 0.5);
    await saveThroughSettings(page);
    const told = await waitNotice(page, texts('English').SaveNotice_CannotSave);
    check(told === texts('English').SaveNotice_CannotSave, `a full quota: the player is told ("${told}")`);
    check(JSON.parse((await records(page))[SAVE_KEY]).properties.CoinScore === 4242, 'the last good save is kept');
    await page.evaluate(() => { window.nrQuotaFull = false; });
    await page.waitForFunction(() => Module.page.probe.pressable('PushButton_StartGame'), null, { timeout: 20000 });
    await press(page, 'PushButton_StartGame');
    await page.waitForFunction(() => Module.page.probe.field('CoinScore') !== null, null, { timeout: 10000 });
    await waitGameTime(page, 1.5);
    await saveThroughSettings(page);
    const again = await waitNotice(page, texts('English').SaveNotice_SavingAgain);
    check(again === texts('English').SaveNotice_SavingAgain, `once there is room, the next save point saves and says so ("${again}")`);
    await page.waitForFunction(() => Module.page.probe.saved(), null, { timeout: 10000 });
    await page.goto(`${site}?scene=GameScene`);
    await started(page);
    check((await probe(page, 'field', 'CoinScore')) === 4242, 'after a reload the game resumes from the save');
    await context.close();
  }

  // 4. Two tabs: one plays; the second is told and may take over.
  {
    const context = await browser.newContext({ ...PHONE, locale: 'en-US' });
    const first = await openGame(context);
    await waitGameTime(first, 0.5);
    const second = await openGame(context);
    const told = await waitNotice(second, texts('English').SaveNotice_OpenElsewhere);
    check(told === texts('English').SaveNotice_OpenElsewhere, `a second tab is told the game is open elsewhere ("${told}")`);
    check((await probe(second, 'shown', 'saveNoticeTakeOver')) === 1, 'and offered to play there');
    check((await notice(first)) === '', 'the first tab plays on untold');
    await press(second, 'SaveNotice_TakeOver');
    await second.waitForLoadState();
    await started(second);
    await waitGameTime(second, 0.5);
    check((await notice(second)) === '', 'after taking over, the second tab plays and saves');
    const lost = await waitNotice(first, texts('English').SaveNotice_TakenOver);
    check(lost === texts('English').SaveNotice_TakenOver, `the first tab is told it lost the save ("${lost}")`);
    await context.close();
  }
} catch (e) {
  check(false, e.stack || String(e));
} finally {
  await browser.close();
  server.close();
}
finish();
console.log('storage test passed');
