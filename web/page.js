'use strict';
// The page around the game's program (ninerooms.js): the canvas sized to the
// screen in device pixels, the drawing calls the program makes each frame
// something changed, text measured once per text and size, pointer events
// turned into the program's presses, Web Audio unlocked and the full
// screen asked for by a tap, and the save written through when the page is
// hidden. Around it, web/shell.js shows the loading and fetches the files.
(function () {
  const canvas = document.getElementById('game');
  const ctx = canvas.getContext('2d', { alpha: false });
  const FONT = 'NineRooms, sans-serif';
  const BARS = '#0c0c0e';  // around the canvas, as on the desktop
  const MEASURE_SIZE = 64;  // labels are fitted from their size at 64 px
  const MAX_CACHED = 4096;

  const strings = [];      // the program's strings by id (texts, picture files)
  const layouts = new Map();  // text id|size|wrap width -> lines and sizes
  const fits = new Map();     // text id|w|h -> font size
  const images = new Map();   // file id -> Image (drawn once loaded)
  let redrawWanted = true;    // a picture arrived: draw even if the game did not change

  function colour(rgb, a) {
    return 'rgba(' + ((rgb >> 16) & 255) + ',' + ((rgb >> 8) & 255) + ',' + (rgb & 255) + ',' + a + ')';
  }
  function setFont(size) {
    const font = size + 'px ' + FONT;
    if (ctx.font !== font) ctx.font = font;
  }
  function limit(map) {
    if (map.size >= MAX_CACHED) map.clear();
  }

  // Shapes, in the program's order: None, Rect, Rounded, Circle, Arrow, Outline.
  const ARROW_HEAD = 0.55, ARROW_SHAFT = 0.22;
  function arrowPath(dir, x, y, w, h) {
    const vertical = dir === 2 || dir === 3;  // Left, Right, Up, Down
    const len = vertical ? h : w, thick = vertical ? w : h;
    const hl = len / 2, ht = thick / 2, base = hl - len * ARROW_HEAD, shaft = thick * ARROW_SHAFT;
    const u = [hl, base, base, -hl, -hl, base, base], v = [0, -ht, -shaft, -shaft, shaft, shaft, ht];
    const cx = x + w / 2, cy = y + h / 2;
    for (let i = 0; i < 7; ++i) {
      const p = dir === 1 ? [cx + u[i], cy + v[i]] : dir === 0 ? [cx - u[i], cy - v[i]]
              : dir === 2 ? [cx - v[i], cy - u[i]] : [cx + v[i], cy + u[i]];
      if (i === 0) ctx.moveTo(p[0], p[1]); else ctx.lineTo(p[0], p[1]);
    }
    ctx.closePath();
  }
  function shapePath(shape, arrow, x, y, w, h, radius) {
    ctx.beginPath();
    if (shape === 2) {
      ctx.roundRect(x, y, w, h, Math.max(0, Math.min(radius, w / 2, h / 2)));
    } else if (shape === 3) {
      ctx.ellipse(x + w / 2, y + h / 2, w / 2, h / 2, 0, 0, 2 * Math.PI);
    } else if (shape === 4) {
      arrowPath(arrow, x, y, w, h);
    } else {  // edges on whole pixels, as the desktop fills rectangles
      const l = Math.round(x), t = Math.round(y);
      ctx.rect(l, t, Math.round(x + w) - l, Math.round(y + h) - t);
    }
  }

  // Text: lines broken at spaces (and between CJK characters) to the width.
  const TOKENS = /[\u2e80-\u9fff\uac00-\ud7af\uf900-\ufaff\uff00-\uffef]|[^\s\u2e80-\u9fff\uac00-\ud7af\uf900-\ufaff\uff00-\uffef]+|\s+/g;
  function wrap(paragraph, width) {
    const lines = [];
    let line = '';
    for (const token of paragraph.match(TOKENS) || []) {
      const blank = /^\s+$/.test(token);
      if (line && !blank && ctx.measureText(line + token).width > width) {
        lines.push(line.trimEnd());
        line = token;
      } else if (!(blank && !line)) {
        line += token;
      }
      // A word wider than the line is broken where it must be.
      while (line.length > 1 && ctx.measureText(line).width > width) {
        let cut = line.length - 1;
        while (cut > 1 && ctx.measureText(line.slice(0, cut)).width > width) --cut;
        lines.push(line.slice(0, cut));
        line = line.slice(cut);
      }
    }
    lines.push(line.trimEnd());
    return lines;
  }
  function layout(id, size, wrapWidth) {
    const key = id + '|' + size + '|' + wrapWidth;
    let l = layouts.get(key);
    if (l) return l;
    setFont(size);
    const m = ctx.measureText('Hg');
    const ascent = m.fontBoundingBoxAscent, lineHeight = ascent + m.fontBoundingBoxDescent;
    const lines = [];
    for (const paragraph of strings[id].split('\n')) {
      for (const text of wrapWidth > 0 ? wrap(paragraph, wrapWidth) : [paragraph])
        lines.push({ text, width: ctx.measureText(text).width });
    }
    const width = Math.max(...lines.map((line) => line.width));
    l = { lines, width, height: lines.length * lineHeight, ascent, lineHeight };
    limit(layouts);
    layouts.set(key, l);
    return l;
  }

  const draw = {
    begin(outW, outH, x, y, w, h) {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.fillStyle = BARS;
      ctx.fillRect(0, 0, outW, outH);
      ctx.fillStyle = '#000';
      ctx.fillRect(x, y, w, h);
      ctx.save();
      ctx.beginPath();
      ctx.rect(Math.floor(x), Math.floor(y), Math.ceil(x + w) - Math.floor(x), Math.ceil(y + h) - Math.floor(y));
      ctx.clip();
    },
    end() { ctx.restore(); },
    string(id, s) { strings[id] = s; },
    forgetStrings() {
      strings.length = 0;
      layouts.clear();
      fits.clear();
      images.clear();
    },
    // stroke > 0: a ring of that width just inside the shape's edge.
    shape(shape, arrow, x, y, w, h, radius, rgb, a, stroke) {
      if (shape === 0 || w <= 0 || h <= 0) return;
      shapePath(shape, arrow, x, y, w, h, radius);
      if (stroke > 0) {
        ctx.save();
        ctx.clip();
        ctx.lineWidth = 2 * stroke;
        ctx.strokeStyle = colour(rgb, a);
        ctx.stroke();
        ctx.restore();
      } else {
        ctx.fillStyle = colour(rgb, a);
        ctx.fill();
      }
    },
    clip(x, y, w, h) {
      ctx.save();
      ctx.beginPath();
      ctx.rect(Math.floor(x), Math.floor(y), Math.ceil(x + w) - Math.floor(x), Math.ceil(y + h) - Math.floor(y));
      ctx.clip();
    },
    unclip() { ctx.restore(); },
    // 1 when the picture file is drawn; 0 while it loads or when it cannot (the greybox is drawn).
    image(file, x, y, w, h, alpha) {
      let img = images.get(file);
      if (!img) {
        img = new Image();
        img.onload = () => { redrawWanted = true; };
        img.onerror = () => console.warn('picture ' + strings[file] + ' did not load; drawing its greybox instead');
        img.src = 'assets/' + strings[file];
        images.set(file, img);
      }
      if (!img.complete || img.naturalWidth === 0) return 0;
      ctx.globalAlpha = alpha;
      ctx.drawImage(img, x, y, w, h);
      ctx.globalAlpha = 1;
      return 1;
    },
    fit(id, maxW, maxH) {
      const key = id + '|' + maxW + '|' + maxH;
      let size = fits.get(key);
      if (size !== undefined) return size;
      const l = layout(id, MEASURE_SIZE, 0);
      let s = MEASURE_SIZE * 0.8 * maxH / Math.max(1, l.height);
      if (l.width > 0) s = Math.min(s, MEASURE_SIZE * 0.9 * maxW / l.width);
      size = Math.max(4, Math.min(512, Math.floor(s)));
      limit(fits);
      fits.set(key, size);
      return size;
    },
    // align: Center, Left, Right
    text(id, size, x, y, w, h, align, wrapWidth, pad, rgb, a) {
      size = Math.max(4, Math.min(512, size));
      const l = layout(id, size, wrapWidth);
      let left = x + (w - l.width) / 2;
      if (align === 1) left = x + pad;
      if (align === 2) left = x + w - pad - l.width;
      left = Math.round(left);
      const top = Math.round(y + (h - l.height) / 2);
      setFont(size);
      ctx.fillStyle = colour(rgb, a);
      ctx.textBaseline = 'alphabetic';
      l.lines.forEach((line, i) => {
        let lx = left + (l.width - line.width) / 2;
        if (align === 1) lx = left;
        if (align === 2) lx = left + l.width - line.width;
        ctx.fillText(line.text, lx, top + i * l.lineHeight + l.ascent);
      });
    },
  };

  // Web Audio: music through the "BGMVol" gain, clips through "SEVol".
  const audio = {
    context: null,
    gains: { BGMVol: 1, SEVol: 1 },
    nodes: {},
    sampleData: [[], []],  // clips, tracks: Float32Array and rate, by index
    buffers: [[], []],
    wanted: new Set(),  // tracks that should be playing
    clipsStarted: 0,
    sources: new Map(),  // playing track -> its source
    // Called by the first tap: browsers let sound start only from a gesture.
    unlock() {
      const AC = window.AudioContext || window.webkitAudioContext;
      if (!AC) return;
      if (!this.context) {
        this.context = new AC();
        for (const name of ['BGMVol', 'SEVol']) {
          const g = this.context.createGain();
          g.gain.value = this.gains[name];
          g.connect(this.context.destination);
          this.nodes[name] = g;
        }
      }
      if (this.context.state !== 'running') this.context.resume().then(() => this.startWanted());
      else this.startWanted();
    },
    running() { return this.context && this.context.state === 'running'; },
    buffer(kind, index) {
      let b = this.buffers[kind][index];
      const s = this.sampleData[kind][index];
      if (!b && s && this.context && s.data.length > 0) {
        b = this.context.createBuffer(1, s.data.length, s.rate);
        b.copyToChannel(s.data, 0);
        this.buffers[kind][index] = b;
      }
      return b;
    },
    reset() {
      for (const index of [...this.sources.keys()]) this.stopTrack(index);
      this.wanted.clear();
      this.sampleData = [[], []];
      this.buffers = [[], []];
    },
    keepSamples(kind, index, data, rate) {
      this.sampleData[kind][index] = { data: new Float32Array(data), rate };  // copied: memory may move
    },
    play(index) {
      if (!this.running()) return;  // before the first tap
      const b = this.buffer(0, index);
      if (!b) return;
      const src = this.context.createBufferSource();
      src.buffer = b;
      src.connect(this.nodes.SEVol);
      src.start();
      this.clipsStarted++;
    },
    music(index, playing) {
      if (playing) {
        this.wanted.add(index);
        this.startTrack(index);
      } else {
        this.wanted.delete(index);
        this.stopTrack(index);
      }
    },
    startWanted() {
      for (const index of this.wanted) this.startTrack(index);
    },
    startTrack(index) {
      if (!this.running() || this.sources.has(index)) return;
      const b = this.buffer(1, index);
      if (!b) return;
      const src = this.context.createBufferSource();
      src.buffer = b;
      src.loop = true;
      src.connect(this.nodes.BGMVol);
      src.start();
      this.sources.set(index, src);
    },
    stopTrack(index) {
      const src = this.sources.get(index);
      if (!src) return;
      src.stop();
      src.disconnect();
      this.sources.delete(index);
    },
    gain(name, value) {
      this.gains[name] = value;
      if (this.nodes[name]) this.nodes[name].gain.value = value;
    },
  };
  const audioCalls = {
    reset: () => audio.reset(),
    samples: (kind, index, data, rate) => audio.keepSamples(kind, index, data, rate),
    play: (index) => audio.play(index),
    music: (index, playing) => audio.music(index, playing !== 0),
    gain: (name, value) => audio.gain(name, value),
  };

  // What is measured: the first drawn frame (ms since navigation began),
  // and the time the program spends per animation frame (logic and drawing calls).
  const stats = { firstFrameMs: null, ticks: 0, draws: 0, busyMs: 0, drawBusyMs: 0 };

  function fail(message) {
    const box = document.getElementById('problem');
    box.textContent = nrPage.cannotStart() + '\n' + message;
    document.getElementById('loading').classList.add('gone');
    box.style.display = 'block';
    console.error(message);
  }

  // The canvas in device pixels, so it is sharp on a high-density screen.
  function fitCanvas() {
    const dpr = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(canvas.clientWidth * dpr));
    const h = Math.max(1, Math.round(canvas.clientHeight * dpr));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
      redrawWanted = true;
    }
  }

  function tick(now) {
    fitCanvas();
    const t0 = performance.now();
    const drew = Module._nr_web_frame(now, canvas.width, canvas.height, redrawWanted ? 1 : 0);
    const spent = performance.now() - t0;
    redrawWanted = false;
    stats.ticks++;
    stats.busyMs += spent;
    if (drew) {
      stats.draws++;
      stats.drawBusyMs += spent;
      if (stats.firstFrameMs === null) {
        stats.firstFrameMs = performance.now();
        nrShell.started();
      }
    }
    requestAnimationFrame(tick);
  }

  // A pointer position in the canvas's device pixels.
  function pixel(e) {
    const r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) * canvas.width / r.width, (e.clientY - r.top) * canvas.height / r.height];
  }
  const POINTER_DOWN = 0, POINTER_UP = 1, POINTER_CANCEL = 2;
  function pointer(kind) {
    return (e) => {
      if (!Module.calledRun) return;
      e.preventDefault();
      if (kind === POINTER_DOWN) {
        if (e.button !== undefined && e.button > 0) return;  // the primary button or a finger only
        canvas.setPointerCapture(e.pointerId);
      }
      // Sound and the full screen start from a gesture the browser counts as
      // one: a mouse button going down, but a finger or a pen only as it lifts.
      if (kind === (e.pointerType === 'mouse' ? POINTER_DOWN : POINTER_UP)) {
        audio.unlock();
        askPortrait();
      }
      const [x, y] = pixel(e);
      Module._nr_web_pointer(kind, e.pointerId, x, y);
    };
  }
  // On a phone, a tap asks for the full screen held in portrait; a refusal is
  // fine, and the next tap asks again.
  let portrait = 'not asked';  // 'asking', 'given'
  function askPortrait() {
    if (portrait !== 'not asked' || !matchMedia('(pointer: coarse)').matches) return;
    const root = document.documentElement;
    if (!root.requestFullscreen || document.fullscreenElement) return;
    portrait = 'asking';
    root.requestFullscreen({ navigationUI: 'hide' })
      .then(() => {
        portrait = 'given';
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('portrait').catch(() => {});
      })
      .catch(() => { portrait = 'not asked'; });
  }
  canvas.addEventListener('pointerdown', pointer(POINTER_DOWN));
  canvas.addEventListener('pointerup', pointer(POINTER_UP));
  canvas.addEventListener('pointercancel', pointer(POINTER_CANCEL));
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // Hidden (another tab, the phone locked, the page closing): the save is
  // written through and the sound paused.
  function hidden() {
    if (!Module.calledRun) return;
    Module._nr_web_hidden();
    if (audio.context) audio.context.suspend();
  }
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) hidden();
    else if (audio.context) audio.unlock();
  });
  window.addEventListener('pagehide', hidden);

  // What the test build's hooks (web/test-hooks.js) read of the page.
  const inside = {
    canvas,
    stats,
    redraw() { redrawWanted = true; },
    audio: () => ({ state: audio.context ? audio.context.state : 'locked', clips: audio.clipsStarted,
                    tracks: audio.sources.size, BGMVol: audio.gains.BGMVol, SEVol: audio.gains.SEVol }),
  };

  window.Module = {
    arguments: [],
    page: { draw, audio: audioCalls, fail, inside, language: (name) => nrPage.language(name) },
    print: (line) => console.log(line),
    printErr: (line) => console.error(line),
    onRuntimeInitialized() {},
    postRun: [() => { if (!document.getElementById('problem').textContent) requestAnimationFrame(tick); }],
    onAbort: (what) => fail(String(what)),
  };

  // The font first, so the first frame's texts are measured in it.
  const program = document.createElement('script');
  program.src = 'ninerooms.js';
  program.onerror = () => fail('ninerooms.js did not load');
  const fontReady = document.fonts ? document.fonts.load('16px NineRooms').catch(() => []) : Promise.resolve();
  Promise.all([fontReady, nrShell.prepare(window.Module)])
    .then(() => document.body.appendChild(program))
    .catch((e) => fail(String(e && e.message || e)));
})();
