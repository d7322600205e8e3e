// The README's two pictures of the page: desktop width and a 360 px phone.
//   node tests/web/screenshots.mjs      (after tools/build-web)
import { join } from 'node:path';
import { launchChromium, repo, serveSite } from './browser.mjs';
import { answer, choosePendant } from './page_driver.mjs';

const browser = await launchChromium();
const server = await serveSite();
try {
  for (const [file, width, height] of [['web-desktop.png', 800, 380], ['web-360.png', 360, 740]]) {
    const page = await browser.context.newPage();
    await page.setViewportSize({ width, height });
    await page.goto(server.url);
    await answer(page, '50');
    await choosePendant(page, 17);
    await page.click('#seLevelField');
    await answer(page, '78');
    await page.click('#imGold');
    await page.evaluate(() => document.fonts.ready);
    await page.screenshot({ path: join(repo, 'docs', file), fullPage: width < 634 });
    await page.close();
  }
} finally {
  await browser.close();
  await server.close();
}
