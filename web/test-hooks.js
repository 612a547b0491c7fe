'use strict';
// The browser test's hooks, in the test build only (./scripts/web --tests):
// ?scene=NAME starts in another scene, as --scene does on the desktop, and
// Module.page.probe asks the running game where an element a finger should
// tap lies, what it shows, a field of the game's state, and can stop the
// clock at a fixed moment (tests/web/browser_test.mjs).
(function () {
  const startScene = new URLSearchParams(window.location.search).get('scene');
  if (startScene) Module.arguments = ['--scene', startScene];
  const inside = Module.page.inside;
  function cString(s) { return Module.ccall('nr_probe_text', 'string', ['string'], [s]); }
  Module.page.probe = {
    pressable(handler) {
      const p = Module.ccall('nr_probe_pressable', 'number', ['string'], [handler]);
      if (!p) return null;
      const f = Module.HEAPF32.subarray(p >> 2, (p >> 2) + 4), dpr = inside.canvas.width / inside.canvas.clientWidth;
      return { x: (f[0] + f[2] / 2) / dpr, y: (f[1] + f[3] / 2) / dpr, w: f[2] / dpr, h: f[3] / dpr };
    },
    shown: (name) => Module.ccall('nr_probe_shown', 'number', ['string'], [name]),
    text: cString,
    field(name) {
      const p = Module._malloc(4);
      const ok = Module.ccall('nr_probe_field', 'number', ['string', 'number'], [name, p]);
      const value = Module.HEAP32[p >> 2];
      Module._free(p);
      return ok ? value : null;
    },
    now: () => Module._nr_probe_now(),
    freeze(seconds) { Module._nr_probe_freeze(seconds); inside.redraw(); },
    saved: () => Module.page.persisted(),
    audio: inside.audio,
    stats: inside.stats,
    pictures: inside.pictures,
  };
})();
