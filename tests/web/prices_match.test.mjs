// The page and mertsalin-prices agree: for the same inputs, driven through the
// page's controls, the page shows exactly the figures of the program's row.
// Over the window test's sample of inputs and over seeded random sequences of
// player actions.
import { after, before, describe, test } from 'node:test';
import { sharedBrowser } from './browser.mjs';
import { answer, choosePendant, chosenPendant, dismissError, expectRow, openPage, programRow, text, typePrice, value }
  from './page_driver.mjs';

const shared = sharedBrowser(before, after);

// pendant, level, resales, character level, typed rate, guild clicks, bag
// clicks, law, gold, typed price: the window test's sample.
const SAMPLE = [
  ['start state', 0, 1, 10, 4, '', 0, 0, true, false, ''],
  ['single level, no resales', 0, 1, 0, 4, '', 0, 1, true, false, ''],
  ['level 1 asked in gold sells in crystals', 1, 1, 10, 4, '', 0, 0, true, true, ''],
  ['mid level in gold', 1, 50, 10, 4, '', 0, 0, true, true, ''],
  ['mid level, five resales, big group', 4, 37, 5, 60, '', 0, 2, true, false, ''],
  ['two-tier top of basic tier', 17, 77, 10, 30, '', 0, 0, true, false, ''],
  ['two-tier above 77 in gold, other guild, law', 17, 78, 3, 40, '', 1, 1, true, true, ''],
  ['exempt guild without the law', 10, 100, 10, 79, '', 2, 1, false, true, ''],
  ['96 levels at the top, typed rate', 32, 96, 10, 20, '12345', 0, 0, true, true, ''],
  ['typed price above the band', 27, 60, 8, 25, '', 0, 1, true, false, '999999'],
  ['typed price below the gold band', 20, 12, 1, 55, '', 1, 2, false, true, '3'],
  ['15 % of a price inside the band', 1, 50, 10, 4, '', 0, 1, true, false, '1000'],
];

describe('the page shows the rows of mertsalin-prices over the sample', () => {
  for (const [name, pendant, level, resales, charLevel, rate, guild, bag, law, gold, price] of SAMPLE) {
    test(name, async () => {
      const page = await openPage(shared.browser.context, shared.server.url);
      try {
        await answer(page, String(charLevel));
        if (rate) {
          await page.dblclick('#lbCrystPrice');
          await answer(page, rate);
        }
        for (let i = 0; i < guild; i++) await page.click('#lbGuild');
        for (let i = 0; i < bag; i++) await page.click('#imBag');
        if (!law) await page.click('#cbLaw');
        await choosePendant(page, pendant);
        if (level !== 1) {
          await page.click('#seLevelField');
          await answer(page, String(level));
        }
        await page.click('#lbReSell');
        await answer(page, String(resales));
        if (gold) await page.click('#imGold');
        if (price) await typePrice(page, price);

        const options = { pendant, level, resales, 'char-level': charLevel, guild, bag,
          law: law ? 'on' : 'off', currency: gold ? 'gold' : 'crystals' };
        if (rate) options.rate = rate;
        if (price) options.price = price;
        await expectRow(page, programRow(options), name);
        if (page.problems.length) throw new Error(page.problems.join('\n'));
      } finally {
        await page.close();
      }
    });
  }
});

// A small seeded generator, so that a failing sequence can be replayed.
function generator(seed) {
  let x = seed >>> 0 || 1;
  const next = () => {
    x ^= x << 13; x >>>= 0;
    x ^= x >>> 17;
    x ^= x << 5; x >>>= 0;
    return x / 2 ** 32;
  };
  return {
    int: (lo, hi) => lo + Math.floor(next() * (hi - lo + 1)),
    pick: (items) => items[Math.floor(next() * items.length)],
  };
}

const GUILDS = ['Безгильдийный', 'Другая гильдия', 'Толстосум'];
const BAGS = ['Рюкзачубище: 12 мест', 'Черносумля: 8 мест', 'Висючка: 4 места'];

