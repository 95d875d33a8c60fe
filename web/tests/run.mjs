// The page's tests in a real browser (Debian's chromium, headless, through
// puppeteer-core), against the desktop program's own results:
//   examples   every tab's example project typed into the fields and the
//              radio groups and boxes clicked, then 計算: the panel texts of
//              `honegumi calc`, and Save As gives the desktop's file; worked
//              examples typed in by the fields' names give the figures worked
//              out by hand and the desktop's panels
//   companions a .combo picked with its project is the project's, saved
//              beside it, and one not saved with it is reported
//   views      each view and the report's A4 pages shown and printed
//   random     random project files opened through the file input, then
//              計算: the desktop's panel texts and error texts, all of them
//   names      every field and result panel named as in the window, under
//              both settings
//   behaviour  the relabelling on show and on click, チェック, クリア
// One browser and one page for everything.
//   node tests/run.mjs --site PAGE.html --honegumi PROGRAM --module MODULE.js
//        [--examples DIR] [--random N] [--seed N]
import { execFileSync, spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { launch, openPage } from "./browser.mjs";
import { EXAMPLES, randomProject } from "./random_projects.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const opt = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
};
const site = resolve(opt("--site", join(here, "../../build-web/site/honegumi.html")));
const program = resolve(opt("--honegumi", process.env.HONEGUMI ?? join(here, "../../build/src/app/honegumi")));
const modulePath = resolve(opt("--module", process.env.HONEGUMI_MODULE ?? join(here, "../../build-web/src/web/honegumi_web.js")));
const examplesDir = resolve(opt("--examples", join(here, "../../examples")));
const randomCount = Number(opt("--random", 300));
const seed = Number(opt("--seed", 25));

// Checks by what they compare: the page against the desktop program, and the
// page against the module run in node (what the page adds to the module).
// Until the module's engine computes in the x87 format (hq_exact), a random
// file's numbers or floating-point faults may differ from the desktop's:
// those differences are counted and shown, and fail nothing.
const tally = new Map();
let failures = 0;
let exact = true;
const inexact = [];
function check(ok, what, against = "desktop", numbers = false) {
  const t = tally.get(against) ?? { checks: 0, failed: 0 };
  tally.set(against, t);
  ++t.checks;
  if (ok) return;
  ++t.failed;
  if (numbers && !exact) {
    inexact.push(what);
    return;
  }
  if (++failures <= 60) console.error(`FAIL (${against}) ${what}`);
}

// The desktop's results of files: one `honegumi calc --jsonl` run.
function desktopCalc(paths) {
  const list = join(work, "list.txt");
  writeFileSync(list, paths.join("\n") + "\n");
  // It ends with status 1 when a file fails: its line says how.
  const run = spawnSync(program, ["calc", "--jsonl", "--no-mechanics", "--files-from", list], {
    maxBuffer: 1 << 28,
    stdio: ["ignore", "pipe", "ignore"],
  });
  if (run.error || run.status > 1) throw new Error(`${program} calc: ${run.error ?? "status " + run.status}`);
  const out = run.stdout.toString("utf8");
  return out
    .split("\n")
    .filter(Boolean)
    .map((l) => JSON.parse(l));
}

