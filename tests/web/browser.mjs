// The web build in a real browser: Debian's Chromium, headless (SwiftShader draws WebGL2), driven through
// the DevTools protocol by playwright-core. Shared by the browser test and the web benchmark.
import {mkdtempSync, rmSync} from 'node:fs';
import {createRequire} from 'node:module';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import {startServer} from '../../tools/web/serve.mjs';

const cache = process.env.SNOWSWEEP_WEB_CACHE;
if (!cache) throw new Error('SNOWSWEEP_WEB_CACHE is not set: run this through tools/web/test.sh');
const {chromium} = createRequire(join(cache, 'npm') + '/')('playwright-core');

const kChromium = process.env.SNOWSWEEP_CHROMIUM || '/usr/lib/chromium/chromium';

// Serves `site` and opens an empty browser; `close()` ends both and removes the profile.
export async function openBrowser(site) {
  const server = await startServer(site);
  const profile = mkdtempSync(join(tmpdir(), 'snowsweep-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: kChromium,
    headless: true,
    chromiumSandbox: process.getuid() !== 0,  // the sandbox cannot start as root
    viewport: {width: 412, height: 732},
    hasTouch: true,
    args: ['--disable-gpu', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  const page = context.pages()[0] || await context.newPage();
  const log = [];
  page.on('console', (message) => log.push(message.text()));
  page.on('pageerror', (error) => log.push('page error: ' + error.message));
  return {
    page, context, log,
    url: `http://127.0.0.1:${server.address().port}/`,
    async close() {
      await context.close();
      server.close();
      rmSync(profile, {recursive: true, force: true});
    },
  };
}

// One driver command through the page's snowsweep.command(); a refused command throws with its error.
export async function command(page, cmd) {
  const answer = await page.evaluate((c) => window.snowsweep.command(c), cmd);
  if (!answer.ok) throw new Error(`${JSON.stringify(cmd)} was refused: ${answer.error}`);
  return answer;
}

export async function waitForGame(page, timeout = 60000) {
  await page.waitForFunction(() => window.snowsweep && window.snowsweep.ready, null, {timeout});
}

// Polls the game's state until `test(state)` holds; throws with the last state after `timeout` ms.
export async function waitForState(page, test, what, timeout = 30000) {
  const end = Date.now() + timeout;
  let state;
  for (;;) {
    state = await command(page, {cmd: 'state'});
    if (test(state)) return state;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}; scene ${state.scene}, screen ${state.ui?.screen}`);
    await page.waitForTimeout(200);
  }
}

// A finger on the page at (x, y) CSS pixels from the top-left, held for `holdMs` (the software-drawn page
// runs a few frames a second, and a tap must last a frame to be seen).
export async function touch(browser, x, y, holdMs = 400) {
  const cdp = browser.cdp || (browser.cdp = await browser.context.newCDPSession(browser.page));
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y}]});
  await browser.page.waitForTimeout(holdMs);
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
}
