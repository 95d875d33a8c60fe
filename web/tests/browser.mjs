// The headless browser the page's tests and benchmark drive: Debian's
// chromium through puppeteer-core, one browser and one page reused.
import puppeteer from "puppeteer-core";
import { existsSync } from "node:fs";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

export const CHROMIUM = process.env.CHROMIUM ?? ["/usr/bin/chromium", "/usr/bin/chromium-browser"].find(existsSync);

export async function launch() {
  if (!CHROMIUM) throw new Error("chromium not found (set CHROMIUM)");
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--allow-file-access-from-files", "--font-render-hinting=none"],
  });
}

export const pageUrl = (path) => pathToFileURL(resolve(path)).href;

// Opens the page and waits until its tabs are built.
export async function openPage(browser, path) {
  const page = await browser.newPage();
  await page.setViewport({ width: 716, height: 656 });
  await page.goto(pageUrl(path), { waitUntil: "load" });
  await page.waitForFunction(() => document.body.dataset.ready, { timeout: 30000 });
  const ready = await page.evaluate(() => document.body.dataset.ready);
  if (ready !== "1") throw new Error("the page did not start: " + (await page.evaluate(() => document.body.innerText)));
  return page;
}
