// The page around the game: loads the save from IndexedDB and the operator's configuration before the
// game starts, sizes the canvas, and gives scripts the automation driver as snowsweep.command().
'use strict';
(function() {
  var statusLine = document.getElementById('status');
  var query = new URLSearchParams(location.search);
  var kSaveDir = '/save';
  var kConfigPath = '/remote/config.json';
  var kLastConfigKey = 'snowsweep.lastConfig';
  // Dense phone screens draw at most this many pixels; the page scales the picture up.
  var kMaxPixels = 1600 * 900;

  function setStatus(text) {
    statusLine.textContent = text;
    statusLine.style.display = text ? 'block' : 'none';
  }

  // The save: the data folder lives in IndexedDB; the game starts once it is read back.
  function mountSave() {
    FS.mkdir(kSaveDir);
    FS.mount(IDBFS, {}, kSaveDir);
    addRunDependency('save');
    FS.syncfs(true, function(error) {
      if (error) console.error('snowsweep: the save could not be read from IndexedDB: ' + error);
      removeRunDependency('save');
    });
  }

  // The operator's tuning, served beside the page; the HTTP Date header of that answer is the server time.
  // Offline, the last configuration that came plays on, without a server time.
  function fetchConfig() {
    FS.mkdir('/remote');
    addRunDependency('config');
    var finish = function(config) {
      FS.writeFile(kConfigPath, JSON.stringify(config));
      removeRunDependency('config');
    };
    fetch('config.json', {cache: 'no-store'}).then(function(response) {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      var date = Date.parse(response.headers.get('Date') || '');
      return response.json().then(function(config) {
        if (config === null || typeof config !== 'object' || Array.isArray(config)) throw new Error('not an object');
        delete config.timestamp;
        try { localStorage.setItem(kLastConfigKey, JSON.stringify(config)); } catch (e) {}
        if (!isNaN(date)) config.timestamp = Math.floor(date / 1000);
        finish(config);
      });
    }).catch(function(error) {
      console.warn('snowsweep: no remote configuration (' + error.message + '); playing on with the last one');
      var last = null;
      try { last = JSON.parse(localStorage.getItem(kLastConfigKey) || 'null'); } catch (e) {}
      if (last && typeof last === 'object') {
        finish(last);
        return;
      }
      // Never served one: the game plays with its content's own tuning, as without --remote-config.
      args.splice(args.indexOf('--remote-config'), 2);
      removeRunDependency('config');
    });
  }

  // The automation driver: one JSON command in, a promise of its answer out (answers come in order).
  var pendingAnswers = [];
  function command(line) {
    if (typeof line !== 'string') line = JSON.stringify(line);
    return new Promise(function(resolve) {
      pendingAnswers.push(resolve);
      Module.ccall('snowsweep_command', null, ['string'], [line]);
    });
  }

  var args = ['--data-dir', kSaveDir, '--remote-config', kConfigPath];
  if (query.has('drive')) args.push('--drive');

  window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: args,
    preRun: [mountSave, fetchConfig],
    print: function(text) { console.log(text); },
    printErr: function(text) { console.warn(text); },
    setStatus: function(text) { setStatus(text ? 'Loading…' : ''); },
    onRuntimeInitialized: function() { setStatus(''); window.snowsweep.ready = true; },
    onAbort: function(what) { setStatus('The game stopped: ' + what); },
    onDriverAnswer: function(line) {
      var resolve = pendingAnswers.shift();
      if (resolve) resolve(JSON.parse(line));
    },
    renderPixelRatio: function(device) {
      var canvas = document.getElementById('canvas');
      var cssPixels = Math.max(1, canvas.clientWidth * canvas.clientHeight);
      return Math.min(device, Math.sqrt(kMaxPixels / cssPixels));
    },
  };

  window.snowsweep = {ready: false, command: command};

  // A long press or a two-finger gesture never scrolls or zooms the page.
  ['touchmove', 'gesturestart', 'contextmenu'].forEach(function(type) {
    document.addEventListener(type, function(event) { event.preventDefault(); }, {passive: false});
  });

  if ('serviceWorker' in navigator && !query.has('nosw')) {
    navigator.serviceWorker.register('sw.js').catch(function(error) {
      console.warn('snowsweep: no offline copy: ' + error.message);
    });
  }
})();
