// The browser's save store (platform/web/save_store.js) under node, on a
// fake IndexedDB and fake Web Locks: records it did not write are ignored and
// never touched, a database it cannot read is never written over, no
// IndexedDB at all still lets the game start, a failed write is reported and
// carried again by the next, one tab holds the save and a second may take
// it over. Then a fuzz: random changes under random faults, checking that
// the database ends holding exactly what the game holds and nothing else
// changed.
//
//   node save_store_test.mjs [FUZZ_RUNS]      (default 400)
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { makeFakeIndexedDB, makeFakeLocks } from './fake_indexeddb.mjs';
import { check, finish } from './harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const { makeSaveStore } = createRequire(import.meta.url)(path.join(here, '../../platform/web/save_store.js'));
const runs = Number(process.argv[2] || 400);

const SAVE = 'ninerooms_save.json';
const encode = (text) => new TextEncoder().encode(text);
const fileRecord = (text) => ({ timestamp: new Date(0), mode: 0o100666, contents: encode(text) });
const textOf = (record) => new TextDecoder().decode(record.contents);

// One browser: its database, its locks, its tabs' session storage and timers.
function makeBrowser() {
  const fake = makeFakeIndexedDB();
  const locks = makeFakeLocks();
  let timers = [], now = 0;
  const browser = {
    fake, locks, reloads: 0, lines: [],
    session: new Map(),
    // A tab on this browser, opened and settled.
    async tab(options = {}) {
      const sessionStorage = {
        getItem: (k) => (browser.session.has(k) ? browser.session.get(k) : null),
        setItem: (k, v) => browser.session.set(k, String(v)),
        removeItem: (k) => browser.session.delete(k),
      };
      const store = makeSaveStore({
        indexedDB: 'indexedDB' in options ? options.indexedDB : fake.indexedDB,
        locks, sessionStorage,
        reload: () => browser.reloads++,
        setTimeout: (f, ms) => timers.push({ at: now + ms, f }),
        log: (line) => browser.lines.push(line),
      });
      let started = false;
      store.open(() => { started = true; });
      await browser.settle();
      if (!started) browser.advance(10000);
      await browser.settle();
      store.started = started;
      return store;
    },
    // Runs the database's callbacks, the promises and the timers now due.
    async settle() {
      for (let round = 0; round < 50; ++round) {
        await new Promise((r) => setImmediate(r));
        fake.settle();
        const due = timers.filter((t) => t.at <= now);
        timers = timers.filter((t) => t.at > now);
        for (const t of due) t.f();
        fake.settle();
        if (!due.length && round > 2) break;
      }
    },
    advance(ms) {
      now += ms;
    },
  };
  return browser;
}

function news(store) {
  const out = [];
  for (let n; (n = store.takeSettled());) out.push(n);
  return out;
}

// A save point as the game makes one: a temporary entry, renamed over the save.
function savePoint(store, text, n) {
  const made = store.create(SAVE + '.tmp-' + n, text) === 'done';
  if (!made || store.rename(SAVE + '.tmp-' + n, SAVE, false) !== 'done') check(false, 'a save point in memory: ' + text);
}

{
  const b = makeBrowser();
  const strays = [
    ['other-app', { anything: 1 }],
    ['/save/' + SAVE + '.x', { mode: 0o040777 }],          // a folder's record
    ['/save/sub/file', fileRecord('deeper')],              // not one of the folder's files
    ['/save/odd', { mode: 0o100666, contents: 'text' }],   // a file of another shape
    [7, fileRecord('number key')],
  ];
  for (const [k, v] of strays) b.fake.records.set(k, v);
  b.fake.hasStore = true;
  b.fake.version = 21;
  b.fake.records.set('/save/' + SAVE, fileRecord('{"format": 1, "properties": {"CoinScore": 4242}}'));
  const tab = await b.tab();
  check(tab.started && tab.claim() === 'held', 'a tab opens on a database with records it did not write');
  check(tab.read(SAVE) === '{"format": 1, "properties": {"CoinScore": 4242}}', 'the save an older build made is read');
  check(tab.names('').join() === SAVE, 'records it did not write are not taken for files');
  savePoint(tab, '{"format": 1, "properties": {"CoinScore": 5000}}', 1);
  await b.settle();
  check(news(tab).join() === 'saved', 'the save point reaches IndexedDB');
  check(textOf(b.fake.records.get('/save/' + SAVE)).includes('5000') && !b.fake.records.has('/save/' + SAVE + '.tmp-1'),
        'IndexedDB holds the new save and no temporary');
  tab.remove(SAVE);
  await b.settle();
  check(strays.every(([k, v]) => b.fake.records.get(k) === v), 'records it did not write are never changed or deleted');
  check(tab.persisted(), 'everything asked for has reached IndexedDB');
}

{
  const b = makeBrowser();
  b.fake.hasStore = true;
  b.fake.version = 21;
  b.fake.records.set('/save/' + SAVE, fileRecord('the real save'));
  b.fake.faults.readFails = true;
  const tab = await b.tab();
  check(tab.started && tab.read(SAVE) === undefined, 'a database that cannot be read: the game starts, the save is "cannot be read now"');
  tab.create(SAVE + '.tmp-1', 'a new game');
  tab.rename(SAVE + '.tmp-1', SAVE, false);
  await b.settle();
  check(textOf(b.fake.records.get('/save/' + SAVE)) === 'the real save', 'and nothing is written over it');
}

