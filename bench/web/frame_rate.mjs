// The web build against the desktop build on the first stage, in the same run: frames per second of the
// web build in headless Chromium (SwiftShader draws WebGL2 on the CPU) and of the desktop build in a
// virtual X display (Mesa's software renderer), both in a 412x732 window with the bot driving, and the
// time from opening the page to its main menu.
// Usage: tools/web/bench.sh (builds both, then runs this)
import {spawn} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {createInterface} from 'node:readline';

import {command, openBrowser, touch, waitForGame, waitForState} from '../../tests/web/browser.mjs';

const kWidth = 412;
const kHeight = 732;
const kMeasureSeconds = Number(process.env.SNOWSWEEP_BENCH_SECONDS || 20);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Frames per second over the measured span, from the game's own frame counter.
async function frameRate(ask, wait) {
  const first = await ask({cmd: 'state'});
  const start = performance.now();
  await wait(kMeasureSeconds * 1000);
  const last = await ask({cmd: 'state'});
  return {fps: (last.frame - first.frame) / ((performance.now() - start) / 1000), snow: last.snow};
}

async function web(site) {
  const browser = await openBrowser(site);
  try {
    const opened = performance.now();
    await browser.page.goto(browser.url + '?drive&nosw');
    await waitForGame(browser.page);
    await waitForState(browser.page, (s) => s.ui?.screen === 'mainMenu', 'the main menu', 60000);
    const toMenu = performance.now() - opened;
    await touch(browser, kWidth / 2, kHeight * 0.7);
    await waitForState(browser.page, (s) => s.ui?.screen === 'gameplayMenu', 'the level');
    await command(browser.page, {cmd: 'autoplay', on: true});
    await waitForState(browser.page, (s) => s.snow.destroyed > 20, 'the car to clear snow', 120000);
    const rate = await frameRate((c) => command(browser.page, c), (ms) => browser.page.waitForTimeout(ms));
    return {toMenuMs: Math.round(toMenu), ...rate};
  } finally {
    await browser.close();
  }
}

// The desktop game in its window under xvfb-run, driven through stdin.
async function desktop(binary) {
  const data = mkdtempSync(join(tmpdir(), 'snowsweep-bench-'));
  const game = spawn('xvfb-run', ['-a', '-s', '-screen 0 1280x1024x24', binary, '--drive', '--data-dir', data,
    '--window', `${kWidth}x${kHeight}`], {stdio: ['pipe', 'pipe', 'ignore']});
  const answers = createInterface({input: game.stdout});
  const waiting = [];
  answers.on('line', (line) => waiting.shift()?.(JSON.parse(line)));
  const ask = (cmd) => new Promise((resolve) => {
    waiting.push(resolve);
    game.stdin.write(JSON.stringify(cmd) + '\n');
  });
  try {
    for (let state = await ask({cmd: 'state'}); state.ui?.screen !== 'mainMenu'; state = await ask({cmd: 'state'})) {
      await sleep(200);
    }
    const tap = {cmd: 'touch', finger: 1, x: kWidth / 2, y: kHeight * 0.3};
    await ask({...tap, phase: 'down'});
    await ask({cmd: 'frames', n: 3});
    await ask({...tap, phase: 'up'});
    await ask({cmd: 'autoplay', on: true});
    for (let state = await ask({cmd: 'state'}); !(state.snow.destroyed > 20); state = await ask({cmd: 'state'})) {
      await sleep(200);
    }
    return await frameRate(ask, sleep);
  } finally {
    await ask({cmd: 'quit'});
    game.kill();
    rmSync(data, {recursive: true, force: true});
  }
}

const [site, binary] = process.argv.slice(2);
const browser = await web(site);
const native = await desktop(binary);
const ratio = browser.fps / native.fps;
console.log(JSON.stringify({web: browser, desktop: native, ratio}, null, 1));
console.log(`web ${browser.fps.toFixed(1)} fps (SwiftShader), desktop ${native.fps.toFixed(1)} fps (Mesa), ` +
  `ratio ${ratio.toFixed(2)}; page load to menu ${browser.toMenuMs} ms`);