// The inputs as the page shows them, for the program's options. The character
// level is stood for by the lowest level of the farmer group shown, which
// prices alike.
async function shownInputs(page, rateTyped) {
  const options = {
    pendant: await chosenPendant(page),
    level: Number(await value(page, 'seLevelField')),
    resales: Number(await text(page, 'lbReSell')),
    'char-level': Number((await text(page, 'lbFG')).split(' ')[1]),
    guild: GUILDS.indexOf(await text(page, 'lbGuild')),
    bag: BAGS.indexOf(await page.$eval('#imBagHint', (el) => el.textContent)),
    law: (await page.$eval('#cbLaw', (el) => el.checked)) ? 'on' : 'off',
    currency: (await page.$eval('#cbRestype', (el) => el.selectedIndex)) === 1 ? 'gold' : 'crystals',
  };
  if (rateTyped) options.rate = (await text(page, 'lbCrystPrice')).replace(/[ =]/g, '');
  return options;
}

const SEQUENCES = Number(process.env.MERTSALIN_WEB_SEQUENCES ?? 24);
const STEPS = 10;

describe('the page shows the rows of mertsalin-prices after random action sequences', () => {
  for (let seed = 1; seed <= SEQUENCES; seed++) {
    test(`sequence ${seed}`, async () => {
      const rnd = generator(seed * 7919);
      const page = await openPage(shared.browser.context, shared.server.url);
      const done = [];
      try {
        let rateTyped = false;
        await answer(page, String(rnd.int(4, 79)));
        for (let step = 0; step < STEPS; step++) {
          const action = rnd.pick(['choose', 'level', 'max', 'arrow', 'resales', 'guild', 'bag', 'law',
            'currency', 'list', 'rate', 'charLevel', 'bad answer']);
          done.push(action);
          switch (action) {
            case 'choose': await choosePendant(page, rnd.int(0, 38)); break;
            case 'level':
              if (await page.$eval('#seLevelField', (el) => el.disabled)) break;
              await page.click('#seLevelField');
              await answer(page, String(rnd.int(0, 101)));
              break;
            case 'max': await page.click('#bMax'); break;
            case 'arrow':
              if (await page.$eval('#seLevelField', (el) => el.disabled)) break;
              await page.click(rnd.pick(['#seLevelUp', '#seLevelDown']));
              break;
            case 'resales':
              await page.click('#lbReSell');
              await answer(page, String(rnd.int(-1, 11)));
              break;
            case 'guild': await page.click(rnd.pick(['#imGuild', '#lbGuild'])); break;
            case 'bag': await page.click('#imBag'); break;
            case 'law':
              if (await page.$eval('#cbLaw', (el) => el.offsetParent !== null)) await page.click('#cbLaw');
              break;
            case 'currency': {
              const id = rnd.pick(['#imGold', '#imCrys', '#imCryst_s', '#imGold_S']);
              if (await page.$eval(id, (el) => !el.hidden && el.offsetParent !== null)) await page.click(id);
              break;
            }
            case 'list':
              if (await page.$eval('#cbRestype', (el) => !el.disabled && !el.hidden)) {
                await page.selectOption('#cbRestype', { index: rnd.int(0, 1) });
              }
              break;
            case 'rate':
              await page.dblclick('#lbCrystPrice');
              await answer(page, String(rnd.int(1, 20000)));
              rateTyped = true;
              break;
            case 'charLevel':
              await page.click('#lbFG');
              await answer(page, rnd.pick([null, String(rnd.int(1, 90))]));
              rateTyped = false;
              break;
            case 'bad answer':
              await page.click('#lbReSell');
              await answer(page, rnd.pick(['', 'abc', '5 ', '1e3']));
              await dismissError(page);
              break;
            default: throw new Error(action);
          }
        }
        const options = await shownInputs(page, rateTyped);
        if (!(await page.$eval('#bCalc', (el) => el.hidden)) && rnd.int(0, 1)) {
          options.price = String(rnd.int(0, 3_000_000));
          await typePrice(page, options.price);
          done.push('price');
        }
        await expectRow(page, programRow(options), `seed ${seed}: ${done.join(', ')}`);
        if (page.problems.length) throw new Error(page.problems.join('\n'));
      } finally {
        await page.close();
      }
    });
  }
});