for (const [what, change] of [
  ['no IndexedDB', (b, o) => { o.indexedDB = undefined; }],
  ['IndexedDB blocked (SecurityError)', (b) => { b.fake.faults.openThrows = 'SecurityError'; }],
  ['an open that fails', (b) => { b.fake.faults.openFails = true; }],
  ['an open that never answers', (b) => { b.fake.faults.openHangs = true; }],
]) {
  const b = makeBrowser(), options = {};
  change(b, options);
  const tab = await b.tab(options);
  check(tab.started && tab.claim() === 'unavailable' && tab.why() !== '', what + ': the game starts, told that nothing can be kept');
}

{
  const b = makeBrowser();
  const tab = await b.tab();
  savePoint(tab, 'save 1', 1);
  await b.settle();
  news(tab);
  b.fake.faults.quota = true;
  savePoint(tab, 'save 2', 2);
  await b.settle();
  check(news(tab).join() === 'failed' && textOf(b.fake.records.get('/save/' + SAVE)) === 'save 1',
        'a full quota: reported, the last good save stays');
  savePoint(tab, 'save 3', 3);
  await b.settle();
  check(news(tab).join() === 'failed', 'the next save point is tried, and reported again');
  b.fake.faults.quota = false;
  savePoint(tab, 'save 4', 4);
  await b.settle();
  check(news(tab).join() === 'saved' && textOf(b.fake.records.get('/save/' + SAVE)) === 'save 4' &&
        [...b.fake.records.keys()].join() === '/save/' + SAVE, 'once there is room the next save point writes everything');
  b.fake.faults.writeHangs = true;
  savePoint(tab, 'save 5', 5);
  await b.settle();
  b.advance(9000);
  await b.settle();
  check(news(tab).join() === 'failed', 'a write that never ends is reported');
  b.fake.faults.writeHangs = false;
  savePoint(tab, 'save 6', 6);
  await b.settle();
  b.advance(9000);
  await b.settle();
  check(news(tab).join() === '', 'the next save point is asked for, and waits behind it (told once)');
  b.fake.releaseHung();
  await b.settle();
  check(news(tab).join() === 'saved,saved' && textOf(b.fake.records.get('/save/' + SAVE)) === 'save 6',
        'once the stuck write ends, the next one lands, in order');
}

{
  const b = makeBrowser();
  const first = await b.tab();
  const second = await b.tab();
  check(first.claim() === 'held' && second.claim() === 'elsewhere', 'one tab holds the save; a second is told it is open elsewhere');
  check(second.canTakeOver(), 'the second may take it over');
  second.takeOver();
  check(b.reloads === 1, 'taking over reloads the tab');
  const reloaded = await b.tab();
  check(reloaded.claim() === 'held', 'the reloaded tab holds the save');
  check(news(first).join() === 'lost', 'the first tab is told it lost the save');
  savePoint(first, 'from the first tab', 1);
  await b.settle();
  check(!b.fake.records.has('/save/' + SAVE), 'and writes nothing any more');
}

// The fuzz: random save points, kept-aside entries and deletions under
// random faults; at the end, with the faults gone and one more change, the
// database holds what the game holds, records it did not write are as they
// were, and a new tab reads it all back.
function rng(seed) {
  let s = seed >>> 0 || 1;
  return () => ((s = (s * 1664525 + 1013904223) >>> 0) / 2 ** 32);
}
let fuzzFailures = 0;
for (let run = 0; run < runs; ++run) {
  const r = rng(run + 1), b = makeBrowser();
  b.fake.hasStore = true;
  b.fake.version = 21;
  const stray = { mode: 0o100666, contents: 'not bytes' };
  b.fake.records.set('/save/stray', stray);
  const tab = await b.tab();
  let n = 0;
  const steps = 5 + Math.floor(r() * 40);
  for (let i = 0; i < steps; ++i) {
    b.fake.faults.quota = r() < 0.3;
    b.fake.faults.writeHangs = r() < 0.05;
    const roll = r();
    if (roll < 0.6) {
      tab.create(SAVE + '.tmp-' + ++n, 'save ' + n);
      tab.rename(SAVE + '.tmp-' + n, SAVE, false);
    } else if (roll < 0.75) {
      tab.rename(SAVE, SAVE + '.corrupt-' + ++n, true);
    } else if (roll < 0.85) {
      tab.remove(SAVE);
    } else if (roll < 0.95) {
      tab.flushNow();
    } else {
      b.advance(9000);
    }
    if (r() < 0.7) await b.settle();
  }
  b.fake.faults.quota = b.fake.faults.writeHangs = false;
  b.fake.releaseHung();
  tab.create('final-' + run, 'x');
  await b.settle();
  const ours = new Map([...b.fake.records].filter(([k]) => k !== '/save/stray').map(([k, v]) => [k.slice(6), textOf(v)]));
  const want = new Map(tab.names('').map((name) => [name, tab.read(name)]));
  const same = ours.size === want.size && [...want].every(([k, v]) => ours.get(k) === v);
  const fresh = await b.tab();  // the lock is still the first tab's: it may read
  const readBack = tab.names('').every((name) => fresh.read(name) === tab.read(name));
  if (!same || b.fake.records.get('/save/stray') !== stray || !readBack || !tab.persisted()) {
    console.error(`FAIL: fuzz run ${run}: the database does not hold what the game holds`, same, b.fake.records.get("/save/stray") === stray, readBack, tab.persisted(), [...ours], [...want]);
    fuzzFailures++;
  }
}
check(fuzzFailures === 0, `fuzz: ${runs} runs of random changes under random faults end with the database holding what the game holds`);

finish();
console.log('save store: all checks passed');
