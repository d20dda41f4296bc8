// The page around the game: one tab at a time, the canvas letterboxed to the game's portrait
// picture, the back button and sound as a phone's, a full-screen control on touch screens, the
// note when progress cannot be kept, and the service worker that lets the page start offline.
// The game's own flags may ride on the address: ?seed=7&autoplay=greedy&device-language=tr.
'use strict';

(function () {
  var turkish = /^tr\b/i.test(navigator.language || '');
  var texts = {
    alreadyOpen: turkish ? 'Oyun başka bir sekmede zaten açık.' : 'The game is already open in another tab.',
    memoryOnly: turkish
      ? 'Bu pencerede ilerleme kaydedilemiyor (gizli pencere ya da depolama kapalı); oyun sürüyor ama sayfa kapanınca unutulur.'
      : 'Progress cannot be saved in this window (private browsing or storage turned off); the game plays on but forgets it when the page closes.',
    failed: turkish ? 'Oyun bu tarayıcıda başlayamadı.' : 'The game could not start in this browser.',
  };
  var canvas = document.getElementById('canvas');
  var game = 0;  // the game's address in the module, once it runs
  var size = [540, 960];

  // The page's record of itself, read by its tests and by anyone curious in the console.
  var stats = window.pistiPage = { startedAt: performance.now(), firstFrameAt: null, screens: {}, frames: [] };
  // The scene as the game's `dump` writes it.
  stats.scene = function () { return game ? JSON.parse(Module.UTF8ToString(Module._pisti_page_dump(game))) : null; };

  function show(id, text) {
    var box = document.getElementById(id);
    (box.querySelector('span') || box).textContent = text;
    box.hidden = false;
  }

  // The game's picture is 9:16: as large as the window allows, centred.
  function fit() {
    var w = window.innerWidth, h = window.innerHeight;
    var width = Math.min(w, Math.floor(h * 9 / 16)), height = Math.min(h, Math.floor(width * 16 / 9));
    width = Math.max(1, width);
    height = Math.max(1, height);
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    canvas.style.left = Math.floor((w - width) / 2) + 'px';
    canvas.style.top = Math.floor((h - height) / 2) + 'px';
    size = [width, height];
    if (game) Module._pisti_page_resize(game, width, height);
  }

  function gameArguments() {
    var args = [];
    var known = ['seed', 'deal', 'autoplay', 'device-language'];
    new URLSearchParams(location.search).forEach(function (value, key) {
      if (known.indexOf(key) >= 0) args.push('--' + key, value);
    });
    if (args.indexOf('--device-language') < 0) args.push('--device-language', navigator.language || '');
    return args;
  }

  // Browsers start sound only after a touch, a click or a key.
  function wakeSound() {
    var sdl = window.Module && Module.SDL2;
    var context = sdl && sdl.audioContext;
    if (context && context.state === 'suspended') context.resume();
  }
  ['touchend', 'mousedown', 'keydown'].forEach(function (type) {
    document.addEventListener(type, wakeSound, { capture: true, passive: true });
  });

  // Back closes the topmost popup, as on a phone: the page keeps one step of history to catch it.
  function catchBack() {
    history.pushState({ pisti: true }, '');
  }
  window.addEventListener('popstate', function () {
    if (game) Module._pisti_page_back(game);
    catchBack();
  });

  function setUpFullScreen() {
    var button = document.getElementById('fullscreen');
    var root = document.documentElement;
    var request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request || !window.matchMedia('(pointer: coarse)').matches) return;
    function update() {
      button.hidden = !!(document.fullscreenElement || document.webkitFullscreenElement);
    }
    button.addEventListener('click', function () {
      var asked = request.call(root, { navigationUI: 'hide' });
      if (asked && asked.then) asked.then(function () {
        if (screen.orientation && screen.orientation.lock) screen.orientation.lock('portrait').catch(function () {});
      }).catch(function () {});
    });
    document.addEventListener('fullscreenchange', update);
    document.addEventListener('webkitfullscreenchange', update);
    update();
  }

  function start() {
    var speed = parseFloat(new URLSearchParams(location.search).get('speed') || '1');
    window.Module = {
      canvas: canvas,
      arguments: gameArguments(),
      pistiSpeed: speed > 0 && speed <= 16 ? speed : 1,
      pistiCanvasSize: function () { return size; },
      pistiStarted: function (address) {
        game = address;
        stats.runningAt = performance.now();
        if (!Module.pistiStorageKept) {
          show('storage-note', texts.memoryOnly);
          document.querySelector('#storage-note button').onclick = function () {
            document.getElementById('storage-note').hidden = true;
          };
        }
      },
      pistiFrameDrawn: function (ms, screenName, newScreen) {
        var now = performance.now();
        if (stats.firstFrameAt === null) stats.firstFrameAt = now;
        if (newScreen && !(screenName in stats.screens)) stats.screens[screenName] = now;
        stats.frames.push([now, ms]);
        if (stats.frames.length > 20000) stats.frames.splice(0, 10000);
      },
      pistiFailed: function (why) {
        stats.failed = why;
        show('message', texts.failed);
      },
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); },
    };
    window.addEventListener('resize', fit);
    fit();
    catchBack();
    setUpFullScreen();
    var script = document.createElement('script');
    script.src = 'pisti.js';
    script.onerror = function () { Module.pistiFailed('pisti.js did not load'); };
    document.body.appendChild(script);
  }

  // One tab plays at a time: a second one says so, as a second window would.
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request('pisti-game', { ifAvailable: true }, function (lock) {
      if (!lock) {
        stats.alreadyOpen = true;
        show('message', texts.alreadyOpen);
        return undefined;
      }
      start();
      return new Promise(function () {});  // held until the tab goes
    });
  } else {
    start();
  }

  if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (e) { console.warn('pisti: no offline copy: ' + e); });
    });
  }
})();
