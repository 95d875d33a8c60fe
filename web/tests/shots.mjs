// Grabs the page on every tab (and under both settings where a tab has one)
// to PNG, for looking at beside the desktop's docs/screenshots.
//   node tests/shots.mjs PAGE.html OUTDIR [EXAMPLES_DIR]
// With EXAMPLES_DIR, each tab shows its example project opened and
// calculated, as the desktop's screenshots do.
import { mkdirSync, readdirSync } from "node:fs";
import { join, resolve } from "node:path";
import { launch, openPage } from "./browser.mjs";

const [html, out, examples] = process.argv.slice(2);
mkdirSync(out, { recursive: true });
const browser = await launch();
try {
  const page = await openPage(browser, html);
  const names = ["portal", "gable", "arch", "irregular", "leanto"];
  const files = examples ? readdirSync(examples) : [];
  for (let k = 0; k < 5; ++k) {
    await page.click(`.tabbar .tab:nth-child(${k + 1})`);
    const ex = files.find((f) => f.startsWith(names[k]));
    if (ex) {
      const input = await page.$("#openFile");
      await input.uploadFile(resolve(join(examples, ex)));
      await new Promise((r) => setTimeout(r, 150));
      if (await page.$("dialog[open] .ask-discard")) await page.click("dialog[open] .ask-discard");
      await page.waitForFunction((k) => globalThis.honegumi.active.kind === k, {}, k);
      await new Promise((r) => setTimeout(r, 100));
      await page.click("#Button1");
    }
    const closeBox = async () => {
      if (await page.$("dialog[open] .msgok")) await page.click("dialog[open] .msgok");
    };
    await closeBox();
    const groups = await page.evaluate(() => (globalThis.honegumi.active.hasSettingGroup() ? 2 : 1));
    for (let s = 0; s < groups; ++s) {
      if (groups > 1) {
        await page.evaluate((s) => globalThis.honegumi.active.settingGroup().inputs[s].click(), s);
        if (ex) {
          await page.click("#Button1");
          await closeBox();
        }
      }
      const file = join(out, `${names[k]}${groups > 1 ? "-" + s : ""}.png`);
      await page.screenshot({ path: file, clip: { x: 0, y: 0, width: 716, height: 656 } });
      console.log(file);
    }
  }
  // The views and the report's pages of the portal's example.
  if (examples) {
    await page.click(".tabbar .tab:nth-child(1)");
    const input = await page.$("#openFile");
    await input.uploadFile(resolve(join(examples, files.find((f) => f.startsWith("portal")))));
    await new Promise((r) => setTimeout(r, 200));
    // The tab's inputs were changed above: set them aside unsaved.
    if (await page.$("dialog[open] .ask-discard")) await page.click("dialog[open] .ask-discard");
    await new Promise((r) => setTimeout(r, 200));
    await page.click("#Button1");
    for (const what of ["forces", "deflection", "check", "combos", "design"]) {
      if (!(await page.$("#view-" + what))) continue;
      await page.setViewport({ width: 1000, height: 1000 });
      await page.click("#ViewButton");
      await page.click("#view-" + what);
      await page.waitForSelector("#view-window[open]");
      const file = join(out, `view-${what}.png`);
      await (await page.$("#view-window")).screenshot({ path: file });
      console.log(file);
      await page.click("#view-window .msgok");
      await page.setViewport({ width: 716, height: 656 });
    }
    if (await page.$("#report")) {
      await page.click("#ToolButton1");
      await page.click("#report");
      await page.waitForSelector("#printview .a4");
      const pages = await page.$$("#printview .a4");
      await page.setViewport({ width: 900, height: 1200 });
      for (let i = 0; i < pages.length; ++i) {
        const file = join(out, `report-${i + 1}.png`);
        await pages[i].screenshot({ path: file });
        console.log(file);
      }
    }
  }
} finally {
  await browser.close();
}
