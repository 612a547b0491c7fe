// Figures of the site, two builds side by side in one run (a build before
// a change and after it): what a fresh visit fetches before its first frame
// (each file gzipped, as its .gz twin; pictures as served), the first frame
// on a phone (390x844, device scale 3) with a CPU four times slower, over
// Lighthouse's slow-4G profile and without network throttling, and the main
// thread's time per animated frame of the title at 4x. Runs alternate
// between the builds; each figure is the median of the runs.
//
//   node measure_site.mjs SITE_BEFORE SITE_AFTER [RUNS]
//
// Both must be test builds (./scripts/web --tests: the probe tells when the
// first frame is drawn). NR_NODE_MODULES names the folder holding
// playwright-core. Prints figures only; it checks nothing.
import fs from 'node:fs';
import path from 'node:path';

import { fatal, launchChromium, serveSite } from './harness.mjs';

const [before, after, runsArg] = process.argv.slice(2);
if (!before || !after) fatal('usage: measure_site.mjs SITE_BEFORE SITE_AFTER [RUNS]');
const RUNS = Number(runsArg || 3);
const SLOW_4G = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
                locale: 'en-US' };

const builds = [];
for (const [label, dir] of [['before', before], ['after', after]]) {
  if (!fs.existsSync(path.join(dir, 'test-hooks.js'))) fatal(`${dir} is not a test build (./scripts/web --tests)`);
  const served = { root: path.resolve(dir) };
  builds.push({ label, served, ...(await serveSite(served)), runs: [] });
}
const browser = await launchChromium();

// A file's size as the first frame fetches it: its .gz twin where it has one.
function gzipped(root, name) {
  const file = path.join(root, name === '' ? 'index.html' : name);
  return fs.existsSync(file + '.gz') ? fs.statSync(file + '.gz').size : fs.statSync(file).size;
}

// One fresh visit: the files asked for before the first frame, the time to
// it, and (unthrottled) the main thread's time per frame over 5 s of the title.
async function visit(build, network) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  if (network) {
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', network);
  }
  await page.goto(build.url);
  await page.waitForFunction(() => window.Module && Module.page.probe && Module.page.probe.stats.firstFrameMs !== null,
                             null, { timeout: 90000 });
  const firstMs = await page.evaluate(() => Module.page.probe.stats.firstFrameMs);
  // The files asked for before the first frame (the page's own address first).
  const files = await page.evaluate((first) => [''].concat(performance.getEntriesByType('resource')
    .filter((e) => e.startTime < first && new URL(e.name).origin === location.origin)
    .map((e) => decodeURIComponent(new URL(e.name).pathname.slice(1)))
    .filter((n) => n !== 'test-hooks.js')), firstMs);
  let mainMs = null;
  if (!network) {
    await cdp.send('Performance.enable');
    const task = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
    const ticks = () => page.evaluate(() => Module.page.probe.stats.ticks);
    const [t0, k0] = [await task(), await ticks()];
    await page.waitForTimeout(5000);
    const [t1, k1] = [await task(), await ticks()];
    mainMs = (1000 * (t1 - t0)) / Math.max(1, k1 - k0);
  }
  // The pictures the title fetched by then (5 s after its first frame unthrottled).
  const pictures = await page.evaluate(() => performance.getEntriesByType('resource')
    .map((e) => decodeURIComponent(new URL(e.name).pathname.slice(1))).filter((n) => n.startsWith('assets/')));
  await context.close();
  return { firstMs, files: files.concat(pictures), mainMs };
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
for (const [name, network] of [['slow 4G', SLOW_4G], ['no network throttling', null]]) {
  const figures = builds.map(() => ({ first: [], main: [], files: null }));
  for (let run = 0; run < RUNS; ++run)
    for (const [i, build] of builds.entries()) {
      const v = await visit(build, network);
      figures[i].first.push(v.firstMs);
      if (v.mainMs !== null) figures[i].main.push(v.mainMs);
      figures[i].files = figures[i].files || v.files;
    }
  for (const [i, build] of builds.entries()) {
    const f = figures[i];
    console.log(`measure: ${build.label}: 4x CPU, ${name}: first frame ${median(f.first).toFixed(0)} ms ` +
                `(runs ${f.first.map((x) => x.toFixed(0)).join(', ')})` +
                (f.main.length ? `, main thread ${median(f.main).toFixed(2)} ms per animated frame` : ''));
    if (network) continue;
    // What the first frame waited for, by file (the sizes as gzip serves them), and the title's pictures.
    const sizes = [...new Set(f.files)].map((n) => [n || 'index.html', gzipped(build.served.root, n)]);
    const pictures = sizes.filter(([n]) => n.startsWith('assets/'));
    const rest = sizes.filter(([n]) => !n.startsWith('assets/'));
    const sum = (xs) => xs.reduce((s, [, b]) => s + b, 0);
    console.log(`measure: ${build.label}: first frame fetches ${sum(rest)} B gzipped before pictures: ` +
                rest.map(([n, b]) => `${n} ${b}`).join(', '));
    console.log(`measure: ${build.label}: the title's pictures add ${sum(pictures)} B (${pictures.length} files, fetched as it draws them)`);
  }
}
await browser.close();
for (const b of builds) b.server.close();
