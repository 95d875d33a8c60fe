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
    // Nothing more than a user's browser has: the page needs no file access of its own.
    args: ["--no-sandbox", "--disable-gpu", "--font-render-hinting=none"],
  });
}

export const pageUrl = (path) => pathToFileURL(resolve(path)).href;

// Opens the page and waits until its tabs are built.
// requests, when given, collects the address of every request the page
// makes that is not its own file or data.
export async function openPage(browser, path, requests = null) {
  const page = await browser.newPage();
  if (requests)
    page.on("request", (r) => {
      if (!/^(file|data|blob|about):/.test(r.url())) requests.push(r.url());
    });
  await page.setViewport({ width: 716, height: 656 });
  await page.goto(pageUrl(path), { waitUntil: "load" });
  await page.waitForFunction(() => document.body.dataset.ready, { timeout: 30000 });
  const ready = await page.evaluate(() => document.body.dataset.ready);
  if (ready !== "1") throw new Error("the page did not start: " + (await page.evaluate(() => document.body.innerText)));
  return page;
}
