// The report's print view in a real browser against the desktop's PDF: each
// sample file opened in the page, its report shown in the print view (alone,
// then with the stress diagrams, the load combinations and the member
// design), printed to PDF by Chromium on A4 with the page's own size, and
// both PDFs read back with poppler's pdftotext: every line of the desktop's
// PDF must stand in the browser's PDF with the same first word within
// 0.5 mm (the top-left corner of its first glyph), on the same page, the
// rest of the line reading the same, every word of it within 0.5 mm too, and
// the two must have as many pages.
//   node tests/print_test.mjs --site PAGE.html --honegumi PROGRAM [--examples DIR] [--shots DIR]
// With --shots, every page of the browser's PDF and the desktop's is
// rendered to PNG there for looking at side by side.
import { execFileSync, spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { launch, openPage } from "./browser.mjs";

const MM = 72 / 25.4; // points a millimetre
export const TOLERANCE_MM = 0.5;

// The lines of every page of pdftotext -bbox-layout: each with its words
// (text and box in mm from the paper's top-left corner).
export function pdfLines(pdf) {
  const xml = execFileSync("pdftotext", ["-bbox-layout", pdf, "-"], { maxBuffer: 1 << 28 }).toString("utf8");
  const unescape = (s) =>
    s.replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, '"').replace(/&apos;/g, "'").replace(/&amp;/g, "&");
  const attr = (tag, name) => Number(new RegExp(`${name}="([^"]*)"`).exec(tag)[1]) / MM;
  const pages = [];
  for (const page of xml.split("<page ").slice(1)) {
    const lines = [];
    for (const line of page.split("<line ").slice(1)) {
      const words = [];
      for (const m of line.matchAll(/<word ([^>]*)>([^<]*)<\/word>/g))
        words.push({ text: unescape(m[2]), x: attr(m[1], "xMin"), y: attr(m[1], "yMin") });
      if (words.length) lines.push({ words, text: words.map((w) => w.text).join(" ") });
    }
    pages.push(lines);
  }
  return pages;
}

// Every desktop line against the browser's words of the same page.
export function compareLines(desktop, browser) {
  const result = { pages: desktop.length, browserPages: browser.length, lines: 0, worst: 0, missing: [], words: 0, worstWord: 0 };
  for (let n = 0; n < desktop.length; ++n) {
    const lines = browser[n] ?? [];
    // Every word, not only the lines' first, within the tolerance too: the
    // glyphs do not run apart along a line.
    const browserWords = lines.flatMap((l) => l.words);
    for (const line of desktop[n])
      for (const w of line.words) {
        let best = Infinity;
        for (const b of browserWords)
          if (b.text === w.text) best = Math.min(best, Math.max(Math.abs(b.x - w.x), Math.abs(b.y - w.y)));
        if (best < 5) {
          ++result.words;
          result.worstWord = Math.max(result.worstWord, best);
        }
      }
    for (const line of desktop[n]) {
      const first = line.words[0];
      let best = Infinity;
      let at = null;
      for (const l of lines)
        for (const w of l.words)
          if (w.text === first.text) {
            const d = Math.max(Math.abs(w.x - first.x), Math.abs(w.y - first.y));
            if (d < best) (best = d), (at = l);
          }
      ++result.lines;
      const where = `page ${n + 1}: "${line.text}" at ${first.x.toFixed(2)}, ${first.y.toFixed(2)} mm`;
      if (best > TOLERANCE_MM) {
        // What the browser's PDF has there instead: the nearest word on the
        // same row, within 5 mm.
        let there = null;
        let dx = 5;
        for (const l of lines)
          for (const w of l.words)
            if (Math.abs(w.y - first.y) <= TOLERANCE_MM && Math.abs(w.x - first.x) < dx)
              (dx = Math.abs(w.x - first.x)), (there = w.text);
        result.missing.push(
          where +
            (best === Infinity ? ": not in the browser's PDF" : `: ${best.toFixed(2)} mm off`) +
            (there === null ? "" : `; the browser's PDF has "${there}" there`),
        );
      }
      else {
        result.worst = Math.max(result.worst, best);
        // The same text from there on (pdftotext may end a line elsewhere
        // where the gaps differ by a hair: compare the shorter).
        const a = line.text.replace(/\s/g, "");
        const b = at.text.slice(at.text.indexOf(first.text)).replace(/\s/g, "");
        if (!a.startsWith(b) && !b.startsWith(a)) result.missing.push(where + `: the browser's line reads "${at.text}"`);
      }
    }
  }
  return result;
}

