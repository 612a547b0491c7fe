'use strict';
// The page around the game's program (ninerooms.js): the canvas sized to the
// screen in device pixels, the drawing calls the program makes each frame
// something changed, text measured once per text and size, pointer events
// turned into the program's presses, Web Audio unlocked by the first tap,
// and the save written through when the page is hidden.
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

  // Web Audio: music through the "BGMVol" gain, clips through "SEVol". The
  // program renders the music and hands it over in blocks, each started
  // where the one before ends (`stream`); it asks each frame how far ahead
  // the music is queued (`ahead`, -1 while sound is locked).
  const audio = {
    context: null,
    gains: { BGMVol: 1, SEVol: 1 },
    nodes: {},
    clipData: [],  // Float32Array and rate, by clip
    buffers: [],
    clipsStarted: 0,
    blocksQueued: 0,
    streamAt: 0,       // context time where the next music block starts
    streaming: new Set(),  // music blocks queued or playing
    analyser: null,    // what the music bus sends out, for the test's probe
    // Called by the first tap: browsers let sound start only from a gesture
    // (a touch is one from its end on, a mouse press from its start).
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
        this.analyser = this.context.createAnalyser();
        this.analyser.fftSize = 4096;
        this.nodes.BGMVol.connect(this.analyser);
      }
      if (this.context.state !== 'running') this.context.resume().catch(() => {});
    },
    running() { return this.context && this.context.state === 'running'; },
    buffer(index) {
      let b = this.buffers[index];
      const s = this.clipData[index];
      if (!b && s && this.context && s.data.length > 0) {
        b = this.context.createBuffer(1, s.data.length, s.rate);
        b.copyToChannel(s.data, 0);
        this.buffers[index] = b;
      }
      return b;
    },
    reset() {
      for (const src of this.streaming) src.stop();
      this.streaming.clear();
      this.streamAt = 0;
      this.clipData = [];
      this.buffers = [];
    },
    keepSamples(index, data, rate) {
      this.clipData[index] = { data: new Float32Array(data), rate };  // copied: memory may move
    },
    play(index) {
      if (!this.running()) return;  // before the first tap
      const b = this.buffer(index);
      if (!b) return;
      const src = this.context.createBufferSource();
      src.buffer = b;
      src.connect(this.nodes.SEVol);
      src.start();
      this.clipsStarted++;
    },
    ahead() {
      if (!this.running()) return -1;
      return Math.max(0, this.streamAt - this.context.currentTime);
    },
    stream(data, rate) {
      if (!this.running()) return;
      const b = this.context.createBuffer(1, data.length, rate);
      b.copyToChannel(data, 0);
      const src = this.context.createBufferSource();
      src.buffer = b;
      src.connect(this.nodes.BGMVol);
      // After a gap (the music had stopped, a slow frame) it starts a moment ahead.
      const at = Math.max(this.streamAt, this.context.currentTime + 0.03);
      src.start(at);
      this.streamAt = at + b.duration;
      this.streaming.add(src);
      src.onended = () => this.streaming.delete(src);
      this.blocksQueued++;
    },
    // The music bus's output now: its level and the level of what lies above
    // 400 Hz (what a phone's speaker can play), in dB below full scale.
    musicLevels() {
      if (!this.analyser) return { rms: -200, above400: -200 };
      const a = this.analyser, wave = new Float32Array(a.fftSize), spectrum = new Float32Array(a.frequencyBinCount);
      a.getFloatTimeDomainData(wave);
      a.getFloatFrequencyData(spectrum);
      let sum = 0;
      for (const v of wave) sum += v * v;
      const hz = this.context.sampleRate / a.fftSize;
      let high = 0, all = 0;
      spectrum.forEach((db, i) => { const p = Math.pow(10, db / 10); all += p; if (i * hz >= 400) high += p; });
      const rms = 10 * Math.log10(Math.max(sum / wave.length, 1e-20));
      return { rms, above400: rms + 10 * Math.log10(Math.max(high, 1e-30) / Math.max(all, 1e-30)) };
    },
    gain(name, value) {
      this.gains[name] = value;
      if (this.nodes[name]) this.nodes[name].gain.value = value;
    },
  };
  const audioCalls = {
    reset: () => audio.reset(),
    samples: (index, data, rate) => audio.keepSamples(index, data, rate),
    play: (index) => audio.play(index),
    ahead: () => audio.ahead(),
    stream: (data, rate) => audio.stream(data, rate),
    gain: (name, value) => audio.gain(name, value),
  };

  // What is measured: the first drawn frame (ms since navigation began),
  // and the time the program spends per animation frame (logic and drawing calls).
  const stats = { firstFrameMs: null, ticks: 0, draws: 0, busyMs: 0, drawBusyMs: 0 };

  function fail(message) {
    const box = document.getElementById('problem');
    box.textContent = 'Nine Rooms cannot start:\n' + message;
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
      if (stats.firstFrameMs === null) stats.firstFrameMs = performance.now();
    }
    requestAnimationFrame(tick);
  }

  // A pointer position in the canvas's device pixels.
  function pixel(e) {
    const r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) * canvas.width / r.width, (e.clientY - r.top) * canvas.height / r.height];
  }
  const POINTER_DOWN = 0, POINTER_UP = 1, POINTER_CANCEL = 2;
  let portraitAsked = false;
  function pointer(kind) {
    return (e) => {
      if (!Module.calledRun) return;
      e.preventDefault();
      if (kind === POINTER_DOWN) {
        if (e.button !== undefined && e.button > 0) return;  // the primary button or a finger only
        canvas.setPointerCapture(e.pointerId);
        askPortrait();
      }
      if (kind !== POINTER_CANCEL) audio.unlock();
      const [x, y] = pixel(e);
      Module._nr_web_pointer(kind, e.pointerId, x, y);
    };
  }
  // On a phone, the first tap asks for the full screen held in portrait (refusals are fine).
  function askPortrait() {
    if (portraitAsked || !matchMedia('(pointer: coarse)').matches) return;
    portraitAsked = true;
    const root = document.documentElement;
    if (!root.requestFullscreen || document.fullscreenElement) return;
    root.requestFullscreen({ navigationUI: 'hide' })
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('portrait'))
      .catch(() => {});
  }
  canvas.addEventListener('pointerdown', pointer(POINTER_DOWN));
  canvas.addEventListener('pointerup', pointer(POINTER_UP));
  canvas.addEventListener('pointercancel', pointer(POINTER_CANCEL));
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  window.addEventListener('keydown', () => { if (Module.calledRun) audio.unlock(); });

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

  // The test's questions to the running game (tests/web/browser_test.mjs).
  function cString(s) { return Module.ccall('nr_probe_text', 'string', ['string'], [s]); }
  const probe = {
    pressable(handler) {
      const p = Module.ccall('nr_probe_pressable', 'number', ['string'], [handler]);
      if (!p) return null;
      const f = Module.HEAPF32.subarray(p >> 2, (p >> 2) + 4), dpr = canvas.width / canvas.clientWidth;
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
    freeze(seconds) { Module._nr_probe_freeze(seconds); redrawWanted = true; },
    saved: () => Module.page.persisted(),
    audio: () => ({ state: audio.context ? audio.context.state : 'locked', clips: audio.clipsStarted,
                    musicBlocks: audio.blocksQueued, musicAhead: audio.ahead(), ...audio.musicLevels(),
                    BGMVol: audio.gains.BGMVol, SEVol: audio.gains.SEVol }),
    stats,
  };

  // ?scene=NAME starts in another scene, as --scene does on the desktop (for
  // tests); the program accepts only a scene name made of letters and digits.
  const startScene = new URLSearchParams(window.location.search).get('scene');

  window.Module = {
    arguments: startScene ? ['--scene', startScene] : [],
    page: { draw, audio: audioCalls, fail, probe },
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
  fontReady.then(() => document.body.appendChild(program));
})();
