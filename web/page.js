'use strict';
// The page around the game's program (ninerooms.js): the canvas sized to the
// screen in device pixels, the drawing calls the program makes each frame
// something changed, text measured for the program's layout, pointer events
// turned into the program's presses, Web Audio unlocked and the full
// screen asked for by a tap, and the save written through when the page is
// hidden. Around it, web/shell.js shows the loading and fetches the files.
(function () {
  const canvas = document.getElementById('game');
  const ctx = canvas.getContext('2d', { alpha: false });
  const FONT = 'NineRooms, sans-serif';
  const BARS = '#0c0c0e';  // around the canvas, as on the desktop

  const strings = [];      // the program's strings by id (lines of text, picture files)
  const metrics = new Map();  // font size -> [ascent, descent]
  // file id -> Image (drawn once loaded), the least recently drawn first.
  // Decoded pictures are held within a bound, as on the desktop: past it
  // the least recently drawn go and load again (from the cache) when drawn.
  const images = new Map();
  const PICTURE_BYTES = 48 * 1024 * 1024;
  let imageBytes = 0;
  let redrawWanted = true;    // a picture arrived: draw even if the game did not change

  // The least recently drawn pictures go until the rest fit the bound; the
  // one just loaded stays, and so does a failed one (it holds nothing).
  function dropOldestImages(keep) {
    for (const [file, img] of images) {
      if (imageBytes <= PICTURE_BYTES) return;
      if (file === keep || !img.nrBytes) continue;
      imageBytes -= img.nrBytes;
      images.delete(file);
    }
  }
  function colour(rgb, a) {
    return 'rgba(' + ((rgb >> 16) & 255) + ',' + ((rgb >> 8) & 255) + ',' + (rgb & 255) + ',' + a + ')';
  }
  function setFont(size) {
    const font = size + 'px ' + FONT;
    if (ctx.font !== font) ctx.font = font;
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

  // The program lays out every text itself (lines broken, labels fitted)
  // from what the page measures; the page draws what it is given, in order.
  const draw = {
    begin(outW, outH, x, y, w, h, fillCanvas) {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.textBaseline = 'alphabetic';
      ctx.fillStyle = BARS;
      ctx.fillRect(0, 0, outW, outH);
      if (fillCanvas) {
        ctx.fillStyle = '#000';
        ctx.fillRect(x, y, w, h);
      }
      ctx.save();
      ctx.beginPath();
      ctx.rect(Math.floor(x), Math.floor(y), Math.ceil(x + w) - Math.floor(x), Math.ceil(y + h) - Math.floor(y));
      ctx.clip();
    },
    end() { ctx.restore(); },
    string(id, s) { strings[id] = s; },
    forgetStrings() {
      strings.length = 0;
      images.clear();
      imageBytes = 0;
    },
    measure(text, size) {
      setFont(size);
      return ctx.measureText(text).width;
    },
    metrics(size) {
      let m = metrics.get(size);
      if (!m) {
        setFont(size);
        const t = ctx.measureText('Hg');
        m = [t.fontBoundingBoxAscent, t.fontBoundingBoxDescent];
        metrics.set(size, m);
      }
      return m;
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
    // What follows is drawn within these whole pixels (inside the canvas).
    clip(x, y, w, h) {
      ctx.restore();
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, y, w, h);
      ctx.clip();
    },
    // 1 once the picture file can be drawn; until then (or when it cannot
    // load) the program draws its greybox. The first ask starts the load.
    imageReady(file) {
      let img = images.get(file);
      if (img) {
        images.delete(file);  // drawn now: the most recent
      } else {
        img = new Image();
        img.onload = () => {
          if (images.get(file) !== img) return;  // dropped meanwhile
          img.nrBytes = img.naturalWidth * img.naturalHeight * 4;
          imageBytes += img.nrBytes;
          dropOldestImages(file);
          redrawWanted = true;
        };
        img.onerror = () => console.warn('picture ' + strings[file] + ' did not load; drawing its greybox instead');
        img.src = 'assets/' + strings[file];
      }
      images.set(file, img);
      return img.complete && img.naturalWidth > 0 ? 1 : 0;
    },
    image(file, x, y, w, h, alpha) {
      const img = images.get(file);
      if (!img) return;
      ctx.globalAlpha = alpha;
      ctx.drawImage(img, x, y, w, h);
      ctx.globalAlpha = 1;
    },
    // One line of text, its baseline's left end at (x, baseline).
    text(id, size, x, baseline, rgb, a) {
      setFont(size);
      ctx.fillStyle = colour(rgb, a);
      ctx.fillText(strings[id], x, baseline);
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
    box.textContent = nrPage.cannotStart() + '\n' + message;
    document.getElementById('loading').classList.add('gone');
    box.style.display = 'block';
    console.error(message);
  }

  // The canvas in device pixels, so it is sharp on a high-density screen,
  // up to two per CSS pixel: at three the browser composites 2.25 times the
  // pixels a frame for no edge a player sees on this game's flat shapes and
  // large texts (the browser test's --measure sets nrMaxDensity to compare).
  function fitCanvas() {
    const dpr = Math.min(window.devicePixelRatio || 1, window.nrMaxDensity || 2);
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

  // A pointer position in the canvas's device pixels, through the page's
  // turn of the canvas (a phone held sideways shows it turned; shell.js).
  function pixel(e) {
    const r = canvas.getBoundingClientRect();
    let x = e.clientX - (r.left + r.width / 2), y = e.clientY - (r.top + r.height / 2);
    const t = getComputedStyle(canvas).transform;
    if (t && t !== 'none') {
      const m = new DOMMatrix(t);
      const p = new DOMMatrix([m.a, m.b, m.c, m.d, 0, 0]).inverse().transformPoint({ x, y });
      x = p.x;
      y = p.y;
    }
    const w = canvas.clientWidth, h = canvas.clientHeight;
    return [(x + w / 2) * canvas.width / w, (y + h / 2) * canvas.height / h];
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
      // Sound made before (and suspended since) resumes at any touch.
      if (kind !== POINTER_CANCEL && audio.context) audio.unlock();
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
  // A finger sliding off what it pressed cancels that tap (the game decides).
  const POINTER_MOVE = 3;
  canvas.addEventListener('pointermove', (e) => {
    if (!Module.calledRun || !e.buttons) return;
    const [x, y] = pixel(e);
    Module._nr_web_pointer(POINTER_MOVE, e.pointerId, x, y);
  });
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

  // What the test build's hooks (web/test-hooks.js) read of the page.
  const inside = {
    canvas,
    stats,
    pictures: () => ({ count: images.size, bytes: imageBytes }),
    redraw() { redrawWanted = true; },
    audio: () => ({ state: audio.context ? audio.context.state : 'locked', clips: audio.clipsStarted,
                    musicBlocks: audio.blocksQueued, musicAhead: audio.ahead(), ...audio.musicLevels(),
                    BGMVol: audio.gains.BGMVol, SEVol: audio.gains.SEVol }),
  };

  // The save store (platform/web/save_store.js) opens at once: claiming the
  // save for this tab and reading it from IndexedDB go on beside the
  // downloads, and the program waits for it before main() (platform/web/pre.js).
  const saveStore = makeSaveStore({
    indexedDB: (() => { try { return window.indexedDB; } catch (e) { return undefined; } })(),
    locks: navigator.locks,
    sessionStorage: (() => { try { return window.sessionStorage; } catch (e) { return undefined; } })(),
    reload: () => location.reload(),
    setTimeout: (f, ms) => setTimeout(f, ms),
    log: (line) => console.warn(line),
  });
  const saveOpened = new Promise((resolve) => saveStore.open(resolve));

  window.Module = {
    arguments: [],
    page: { draw, audio: audioCalls, fail, inside, language: (name) => nrPage.language(name), saveStore, saveOpened },
    print: (line) => console.log(line),
    printErr: (line) => console.error(line),
    onRuntimeInitialized() {},
    postRun: [() => { if (!document.getElementById('problem').textContent) requestAnimationFrame(tick); }],
    onAbort: (what) => fail(String(what)),
  };

  // The font first, so the first frame's texts are measured in it. The
  // Chinese, Japanese and Korean characters are a file of their own, fetched
  // before the program for a player whose browser asks for one of those
  // languages, or whose site is kept offline (a saved choice may name one,
  // and the file is at hand); otherwise once the game picks one (settings),
  // the game drawn again when it arrives.
  const program = document.createElement('script');
  program.src = 'ninerooms.js';
  program.onerror = () => fail('ninerooms.js did not load');
  const CJK = ['Chinese', 'ChineseTraditional', 'Japanese', 'Korean'];
  const cjkFace = window.FontFace && document.fonts
    ? new FontFace('NineRooms', 'url(font-cjk.woff2)', { unicodeRange: '/*NR_CJK_RANGE*/', display: 'block' }) : null;
  let cjkLoad = null;
  function loadCjk() {
    if (!cjkFace || cjkLoad) return cjkLoad || Promise.resolve();
    cjkLoad = cjkFace.load().then(() => {
      // Texts laid out with a fallback face meanwhile are broken again.
      // Only once the program runs: its wrapper exists before the wasm is
      // instantiated, and nothing is laid out before then.
      if (Module.calledRun) Module._nr_web_fonts_changed();
      redrawWanted = true;
    }, () => console.warn('font-cjk.woff2 did not load'));
    return cjkLoad;
  }
  if (cjkFace) document.fonts.add(cjkFace);
  Module.page.language = (name) => {
    if (CJK.includes(name)) loadCjk();
    nrPage.language(name);
  };
  const picked = pickLanguage(navigator.languages || [navigator.language || '']);
  const wantCjk = CJK.includes(picked) || !!(navigator.serviceWorker && navigator.serviceWorker.controller);
  const fontReady = document.fonts
    ? Promise.all([document.fonts.load('16px NineRooms').catch(() => []), wantCjk ? loadCjk() : null]) : Promise.resolve();
  // What main() waits for (platform/web/pre.js): the font and the first files.
  Module.page.ready = Promise.all([fontReady, nrShell.prepare(window.Module)]);
  Module.page.ready.catch((e) => fail(String(e && e.message || e)));
  // The program's script runs meanwhile, once the page's own scripts have
  // (the test build's hooks set its arguments).
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', () => document.body.appendChild(program));
  else document.body.appendChild(program);
})();
