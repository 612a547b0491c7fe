'use strict';
// The page around the game as an app: the loading screen with the real
// progress of the game's files, the service worker that keeps the site for
// offline play (a new version found while playing is taken at the next
// start, never mid-game), the phone's back gesture as the game's back key,
// and the question before leaving the game from the title. Texts come from
// window.nrPage (index.html), in the player's language.
(function () {
  // Filled in by ./scripts/web: the build's hash and the files' sizes.
  const BUILD = '/*NR_BUILD*/';
  const SIZES = /*NR_SIZES*/{};

  // --- A phone held sideways (a touch screen wider than tall): the game is
  // shown turned, at the size it has upright, with a hint to turn the phone;
  // it faces the side the phone's top went to. A desktop window letterboxes.
  const sideways = matchMedia('(orientation: landscape) and (pointer: coarse)');
  function turn() {
    const type = (screen.orientation && screen.orientation.type) || '';
    const turned = sideways.matches;
    // The hint shows again (its animation restarts) at every turn to the side.
    if (turned && !document.body.classList.contains('turned')) {
      const hint = document.getElementById('turn');
      hint.style.animation = 'none';
      void hint.offsetWidth;
      hint.style.animation = '';
    }
    document.body.classList.toggle('turned', turned);
    document.body.classList.toggle('turned-other-way', turned && type === 'landscape-secondary');
  }
  sideways.addEventListener('change', turn);
  if (screen.orientation) screen.orientation.addEventListener('change', turn);
  turn();

  // --- Loading: the bytes of the game's files as they arrive. The first
  // frame waits for the program and the packs the title needs (its scene
  // and sounds, its texts in English and the player's language); the rest follows while
  // the title shows, and a tap on START waits for it (the loading screen
  // again, with its own progress).
  const loading = document.getElementById('loading');
  const fill = loading.querySelector('.fill');
  const got = {};
  let phase = [], shownShare = 0;
  function progress() {
    let total = 0, have = 0;
    for (const name of phase) {
      total += SIZES[name] || 0;
      have += Math.min(got[name] || 0, SIZES[name] || 0);
    }
    // The last tenth is the program starting and drawing its first frame.
    const share = total > 0 ? 0.9 * have / total : 0;
    if (share > shownShare) {
      shownShare = share;
      fill.style.width = (100 * share).toFixed(1) + '%';
      loading.setAttribute('aria-valuenow', Math.round(100 * share));
    }
  }
  function startPhase(names) {
    phase = names;
    shownShare = -1;
    progress();
  }
  const LANGUAGE_PACK = (language) => 'ninerooms-title-' + language + '.data';
  // The title's language is the browser's first locale's; the game starts
  // in the first of its locales it has (as the program picks them).
  const locales = navigator.languages || [navigator.language || ''];
  const FIRST_PACKS = [...new Set(['ninerooms-title.data', LANGUAGE_PACK('English'),
                                   LANGUAGE_PACK(pickLanguage(locales)), LANGUAGE_PACK(pickLanguage(locales.slice(0, 1)))])];
  const LATER_PACKS = Object.keys(SIZES).filter((n) => n.endsWith('.data') && !FIRST_PACKS.includes(n));
  async function fetched(name, init) {
    const response = await fetch(name, init);
    if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
    return response;
  }
  // The body of a response, counted as it arrives.
  function counted(name, response) {
    got[name] = 0;
    if (!response.body || !response.body.getReader) return response;
    const reader = response.body.getReader();
    const body = new ReadableStream({
      async pull(controller) {
        const { done, value } = await reader.read();
        if (done) {
          controller.close();
          return;
        }
        got[name] += value.length;
        progress();
        controller.enqueue(value);
      },
    });
    return new Response(body, { headers: { 'Content-Type': response.headers.get('Content-Type') || '' } });
  }
  async function download(name, init) {
    const whole = await counted(name, await fetched(name, init)).arrayBuffer();
    got[name] = whole.byteLength;
    progress();
    return whole;
  }
  // The program, compiled while it arrives.
  async function compile(name) {
    const response = counted(name, await fetched(name));
    if (WebAssembly.compileStreaming && response.headers.get('Content-Type') === 'application/wasm')
      return WebAssembly.compileStreaming(response);
    return WebAssembly.compile(await response.arrayBuffer());
  }

  // --- The service worker: the site kept for offline play.
  const sw = 'serviceWorker' in navigator && window.isSecureContext ? navigator.serviceWorker : null;
  let registration = null;
  // A version found while the game was played last time waits: it is taken
  // now, before the game starts (the page loads again under it).
  async function register() {
    try {
      registration = await sw.register('sw.js');
    } catch (e) {
      console.warn('the site cannot be kept for offline play: ' + e.message);
    }
  }
  // On a first visit nothing waits, and the worker's install fetches every
  // file again: it is registered once the game has drawn its first frame,
  // so it does not share the network with the game's own files.
  let registerLater = false;
  async function takeWaitingVersion() {
    if (!sw) return;
    if (!sw.controller) {
      registerLater = true;
      return;
    }
    await register();
    const waiting = registration && registration.waiting;
    if (!waiting || !sw.controller) return;
    await new Promise((resolve) => {
      sw.addEventListener('controllerchange', () => location.reload());
      waiting.postMessage('take-over');
      setTimeout(resolve, 3000);  // it did not take over: play this version
    });
  }

  // --- The back gesture: a history entry of the game's own, taken back by
  // the gesture and set again, with the back key pressed in the game.
  const leave = document.getElementById('leave');
  let armed = false;
  function arm() {
    if (!armed) history.pushState({ nineRooms: true }, '');
    armed = true;
  }
  function back() {
    if (leave.classList.contains('open')) return false;
    if (Module._nr_web_back()) return true;
    leave.classList.add('open');  // the title: leaving asks first
    return false;
  }
  window.addEventListener('popstate', () => {
    armed = false;
    if (!Module.calledRun) return;
    if (back()) arm();
  });
  window.addEventListener('keydown', (e) => {
    if (e.key !== 'Escape' || e.repeat || !Module.calledRun) return;
    e.preventDefault();
    back();
  });
  leave.querySelector('.stay').addEventListener('click', () => {
    leave.classList.remove('open');
    arm();
  });
  leave.querySelector('.go').addEventListener('click', () => {
    leave.classList.remove('open');
    // Back past the game's page; an app opened from the home screen has no
    // page before it and closes.
    if (armed) history.go(-2);
    else history.back();
    setTimeout(() => window.close(), 300);
  });

  // The packs past the title, fetched at once and written into the
  // program's files as each arrives; a failed fetch is tried again (the
  // network may come back), the game meanwhile waiting at START.
  let later = null, laterIn = false, waiting = false;
  function laterPacks() {
    if (later) return later;
    const one = async (name) => {
      for (;;) {
        let bytes;
        try {
          // Below the title's pictures, which a player sees meanwhile (unless START waits).
          bytes = await download(name, waiting ? undefined : { priority: 'low' });
        } catch (e) {
          console.warn(name + ' did not arrive (' + e.message + '); trying again');
          await new Promise((resolve) => setTimeout(resolve, 3000));
          continue;
        }
        try {
          // Before the program runs (a test page's ?scene=), the first packs' list takes it.
          if (Module.calledRun) Module.page.writePack(name, bytes);
          else Module.page.firstPacks.push([name, bytes]);
          return;
        } catch (e) {
          Module.page.fail(String(e.message));  // damaged: fetching it again would not mend it
          return new Promise(() => {});
        }
      }
    };
    later = Promise.all(LATER_PACKS.map(one)).then(() => {
      laterIn = true;
      if (waiting) loading.classList.add('gone');
    });
    return later;
  }
  // Whether every file of the game is in; the program asks before it leaves
  // the title, and while they are not, the loading screen shows their progress.
  function filesIn() {
    if (laterIn) return true;
    if (!waiting) {
      waiting = true;
      startPhase(LATER_PACKS);
      loading.classList.remove('gone');
    }
    return false;
  }

  window.nrShell = {
    build: BUILD,
    // The program's files fetched at once (the page's preload hints began
    // them) with their progress shown, and a version of the site found
    // waiting taken meanwhile (it reloads the page). The program's script
    // runs beside them: its instance is made as soon as the wasm is
    // compiled (as it arrives), and its main() waits for what this resolves
    // to (platform/web/pre.js).
    prepare(Module) {
      startPhase(['ninerooms.wasm', ...FIRST_PACKS]);
      const program = compile('ninerooms.wasm');
      const packs = Promise.all(FIRST_PACKS.map((name) => download(name)));
      Module.instantiateWasm = (imports, receive) => {
        program.then((compiled) => WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled)))
          .catch((e) => Module.page.fail('ninerooms.wasm: ' + e.message));
        return {};
      };
      Module.page.filesIn = filesIn;
      return (async () => {
        await takeWaitingVersion();
        const [, bytes] = await Promise.all([program, packs]);
        Module.page.firstPacks = FIRST_PACKS.map((name, i) => [name, bytes[i]]);
        // The test page's ?scene= may start past the title: everything first.
        if (Module.arguments.length) await laterPacks();
      })();
    },
    // The first frame is drawn: the loading screen goes, the back gesture is
    // armed, the rest of the game's files are fetched.
    started() {
      fill.style.width = '100%';
      loading.setAttribute('aria-valuenow', 100);
      loading.classList.add('gone');
      arm();
      laterPacks().then(() => {
        if (registerLater) {
          registerLater = false;
          register();
        }
      });
    },
    leaveAsked: () => leave.classList.contains('open'),
    waitingVersion: () => !!(registration && registration.waiting),
    loaded: () => ({ ...got }),
    sizes: SIZES,
  };
})();