// Opens a project file in the page and shows its report in the print view
// with the boxes set; gives the browser's PDF.
async function printReport(page, file, all) {
  const opens = Number(await page.evaluate(() => document.body.dataset.opens ?? 0));
  const input = await page.$("#openFile");
  await input.uploadFile(file);
  await page.waitForFunction((n) => Number(document.body.dataset.opens ?? 0) > n, { timeout: 30000 }, opens);
  await page.evaluate(() => {
    document.querySelector("#ToolButton1").click();
    const item = [...document.querySelectorAll(".mitem")].find((b) => b.textContent.startsWith("レポート"));
    item.click();
  });
  await page.waitForSelector("#printview .a4 svg");
  if (all)
    await page.evaluate(() => {
      for (const box of document.querySelectorAll("#printview .printbar input[type=checkbox]"))
        if (!box.checked) box.click();
    });
  else
    await page.evaluate(() => {
      for (const box of document.querySelectorAll("#printview .printbar input[type=checkbox]"))
        if (box.checked) box.click();
    });
  // The fonts of the pages are the system's: wait until they are loaded.
  await page.evaluate(() => document.fonts.ready);
  const pdf = await page.pdf({ format: "A4", printBackground: true, preferCSSPageSize: true });
  await page.evaluate(() => document.querySelector("#printview .printbar button:nth-child(2)").click());
  return pdf;
}

export async function runPrintTest(browser, { site, program, examplesDir, shots, log = console.log }) {
  const work = mkdtempSync(join(tmpdir(), "honegumi-print-"));
  let failures = 0;
  const summary = [];
  try {
    const page = await openPage(browser, site);
    for (const name of readdirSync(examplesDir).sort()) {
      if (!/\.(mrm|yrm|arm|irm|grm)$/i.test(name)) continue;
      const file = resolve(join(examplesDir, name));
      for (const all of [false, true]) {
        const what = all ? `${name} (応力図, 荷重組合せ, 断面検定)` : name;
        const desktopPdf = join(work, `${name}${all ? ".all" : ""}.desktop.pdf`);
        const args = ["report", file, "--young", "205000", "-o", desktopPdf];
        if (all) args.splice(2, 0, "--diagrams", "--combinations", "--design");
        const run = spawnSync(program, args, { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
        if (run.status !== 0) throw new Error(`${program} ${args.join(" ")}: ${run.stderr}`);
        const browserPdf = join(work, `${name}${all ? ".all" : ""}.browser.pdf`);
        writeFileSync(browserPdf, await printReport(page, file, all));
        const r = compareLines(pdfLines(desktopPdf), pdfLines(browserPdf));
        const ok = r.missing.length === 0 && r.pages === r.browserPages && r.worstWord <= TOLERANCE_MM;
        if (!ok) ++failures;
        const line =
          `${what}: ${r.pages} pages (browser ${r.browserPages}), ${r.lines} lines compared, largest offset ${r.worst.toFixed(3)} mm` +
          ` (of ${r.words} words: ${r.worstWord.toFixed(3)} mm)`;
        summary.push(line);
        log((ok ? "ok   " : "FAIL ") + line);
        for (const m of r.missing.slice(0, 20)) log("       " + m);
        if (shots) {
          mkdirSync(shots, { recursive: true });
          const base = join(shots, `${name}${all ? ".all" : ""}`);
          execFileSync("pdftoppm", ["-r", "60", "-png", browserPdf, base + ".browser"]);
          execFileSync("pdftoppm", ["-r", "60", "-png", desktopPdf, base + ".desktop"]);
        }
      }
    }
    await page.close();
  } finally {
    if (!process.env.KEEP_PRINT_WORK) rmSync(work, { recursive: true, force: true }); else log("work: " + work);
  }
  return { failures, summary };
}

// Run on its own.
if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const here = dirname(fileURLToPath(import.meta.url));
  const args = process.argv.slice(2);
  const opt = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 ? args[i + 1] : fallback;
  };
  const browser = await launch();
  try {
    const { failures } = await runPrintTest(browser, {
      site: resolve(opt("--site", join(here, "../../build-web/site/honegumi.html"))),
      program: resolve(opt("--honegumi", process.env.HONEGUMI ?? join(here, "../../build/src/app/honegumi"))),
      examplesDir: resolve(opt("--examples", join(here, "../../examples"))),
      shots: opt("--shots", null),
    });
    if (failures) {
      console.error(`print view: ${failures} reports differ from the desktop's PDF`);
      process.exitCode = 1;
    } else console.log("print view: every line of the desktop's PDF within 0.5 mm");
  } finally {
    await browser.close();
  }
}
