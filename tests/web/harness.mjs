// What the Chromium tests of the page share: their checks and count of
// failures, the browser and playwright-core as this machine has them, the
// site served on a free port of this machine only (as scripts/web --serve
// serves it: a file's precompressed twin to a browser that takes it), and a
// finger and a clock on the running game through the test build's probe.
import fs from 'node:fs';
import http from 'node:http';
import { createRequire } from 'node:module';
import path from 'node:path';

export const results = { failures: 0 };
export function fail(message) {
  console.error('FAIL: ' + message);
  results.failures++;
}
export function check(ok, message) {
  if (ok) console.log('ok: ' + message);
  else fail(message);
}
export function fatal(message) {
  console.error('FAIL: ' + message);
  process.exit(1);
}
// Ends the test: the number of failed checks decides the exit code.
export function finish() {
  if (results.failures) {
    console.error(`${results.failures} check(s) failed`);
    process.exit(1);
  }
}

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

// Chromium (the one on PATH, or NR_CHROMIUM), driven by playwright-core from
// the folder NR_NODE_MODULES names; headless, and without the sandbox only
// when run as root, which it refuses otherwise.
export async function launchChromium() {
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
  const sandboxArgs = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  return chromium.launch({ executablePath: browserPath, headless: true, args: sandboxArgs });
}

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.woff2': 'font/woff2', '.png': 'image/png', '.svg': 'image/svg+xml',
  '.webp': 'image/webp', '.webmanifest': 'application/manifest+json' };

// Serves the folder `site.root` (a test may point it at another build while
// serving); resolves to { server, url }.
export async function serveSite(site) {
  const server = http.createServer((req, res) => {
    const root = site.root;
    const url = new URL(req.url, 'http://localhost');
    const file = path.join(root, decodeURIComponent(url.pathname === '/' ? '/index.html' : url.pathname));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    const takes = String(req.headers['accept-encoding'] || '');
    const headers = { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream', Vary: 'Accept-Encoding' };
    let served = file;
    for (const [name, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
      if (takes.includes(name) && fs.existsSync(file + suffix)) {
        served = file + suffix;
        headers['Content-Encoding'] = name;
        break;
      }
    }
    res.writeHead(200, headers);
    fs.createReadStream(served).pipe(res);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// The game's own view of itself, through the test build's probe.
export const probe = (page, fn, ...args) => page.evaluate(([fn, args]) => Module.page.probe[fn](...args), [fn, args]);
export const gameTime = (page) => probe(page, 'now');
export async function waitGameTime(page, seconds) {
  const until = (await gameTime(page)) + seconds;
  await page.waitForFunction((t) => Module.page.probe.now() >= t, until, { timeout: seconds * 1000 + 20000 });
}
// Until the game has drawn its first frame.
export async function started(page) {
  await page.waitForFunction(() => window.Module && Module.page.probe.stats.firstFrameMs !== null, null,
                             { timeout: 30000 });
}
// A finger on the element wired to the handler, where a player sees it.
export async function press(page, handler, settleMs = 40) {
  const at = await probe(page, 'pressable', handler);
  if (!at) throw new Error(`nothing wired to ${handler} can be tapped now`);
  await page.touchscreen.tap(at.x, at.y);
  // The tap reaches the game in its next logic frame.
  await page.waitForTimeout(settleMs);
}
