// Grabs the views (応力図 M, Q, N, 変形, 検算, 荷重組合せ, 断面検定) and the
// report's print view of every sample file to PNG, for looking at beside
// the desktop's `honegumi diagram -o x.png` and report pages.
//   node tests/view_shots.mjs PAGE.html OUTDIR EXAMPLES_DIR
import { mkdirSync, readdirSync } from "node:fs";
import { join, resolve } from "node:path";
import { launch, openPage } from "./browser.mjs";

const [html, out, examples] = process.argv.slice(2);
mkdirSync(out, { recursive: true });
const browser = await launch();

async function menuItem(page, button, text) {
  await page.evaluate(
    (button, text) => {
      document.querySelector(button).click();
      [...document.querySelectorAll(".mitem")].find((b) => b.textContent.startsWith(text)).click();
    },
    button,
    text,
  );
}

try {
  const page = await openPage(browser, html);
  await page.setViewport({ width: 1280, height: 1000 });
  for (const name of readdirSync(examples).sort()) {
    if (!/\.(mrm|yrm|arm|irm|grm)$/i.test(name)) continue;
    const base = name.replace(/\./g, "_");
    const opens = Number(await page.evaluate(() => document.body.dataset.opens ?? 0));
    await (await page.$("#openFile")).uploadFile(resolve(join(examples, name)));
    await page.waitForFunction((n) => Number(document.body.dataset.opens ?? 0) > n, {}, opens);
    for (const [entry, buttons] of [
      ["応力図", ["M", "Q", "N", "変形"]],
      ["検算", [null]],
      ["荷重組合せ", [null]],
      ["断面検定", [null]],
    ]) {
      await menuItem(page, "#ViewButton", entry);
      await page.waitForSelector("dialog.viewwin[open] .viewbody svg");
      for (const b of buttons) {
        if (b)
          await page.evaluate((b) => {
            [...document.querySelectorAll("dialog.viewwin .viewbar button")].find((x) => x.textContent.startsWith(b)).click();
          }, b);
        const file = join(out, `${base}-${b ?? entry}.png`);
        const dialog = await page.$("dialog.viewwin[open]");
        await dialog.screenshot({ path: file });
        console.log(file);
      }
      if (entry === "応力図") {
        // The second load combination's diagram and deflected shape.
        for (const b of ["M", "変形"]) {
          await page.evaluate((b) => {
            const select = document.querySelector("dialog.viewwin select[aria-label=荷重組合せ]");
            select.value = "2";
            select.dispatchEvent(new Event("change"));
            [...document.querySelectorAll("dialog.viewwin .viewbar button")].find((x) => x.textContent.startsWith(b)).click();
          }, b);
          const file = join(out, `${base}-組合せ2-${b}.png`);
          await (await page.$("dialog.viewwin[open]")).screenshot({ path: file });
          console.log(file);
        }
      }
      await page.evaluate(() => document.querySelector("dialog.viewwin[open]").close());
    }
    await menuItem(page, "#ToolButton1", "レポート");
    await page.waitForSelector("#printview .a4 svg");
    const file = join(out, `${base}-report.png`);
    await page.screenshot({ path: file });
    console.log(file);
    await page.evaluate(() => document.querySelector("#printview .printbar button:nth-child(2)").click());
  }
} finally {
  await browser.close();
}
