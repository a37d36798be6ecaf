// The web build as a player meets it: the page loads, the menu shows, a tap starts the level, the car
// clears snow with its sounds playing, and the save outlives a reload. Screenshots go to $SNOWSWEEP_WEB_SHOTS.
import assert from 'node:assert/strict';
import {mkdirSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {command, openBrowser, touch, waitForGame, waitForState} from './browser.mjs';

const site = process.env.SNOWSWEEP_WEB_SITE;
const shots = process.env.SNOWSWEEP_WEB_SHOTS || join(site, '..', 'shots');
const kMaxFirstLoadBytes = 8 * 1024 * 1024;

let browser;
let page;
let firstLoadBytes = 0;

async function shoot(name) {
  mkdirSync(shots, {recursive: true});
  await page.screenshot({path: join(shots, name + '.png')});
}

before(async () => {
  browser = await openBrowser(site);
  page = browser.page;
  // Every AudioContext the game makes, so the test can see the sound really runs.
  await page.addInitScript(() => {
    const Native = window.AudioContext;
    window.audioContexts = [];
    window.AudioContext = function(...args) {
      const context = new Native(...args);
      window.audioContexts.push(context);
      return context;
    };
    window.AudioContext.prototype = Native.prototype;
  });
  const cdp = await browser.context.newCDPSession(page);
  await cdp.send('Network.enable');
  cdp.on('Network.loadingFinished', (event) => { firstLoadBytes += event.encodedDataLength; });
  await page.goto(browser.url + '?drive&nosw');
  await waitForGame(page);
});

after(async () => {
  if (browser) await browser.close();
});

test('the first load is compressed and the menu shows', async () => {
  const state = await waitForState(page, (s) => s.ui?.screen === 'mainMenu', 'the main menu');
  await shoot('menu');
  assert.equal(state.scene, 'SampleScene');
  console.log(`first load transferred ${(firstLoadBytes / 1048576).toFixed(2)} MB`);
  assert.ok(firstLoadBytes > 0 && firstLoadBytes <= kMaxFirstLoadBytes, `first load ${firstLoadBytes} bytes`);
  assert.ok(!browser.log.some((line) => /\berror\b/i.test(line)), browser.log.filter((l) => /error/i.test(l)).join('\n'));
});

test('the frame counter advances with the browser\'s frames', async () => {
  const first = await command(page, {cmd: 'state'});
  await page.waitForTimeout(1500);
  const second = await command(page, {cmd: 'state'});
  assert.ok(second.frame > first.frame + 2, `frames ${first.frame} -> ${second.frame}`);
  assert.ok(second.unscaledTime > first.unscaledTime);
});

test('a tap starts the level, the car clears snow and its sounds play', async () => {
  const viewport = page.viewportSize();
  await touch(browser, viewport.width / 2, viewport.height * 0.7);
  const playing = await waitForState(page, (s) => s.ui?.screen === 'gameplayMenu', 'the level to start');
  assert.equal(playing.level.index, 0);
  assert.equal(playing.snow.destroyed, 0);
  // The bot drives through the same touches a finger makes.
  await command(page, {cmd: 'autoplay', on: true});
  const cleared = await waitForState(page, (s) => s.snow.destroyed > 50, 'the car to clear snow', 60000);
  await shoot('driving');
  assert.ok(cleared.snow.remaining < cleared.snow.total);
  assert.equal(cleared.sounds.backend, 'openal');
  // At top speed the engine loop hands over to the redline loop: either one is the engine heard.
  const engine = cleared.sounds.playing.find(
    (voice) => ['engine_loop', 'redline_loop'].includes(voice.clip) && voice.gain > 0 && !voice.paused);
  assert.ok(engine, `the engine is not heard: ${JSON.stringify(cleared.sounds.playing)}`);
  // The tap unlocked the browser's audio: its clock runs.
  const audio = await page.evaluate(async () => {
    const context = window.audioContexts[0];
    const before = context.currentTime;
    await new Promise((resolve) => setTimeout(resolve, 300));
    return {state: context.state, advanced: context.currentTime - before};
  });
  assert.equal(audio.state, 'running');
  assert.ok(audio.advanced > 0.1, `audio clock advanced ${audio.advanced} s`);
  await command(page, {cmd: 'autoplay', on: false});
});

test('a hidden tab stops the game and its sound until it shows again', async () => {
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', {configurable: true, get: () => h});
    Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => (h ? 'hidden' : 'visible')});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const before = await command(page, {cmd: 'state'});
  await setHidden(true);
  // The driver answers between frames: while none run, a command waits.
  const answered = await page.evaluate(() => Promise.race([
    window.snowsweep.command({cmd: 'state'}).then(() => true),
    new Promise((resolve) => setTimeout(() => resolve(false), 1500))]));
  assert.equal(answered, false, 'frames ran in a hidden tab');
  assert.equal(await page.evaluate(() => window.audioContexts[0].state), 'suspended');
  await setHidden(false);
  const after = await command(page, {cmd: 'state'});
  assert.ok(after.frame > before.frame);
  await page.waitForFunction(() => window.audioContexts[0].state === 'running');
});

test('the level and the coins are still there after a reload', async () => {
  await command(page, {cmd: 'key', key: 'V', state: 'down'});
  await command(page, {cmd: 'key', key: 'V', state: 'up'});
  const rich = await waitForState(page, (s) => s.coins > 0, 'coins to arrive', 30000);
  // Every committed write goes on to IndexedDB; wait until the last one has landed.
  await page.waitForFunction(() => Module.browserStorage && !Module.browserStorage.inFlight &&
    Module.browserStorage.writes > 0);
  const stored = await command(page, {cmd: 'state'});
  await page.reload();
  await waitForGame(page);
  const back = await waitForState(page, (s) => s.ui?.screen === 'mainMenu', 'the main menu after the reload');
  await shoot('after-reload');
  assert.ok(rich.coins > 0);
  assert.equal(back.coins, stored.coins);
  assert.equal(back.level.index, stored.level.index);
  assert.deepEqual(back.cars.selected, stored.cars.selected);
});

test('the configuration comes from the page\'s origin with the server time of its Date header', async () => {
  const served = new Date(Date.UTC(2030, 0, 1, 12, 0, 0));
  await page.route('**/config.json', (route) => route.fulfill({
    status: 200, contentType: 'application/json', headers: {'Date': served.toUTCString()},
    body: JSON.stringify({webTestKey: 5, timestamp: 1}),
  }));
  await page.reload();
  await waitForGame(page);
  const online = (await waitForState(page, (s) => s.ads.initialized, 'the ad service')).ads.configuration;
  assert.equal(online.values.webTestKey, 5);
  assert.equal(online.timestamp, served.getTime() / 1000, 'the served time is the Date header, not the file\'s');

  // Offline: the last configuration plays on, with no fresh server time.
  await page.unroute('**/config.json');
  await page.route('**/config.json', (route) => route.abort('internetdisconnected'));
  await page.reload();
  await waitForGame(page);
  const offline = (await waitForState(page, (s) => s.ads.initialized, 'the ad service')).ads.configuration;
  assert.equal(offline.values.webTestKey, 5);
  assert.ok(Math.abs(offline.timestamp - Date.now() / 1000) < 600, `offline time ${offline.timestamp} is not the device's`);
  await page.unroute('**/config.json');
});