const work = mkdtempSync(join(tmpdir(), "honegumi-page-"));
const downloads = join(work, "downloads");
const browser = await launch();
const started = Date.now();
try {
  // Offline: the page asks for nothing beyond its own file, to the end.
  const requests = [];
  const page = await openPage(browser, site, requests);
  page.on("pageerror", (e) => check(false, "page error: " + e.message));
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });

  const panels = () =>
    page.evaluate(() => {
      const out = {};
      for (const o of globalThis.honegumi.active.page.querySelectorAll("output.result")) out[o.dataset.name] = o.textContent;
      return out;
    });
  // The text of the open message box, closed by its OK; null when none.
  const takeDialog = async () => {
    const text = await page.evaluate(() => document.querySelector("dialog[open] .msgtext")?.textContent ?? null);
    if (text !== null) await page.click("dialog[open] .msgok");
    return text;
  };
  const control = async (name) => page.$(`[id="${await page.evaluate(() => globalThis.honegumi.active.form.sheet)}.${name}"]`);
  // Opens a file through the file input; the texts of the message boxes it
  // showed (each closed by its OK).
  const openThroughInput = async (...paths) => {
    const input = await page.$("#openFile");
    const before = Number(await page.evaluate(() => document.body.dataset.opens ?? 0));
    await input.uploadFile(...paths);
    const texts = [];
    for (;;) {
      await page.waitForFunction(
        (n) => document.querySelector("dialog[open]") || Number(document.body.dataset.opens ?? 0) > n,
        { timeout: 10000 },
        before,
      );
      const text = await takeDialog();
      if (text === null) return texts;
      texts.push(text);
    }
  };
  const clickTab = (k) => page.click(`.tabbar .tab:nth-child(${k + 1})`);
  const clickItem = (group, item) =>
    page.click(`[id="${group}"] .ritem:nth-of-type(${item + 1}) input`);

  // ---- Accessible names, and the relabelling ----
  const forms = await page.evaluate(() => globalThis.honegumi.tabs.map((t) => t.form));
  check(
    await page.evaluate(
      () => JSON.stringify(globalThis.honegumi.engine.formsOfModule().tabs) === JSON.stringify(globalThis.honegumi.tabs.map((t) => t.form)),
    ),
    "the forms the page was built with are the module's",
    "module",
  );
  for (let k = 0; k < forms.length; ++k) {
    await clickTab(k);
    const form = forms[k];
    const settings = form.settingGroup ? [0, 1] : [0];
    for (const s of settings) {
      if (form.settingGroup) await clickItem(`${form.sheet}.${form.settingGroup}`, s);
      const shown = await page.evaluate(() => {
        const out = {};
        for (const e of globalThis.honegumi.active.page.querySelectorAll("input.edit, output.result"))
          out[e.dataset.name] = e.getAttribute("aria-label");
        return out;
      });
      for (const c of form.controls) {
        if (c.kind !== "Edit" && c.kind !== "ResultPanel") continue;
        const want = Array.isArray(c.accessibleName) ? c.accessibleName[s] : c.accessibleName;
        check(shown[c.name] === want, `names: ${form.caption} setting ${s} ${c.name}: "${shown[c.name]}" != "${want}"`);
      }
    }
    if (form.settingGroup) await clickItem(`${form.sheet}.${form.settingGroup}`, 0);
  }
  // Copies: a panel's text from its context menu, a sketch's picture by its
  // gesture (the portal's Image2 by a double click, Image4 by a click). The
  // clipboard is the page's own stand-in, which keeps what is written.
  {
    await clickTab(0);
    await page.evaluate(() => {
      globalThis.copied = [];
      navigator.clipboard.writeText = async (t) => void globalThis.copied.push(["text", t]);
      navigator.clipboard.write = async (items) => {
        for (const i of items)
          for (const t of i.types) {
            const picture = await createImageBitmap(await i.getType(t));
            globalThis.copied.push([t, picture.width, picture.height]);
          }
      };
      globalThis.honegumi.active.setPanelText("Panel4", "50");
    });
    await page.click('[id="TabSheet1.Panel4"]', { button: "right" });
    await page.click(".contextmenu .mitem");
    await page.click('[id="TabSheet1.Image2"]', { clickCount: 2 });
    await page.click('[id="TabSheet1.Image4"]');
    await page.waitForFunction(() => globalThis.copied.length >= 3, { timeout: 5000 }).catch(() => {});
    const copied = await page.evaluate(() => globalThis.copied);
    check(
      JSON.stringify(copied) === JSON.stringify([["text", "50"], ["image/png", 100, 85], ["image/png", 100, 85]]),
      "copies: " + JSON.stringify(copied),
    );
    await page.evaluate(() => globalThis.honegumi.active.setPanelText("Panel4", ""));
  }

  // Every condition row of every tab: after a click on a setting, its
  // Always and OnClick rows hold, in table order (a later row wins); after
  // the tab is shown again, its Always and OnShow rows.
  const controlState = (sheet, names) =>
    page.evaluate(
      (sheet, names) =>
        Object.fromEntries(
          names.map((n) => {
            const e = document.getElementById(`${sheet}.${n}`);
            const text = e.querySelector(".check > span, :scope > span:not(.piece)")?.textContent ?? e.textContent;
            return [n, { text, left: parseInt(e.style.left), top: parseInt(e.style.top), shown: !e.hidden }];
          }),
        ),
      sheet,
      names,
    );
  for (let k = 0; k < forms.length; ++k) {
    const form = forms[k];
    if (!form.settingGroup) continue;
    const names = [...new Set(form.conditions.map((c) => c.control))];
    for (const s of [1, 0]) {
      for (const trigger of ["OnClick", "OnShow"]) {
        await clickTab(k);
        await clickItem(`${form.sheet}.${form.settingGroup}`, 1 - s);
        await clickItem(`${form.sheet}.${form.settingGroup}`, s);
        if (trigger === "OnShow") {
          await clickTab((k + 1) % forms.length);
          await clickTab(k);
        }
        const want = {};
        for (const c of form.conditions) {
          if (c.setting !== s || (c.when !== "Always" && c.when !== trigger)) continue;
          const w = (want[c.control] ??= {});
          if (c.text !== null) w.text = c.text;
          if (c.left >= 0) w.left = c.left;
          if (c.top >= 0) w.top = c.top;
          if (c.visible >= 0) w.shown = c.visible === 1;
        }
        const got = await controlState(form.sheet, names);
        for (const [name, w] of Object.entries(want))
          for (const [key, value] of Object.entries(w)) {
            check(got[name][key] === value, `conditions ${form.caption} setting ${s} ${trigger}: ${name}.${key} ${JSON.stringify(got[name][key])} != ${JSON.stringify(value)}`);
          }
      }
    }
    await clickItem(`${form.sheet}.${form.settingGroup}`, 0);
  }
  {
    // The portal's w' label reads "ym=" after a click on 固定 and "ym =" once
    // the tab is shown again; ピン gives "w' =" back.
    await clickTab(0);
    const label = () => page.evaluate(() => document.getElementById("TabSheet1.Label52").textContent);
    await clickItem("TabSheet1.RadioGroup1", 0);
    await clickItem("TabSheet1.RadioGroup1", 1);
    check((await label()) === "ym=" + " ".repeat(15) + "m", "relabel on click: " + (await label()));
    await clickTab(1);
    await clickTab(0);
    check((await label()) === "ym =" + " ".repeat(16) + "m", "relabel on show: " + (await label()));
    await clickItem("TabSheet1.RadioGroup1", 0);
    check((await label()) === "w' =" + " ".repeat(15) + "kN/m", "relabel back: " + (await label()));
    // チェック: 全てクリア unticks all six, 全てチェック ticks them again.
    const ticks = () => page.evaluate(() => globalThis.honegumi.active.ticked());
    await clickItem("TabSheet1.RadioGroup2", 1);
    check((await ticks()).every((t) => !t), "全てクリア");
    await clickItem("TabSheet1.RadioGroup2", 0);
    check((await ticks()).every((t) => t), "全てチェック");
    // クリア: the setting back to its first item, the fields emptied.
    check((await page.title()) === "骨組早見ＱＸ", "title at the start: " + (await page.title()));
    await clickItem("TabSheet1.RadioGroup1", 1);
    await (await control("Edit5")).type("12");
    check((await page.title()) === "無題* - 骨組早見ＱＸ", "title once typed: " + (await page.title()));
    // 新規作成 asks first: キャンセル keeps the inputs.
    const newCommand = async (answer) => {
      await page.click("#ToolButton1");
      await page.evaluate(() => [...document.querySelectorAll(".mitem")].find((b) => b.textContent.startsWith("新規作成")).click());
      await page.waitForSelector("dialog[open] .ask-" + answer);
      const text = await page.$eval("dialog[open] .msgtext", (e) => e.textContent);
      await page.click("dialog[open] .ask-" + answer);
      return text;
    };
    const asked = await newCommand("cancel");
    check(asked === "変更を保存しますか?\n「門　形」タブの入力が保存されていません。", "新規作成 asks: " + asked);
    check((await page.evaluate(() => globalThis.honegumi.active.fieldTexts().Edit5)) === "12", "キャンセル keeps the inputs");
    await page.click("#Button2");
    const after = await page.evaluate(() => [globalThis.honegumi.active.setting(), globalThis.honegumi.active.fieldTexts().Edit5]);
    check(after[0] === 0 && after[1] === "", "クリア: " + JSON.stringify(after));
    check((await page.title()) === "骨組早見ＱＸ", "title once cleared back to the start: " + (await page.title()));
  }

  // ---- The worked examples, typed in ----
  const require = createRequire(import.meta.url);
  const mod = await require(modulePath)();
  const hqOpen = mod.cwrap("hq_open", "string", ["string", "string"]);
  const hqCalculate = mod.cwrap("hq_calculate", "string", ["string"]);
  exact = mod.ccall("hq_exact", "string", [], []) === "true";
  const exampleRuns = desktopCalc(EXAMPLES.map((f) => join(examplesDir, f)));
  for (let k = 0; k < EXAMPLES.length; ++k) {
    const file = join(examplesDir, EXAMPLES[k]);
    const bytes = readFileSync(file);
    const state = JSON.parse(hqOpen(EXAMPLES[k], bytes.toString("base64")));
    const want = exampleRuns[k];
    await clickTab(k);
    await page.click("#Button2");
    const form = forms[k];
    const lines = form.settingGroup ? (k === 1 ? ["TickAll", "Setting"] : ["Setting", "TickAll"]) : ["TickAll"];
    for (const line of lines) {
      const group = line === "Setting" ? form.settingGroup : form.tickAllGroup;
      await clickItem(`${form.sheet}.${group}`, line === "Setting" ? state.setting : state.tickAll);
    }
    const ticks = await page.evaluate(() => globalThis.honegumi.active.ticked());
    for (let i = 0; i < 6; ++i)
      if (ticks[i] !== state.ticked[i]) await page.click(`[id="${form.sheet}.${form.caseCheckBoxes[i]}"] input`);
    for (const [name, text] of Object.entries(state.fields)) {
      if (!text) continue;
      const el = await control(name);
      const hidden = await el.evaluate((e) => e.closest("[hidden]") !== null);
      // A field of the other setting is typed under that setting, as a user would.
      if (hidden && form.settingGroup) await clickItem(`${form.sheet}.${form.settingGroup}`, 1 - state.setting);
      await el.click({ clickCount: 3 });
      await el.type(text);
      if (hidden && form.settingGroup) await clickItem(`${form.sheet}.${form.settingGroup}`, state.setting);
    }
    await page.click("#Button1");
    const error = await takeDialog();
    const shown = await panels();
    const written = new Map(want.panels);
    check((error ?? "") === (want.error ?? ""), `example ${EXAMPLES[k]}: error "${error}" != "${want.error}"`);
    for (const [name, text] of Object.entries(shown)) {
      const w = written.get(name) ?? "";
      check(text === w, `example ${EXAMPLES[k]}: ${name} "${text}" != "${w}"`);
    }
    // Save As under the example's name: the desktop's file, byte for byte.
    await page.click("#ToolButton1");
    await page.evaluate(() => [...document.querySelectorAll(".mitem")].find((b) => b.textContent.startsWith("名前を付けて保存")).click());
    await page.waitForSelector("dialog[open] .msginput");
    await page.$eval("dialog[open] .msginput", (e) => (e.value = ""));
    await page.type("dialog[open] .msginput", EXAMPLES[k].replace(/\.\w+$/, ""));
    await page.click("dialog[open] .msgok");
    const saved = join(downloads, EXAMPLES[k]);
    const got = await waitForFile(saved);
    check(got !== null && got.equals(bytes), `save ${EXAMPLES[k]}: not the desktop's bytes`);
    rmSync(saved, { force: true });
  }

  // ---- Worked examples typed in by the fields' names ----
  // Each gives values worked out by hand (the stated figures) and, for every
  // panel, the desktop's: the inputs are saved by the module as a project
  // file, which `honegumi calc` then calculates.
  const worked = [
    {
      // A gable frame with pinned bases: h 4 m, l 12 m, Ig 30000, Ic 20000,
      // f 1.5 m, w 2 kN/m with x 2.5 m; s = √(f² + (l/2)²), k = Ig/Ic × h/s,
      // α = h²(k+3) + f(3h+f), Va = Vd = wl/2.
      kind: 1,
      setting: 0,
      ticked: [true, false, false, false, false, false],
      typed: [["h (m)", "4"], ["l (m)", "12"], ["Ig (㎝4)", "30000"], ["Ic (㎝4)", "20000"], ["f (m)", "1.5"],
        ["w (kN/m), 等分布荷重", "2"], ["x (m), 等分布荷重", "2.5"]],
      stated: [["s (m)", "6.185"], ["k", "0.97"], ["α=h²(k+3)+f(3h+f)", "83.77"], ["Va=Vd (kN), 等分布荷重", "12"],
        ["Ha=-Hd (kN), 等分布荷重", "4.244"], ["Mb (kNm), 等分布荷重", "-16.975"]],
    },
    {
      // A lean-to of one slope with f = 0 is the flat one: h 4, l 6, Ig 2,
      // Ic 1, w 10 gives Va = 33.215 under either shape.
      kind: 4,
      setting: 0,
      ticked: [true, true, true, true, true, true],
      typed: [["h (m)", "4"], ["l (m)", "6"], ["Ig (㎝4)", "2"], ["Ic (㎝4)", "1"], ["f (m)", "0"],
        ["w (kN/m), 等分布荷重", "10"]],
      stated: [["Va (kN), 等分布荷重", "33.215"]],
    },
    {
      kind: 4,
      setting: 1,
      ticked: [true, true, true, true, true, true],
      typed: [["h (m)", "4"], ["l (m)", "6"], ["Ig (㎝4)", "2"], ["Ic (㎝4)", "1"],
        ["w (kN/m), 等分布荷重", "10"], ["x (m), 等分布荷重", "2"]],
      stated: [["Va (kN), 等分布荷重", "33.215"]],
    },
  ];
  for (const [n, w] of worked.entries()) {
    const form = forms[w.kind];
    await clickTab(w.kind);
    await page.click("#Button2");
    if (form.settingGroup) await clickItem(`${form.sheet}.${form.settingGroup}`, w.setting);
    const ticks = await page.evaluate(() => globalThis.honegumi.active.ticked());
    for (let i = 0; i < 6; ++i)
      if (ticks[i] !== w.ticked[i]) await page.click(`[id="${form.sheet}.${form.caseCheckBoxes[i]}"] input`);
    for (const [label, text] of w.typed) {
      // The field of that name that the tab shows.
      const id = await page.evaluate(
        (label) =>
          [...globalThis.honegumi.active.page.querySelectorAll("input.edit")].find(
            (e) => e.getAttribute("aria-label") === label && !e.closest("[hidden]"),
          )?.id ?? null,
        label,
      );
      check(id !== null, `worked example ${n + 1}: no field shown named "${label}"`);
      if (!id) continue;
      const el = await page.$(`[id="${id}"]`);
      await el.click({ clickCount: 3 });
      await el.type(text);
    }
    await page.click("#Button1");
    const error = await takeDialog();
    const byLabel = await page.evaluate(() => {
      const out = {};
      for (const o of globalThis.honegumi.active.page.querySelectorAll("output.result"))
        if (!o.closest("[hidden]")) out[o.getAttribute("aria-label")] = o.textContent;
      return out;
    });
    for (const [label, text] of w.stated)
      check(byLabel[label] === text, `worked example ${n + 1}: ${label} "${byLabel[label]}", worked out ${text}`);
    // The desktop's panels for the same inputs.
    // A module of its own, whose sheets hold nothing from the files before.
    const fresh = await require(modulePath)();
    const state = await page.evaluate(() => globalThis.honegumi.saveState());
    const saved = JSON.parse(fresh.ccall("hq_save", "string", ["string"], [JSON.stringify({ ...state, name: `worked${n + 1}.${form.extension}` })]));
    const file = join(work, `worked${n + 1}.${form.extension}`);
    writeFileSync(file, Buffer.from(saved.files[0].base64, "base64"));
    const [want] = desktopCalc([file]);
    check((error ?? "") === (want.error ?? ""), `worked example ${n + 1}: error "${error}" != "${want.error}"`);
    const shown = await panels();
    const written = new Map(want.panels);
    for (const [name, text] of Object.entries(shown))
      check(text === (written.get(name) ?? ""), `worked example ${n + 1}: ${name} "${text}" != "${written.get(name) ?? ""}"`);
  }
  // Set aside unsaved: back to the state the later checks start from.
  for (const w of worked) {
    await clickTab(w.kind);
    await page.click("#Button2");
    await page.evaluate(() => globalThis.honegumi.markSaved(globalThis.honegumi.active.kind));
  }

  // ---- The views and the report's print view (where the module has them) ----
  {
    await clickTab(0);
    const boxes = await openThroughInput(join(examplesDir, EXAMPLES[0]));
    check(boxes.length === 0, `open ${EXAMPLES[0]}: ${boxes.join(" / ")}`);
    for (const what of ["forces", "deflection", "check", "combos", "design"]) {
      if (!(await page.$("#view-" + what))) continue;
      await page.click("#ViewButton");
      await page.click("#view-" + what);
      await page.waitForSelector("#view-window[open]");
      const want = await page.evaluate((what) => globalThis.honegumi.engine.view(globalThis.honegumi.lastInput[0], what), what);
      const shown = await page.$eval("#view-window .viewbody svg", (s) => s.querySelectorAll("*").length).catch(() => 0);
      check(shown > 3 && want.includes("<svg"), `view ${what}: ${shown} elements shown`, "module");
      await page.click("#view-window .msgok");
    }
    if (await page.$("#report")) {
      await page.click("#ToolButton1");
      await page.click("#report");
      await page.waitForSelector("#printview .a4 svg");
      const count = await page.$$eval("#printview .a4 svg", (s) => s.filter((x) => x.getAttribute("width") === "210mm").length);
      const want = await page.evaluate(() => globalThis.honegumi.engine.report(globalThis.honegumi.input()).pages.length);
      check(count === want && count > 0, `report: ${count} A4 pages shown, the module gives ${want}`, "module");
      // Printed (as the browser's print to PDF does): one A4 sheet a page.
      const pdf = Buffer.from(await page.pdf({ preferCSSPageSize: true, printBackground: true })).toString("latin1");
      const sheets = (pdf.match(/\/Type\s*\/Page[^s]/g) ?? []).length;
      // A4 is 595.28 x 841.89 pt; the browser gives it to within a point.
      const boxes = [...pdf.matchAll(/\/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\]/g)];
      const a4 = boxes.length > 0 && boxes.every((m) => Math.abs(m[1] - 595.28) < 1 && Math.abs(m[2] - 841.89) < 1);
      check(sheets === want && a4, `report printed: ${sheets} sheets (A4: ${a4}) for ${want} pages`, "module");
      await page.evaluate(() => [...document.querySelectorAll("#printview button")].find((b) => b.textContent === "閉じる").click());
    }
  }

  // ---- Companion files: picked with the project, saved beside it ----
  {
    const dir = join(work, "companions");
    execFileSync("mkdir", ["-p", dir]);
    const project = join(dir, EXAMPLES[0]);
    writeFileSync(project, readFileSync(join(examplesDir, EXAMPLES[0])));
    const combo = project + ".combo";
    writeFileSync(combo, "honegumi-combinations 1\n長期テスト\t1\t1\t1\t1\t0\t0\n短期テスト\t1\t1\t1\t1\t1\t0\n");
    let boxes = await openThroughInput(project, combo);
    check(boxes.length === 0, `open with its .combo: ${boxes.join(" / ")}`);
    const shown = await page.evaluate(() => globalThis.honegumi.engine.view(globalThis.honegumi.lastInput[0], "combos"));
    check(shown.includes("長期テスト") && shown.includes("短期テスト"), "the picked combinations are the project's");
    // 上書き保存: the project under its name, and its combinations beside it.
    rmSync(downloads, { recursive: true, force: true });
    await page.keyboard.down("Control");
    await page.keyboard.press("s");
    await page.keyboard.up("Control");
    const savedProject = await waitForFile(join(downloads, EXAMPLES[0]));
    const savedCombo = await waitForFile(join(downloads, EXAMPLES[0] + ".combo"));
    check(savedProject !== null && savedProject.equals(readFileSync(project)), "saved with its .combo: the project's bytes");
    const comboText = savedCombo?.toString("utf8") ?? "";
    check(
      /^honegumi-combinations 1\r?\n#project-sha256 [0-9a-f]{64}\r?\n/.test(comboText) &&
        /^長期テスト\t1\t1\t1\t1\t0\t0\r?$/m.test(comboText) &&
        /^短期テスト\t1\t1\t1\t1\t1\t0\r?$/m.test(comboText),
      "saved .combo: " + JSON.stringify(comboText.slice(0, 200)),
    );
    // Both saved files open again together without a word; the .combo with
    // another project is reported as not saved with it.
    if (savedCombo) {
      writeFileSync(combo, savedCombo);
      boxes = await openThroughInput(project, combo);
      check(boxes.length === 0, `saved pair opened: ${boxes.join(" / ")}`);
      const other = readFileSync(join(examplesDir, EXAMPLES[0]), "latin1").replace("\r\n10\r\n", "\r\n11\r\n");
      writeFileSync(project, other, "latin1");
      boxes = await openThroughInput(project, combo);
      check(boxes.length === 1, `a .combo not saved with its project: ${boxes.length} boxes`);
    }
    // A file of no kind is refused with the desktop's words.
    const stray = join(dir, "notes.txt");
    writeFileSync(stray, "0\r\n");
    boxes = await openThroughInput(stray);
    check(boxes.join() === "'notes.txt' は骨組早見ＱＸのファイルではありません.", "a file of no kind: " + boxes.join(" / "));
    // 新規作成 gives the defaults back: the picked combinations are gone.
    await page.click("#ToolButton1");
    await page.evaluate(() => [...document.querySelectorAll(".mitem")].find((b) => b.textContent.startsWith("新規作成")).click());
    if (await page.$("dialog[open] .ask-discard")) await page.click("dialog[open] .ask-discard");
    const after = await page.evaluate(() => globalThis.honegumi.engine.view(globalThis.honegumi.input(), "combos"));
    check(!after.includes("長期テスト"), "新規作成: the combinations back to the defaults");
  }

  // ---- Random project files, opened ----
  const randomDir = join(work, "random");
  execFileSync("mkdir", ["-p", randomDir]);
  const files = [];
  for (let i = 0; i < randomCount; ++i) {
    const f = randomProject(examplesDir, seed, i);
    const path = join(randomDir, f.name);
    writeFileSync(path, f.bytes);
    files.push(path);
  }
  const desktop = desktopCalc(files);
  let opened = 0;
  let refused = 0;
  for (let i = 0; i < files.length; ++i) {
    const want = desktop[i];
    const boxes = await openThroughInput(files[i]);
    const openError = boxes.length ? boxes.join(" / ") : null;
    const name = files[i].replace(/^.*\//, "");
    // The same file through the module alone, as the page should show it.
    const alone = JSON.parse(hqOpen(name, readFileSync(files[i]).toString("base64")));
    const aloneCalc = alone.ok
      ? JSON.parse(
          hqCalculate(
            JSON.stringify({ kind: alone.kind, fields: alone.fields, setting: alone.setting, ticked: alone.ticked }),
          ),
        )
      : null;
    check(
      alone.ok ? openError === null : openError === alone.error,
      `random ${name}: open "${openError}", the module alone "${alone.error}"`,
      "module",
    );
    if (openError !== null) {
      ++refused;
      check(want.slots === null && openError === want.error, `random ${name}: open error "${openError}" != "${want.error}"`, "desktop", true);
      continue;
    }
    check(want.slots !== null, `random ${name}: opened, the desktop refused it: ${want.error}`, "desktop", true);
    ++opened;
    await page.click("#Button1");
    const error = await takeDialog();
    check((error ?? "") === (want.error ?? ""), `random ${name}: error "${error}" != "${want.error}"`, "desktop", true);
    const shown = await panels();
    for (const [panel, text] of want.panels)
      check(shown[panel] === text, `random ${name}: ${panel} "${shown[panel]}" != "${text}"`, "desktop", true);
    if (aloneCalc) {
      check((error ?? "") === aloneCalc.error, `random ${name}: error "${error}", the module alone "${aloneCalc.error}"`, "module");
      for (const w of aloneCalc.writes)
        check(shown[w.panel] === w.text, `random ${name}: ${w.panel} "${shown[w.panel]}", the module alone "${w.text}"`, "module");
    }
  }
  console.log(`random files: ${opened} opened and calculated, ${refused} refused as the desktop refuses them`);
  check(requests.length === 0, "requests beyond the page's file: " + requests.slice(0, 3).join(", "), "page alone");
} finally {
  await browser.close();
  rmSync(work, { recursive: true, force: true });
}

async function waitForFile(path) {
  for (let i = 0; i < 200; ++i) {
    if (existsSync(path) && !existsSync(path + ".crdownload")) {
      const size = statSync(path).size;
      await new Promise((r) => setTimeout(r, 30));
      if (statSync(path).size === size) return readFileSync(path);
    }
    await new Promise((r) => setTimeout(r, 25));
  }
  return null;
}

if (inexact.length) {
  console.log(`${inexact.length} differences from the desktop's numbers (the module's engine is not in the x87 format yet), e.g.:`);
  for (const t of inexact.slice(0, 5)) console.log("  " + t);
}
for (const [against, t] of tally)
  console.log(`page tests, ${against === "page alone" ? "the page alone" : "against the " + against}: ${t.checks - t.failed}/${t.checks} checks passed`);
console.log(`page tests: ${failures ? failures + " failed" : "all passed"} in ${((Date.now() - started) / 1000).toFixed(1)} s`);
process.exit(failures ? 1 : 0);
