// The page's size and speed, measured (a benchmark, not a test: it reports
// figures against the goals and fails nothing):
//   size         the one HTML file with its module (goal at most 3 MB)
//   first paint  from file:// in headless chromium, a new browser context
//                each run: first-contentful-paint and the time until the five
//                tabs are built (goal at most 300 ms), medians
//   計算         from the click to the panels updated and laid out, and to the
//                next frame, on the portal's example (goal at most 5 ms),
//                medians of 100
//   node bench/bench.mjs [PAGE.html] [--runs N]
import { readFileSync, statSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { launch, pageUrl } from "../tests/browser.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const runsAt = args.indexOf("--runs");
const runs = runsAt >= 0 ? Number(args[runsAt + 1]) : 15;
const site = resolve(args.find((a, i) => !a.startsWith("--") && args[i - 1] !== "--runs") ?? join(here, "../../build-web/site/honegumi.html"));
const example = resolve(join(here, "../../examples/portal.mrm"));

const median = (v) => {
  const s = [...v].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const ms = (v) => v.toFixed(2) + " ms";

const bytes = statSync(site).size;
const gz = gzipSync(readFileSync(site)).length;
console.log(`size: ${bytes} bytes (${(bytes / 1048576).toFixed(2)} MiB; gzip ${(gz / 1048576).toFixed(2)} MiB), goal 3 MB`);

const browser = await launch();
try {
  const fcp = [];
  const built = [];
  const steps = { "honegumi-inflated": [], "honegumi-module-ready": [], "honegumi-forms-read": [] };
  for (let i = 0; i < runs; ++i) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 716, height: 656 });
    await page.goto(pageUrl(site), { waitUntil: "load" });
    await page.waitForFunction(() => document.body.dataset.ready === "1");
    // The paint entries arrive with the frame after the tabs are built.
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 50))));
    const t = await page.evaluate((names) => ({
      fcp: performance.getEntriesByName("first-contentful-paint")[0]?.startTime ?? NaN,
      built: performance.getEntriesByName("honegumi-tabs-built")[0]?.startTime ?? NaN,
      steps: names.map((n) => performance.getEntriesByName(n)[0]?.startTime ?? NaN),
    }), Object.keys(steps));
    fcp.push(t.fcp);
    built.push(t.built);
    Object.values(steps).forEach((v, i) => v.push(t.steps[i]));
    await context.close();
  }
  console.log(`first contentful paint: median ${ms(median(fcp))} (min ${ms(Math.min(...fcp))}, max ${ms(Math.max(...fcp))}, ${runs} runs)`);
  console.log(`tabs built: median ${ms(median(built))} (min ${ms(Math.min(...built))}, max ${ms(Math.max(...built))}), goal 300 ms`);
  console.log(
    "  on the way (medians from the start): " +
      [["WebAssembly inflated", "honegumi-inflated"], ["module ready", "honegumi-module-ready"], ["forms read", "honegumi-forms-read"]]
        .map(([text, key]) => `${text} ${ms(median(steps[key]))}`)
        .join(", "),
  );

  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 716, height: 656 });
  await page.goto(pageUrl(site), { waitUntil: "load" });
  await page.waitForFunction(() => document.body.dataset.ready === "1");
  const input = await page.$("#openFile");
  await input.uploadFile(example);
  await page.waitForFunction(() => Number(document.body.dataset.opens ?? 0) > 0);
  const times = await page.evaluate(async () => {
    const button = document.getElementById("Button1");
    const field = document.getElementById("TabSheet1.Edit5");
    const out = { updated: [], frame: [] };
    for (let i = 0; i < 100; ++i) {
      field.value = String(10 + (i % 7)); // a different load each time: the panels change
      await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
      const t0 = performance.now();
      button.click();
      void document.getElementById("Form1").offsetHeight; // the layout of the new texts
      const t1 = performance.now();
      await new Promise((r) => requestAnimationFrame(r));
      const t2 = performance.now();
      out.updated.push(t1 - t0);
      out.frame.push(t2 - t0);
    }
    return out;
  });
  console.log(`計算, click to panels updated and laid out: median ${ms(median(times.updated))} (max ${ms(Math.max(...times.updated))}), goal 5 ms`);
  console.log(`計算, click to the next frame: median ${ms(median(times.frame))}`);
  await context.close();
} finally {
  await browser.close();
}
