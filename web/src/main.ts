// The page of 骨組早見ＱＸ: the window's five tabs built from the module's
// forms, its menus and buttons, and the commands behind them.

import { Engine, type CalcInput, type OpenResult, type PanelWrite, type SavedFile } from "./api";
import { askText, askToSave, errorBox, infoBox } from "./dialog";
import { baseName, companionOf, download, readPicked } from "./files";
import { KINDS, kindOfName, withExtension } from "./kinds";
import { Menu, MenuBar } from "./menu";
import { addReportEntry } from "./report";
import { TabView } from "./tab";
import { addViewEntries } from "./views";

const VERSION_TEXT = "骨組早見ＱＸ　ver0.5";
// What 開く offers: the five kinds' projects and their companions.
const OPEN_ACCEPT = ".mrm,.yrm,.arm,.irm,.grm,.MRM,.YRM,.ARM,.IRM,.GRM,.combo,.design";

export class App {
  readonly engine: Engine;
  readonly tabs: TabView[] = [];
  private activeIndex = -1;
  private readonly tabButtons: HTMLButtonElement[] = [];
  // The current project's name: the file opened or saved last ("" for none).
  currentName = "";
  // Each tab's last calculation or opened project, for the views.
  readonly lastInput: Array<CalcInput | null> = [null, null, null, null, null];
  private readonly fileInput: HTMLInputElement;
  // Runs after every calculation and open (the views refresh).
  readonly listeners: Array<() => void> = [];
  // Opens finished (with their message boxes closed): what a script driving
  // the page waits for.
  private opens = 0;
  // Each tab's inputs as last opened or saved: a tab whose inputs differ has
  // unsaved changes (the title's "*", the question when the page is left).
  private readonly saved: string[] = [];

  constructor(engine: Engine, root: HTMLElement) {
    this.engine = engine;
    root.textContent = "";

    const bar = new MenuBar();
    root.appendChild(bar.el);

    const fileMenu = new Menu();
    fileMenu.add("新規作成(N)", () => void this.newCommand(), "Ctrl+N");
    fileMenu.separator();
    fileMenu.add("開く(O)", () => this.openCommand(), "Ctrl+O");
    fileMenu.separator();
    fileMenu.add("上書き保存(S)", () => void this.saveCommand(), "Ctrl+S");
    fileMenu.add("名前を付けて保存(A)", () => void this.saveAsCommand(), "Ctrl+Shift+S");
    const viewMenu = new Menu();
    addReportEntry(this, fileMenu);
    const helpMenu = new Menu();
    helpMenu.add("バージョン情報(A)", () => void infoBox("バージョン情報", VERSION_TEXT));
    bar.addButton("ToolButton1", "ファイル(F)", fileMenu);
    bar.addButton("ToolButton2", "ヘルプ(H)", helpMenu);
    bar.addSeparator();
    bar.addButton("ViewButton", "表示(V)", viewMenu);
    addViewEntries(this, viewMenu);

    const pages = document.createElement("div");
    pages.id = "PageControl1";
    const tabBar = document.createElement("div");
    tabBar.className = "tabbar";
    tabBar.setAttribute("role", "tablist");
    pages.appendChild(tabBar);
    const sheets = document.createElement("div");
    sheets.className = "sheets";
    pages.appendChild(sheets);
    root.appendChild(pages);

    const forms = engine.forms();
    performance.mark("honegumi-forms-read");
    forms.tabs.forEach((form, i) => {
      const t = new TabView(form, i);
      t.page.hidden = true;
      this.tabs.push(t);
      sheets.appendChild(t.page);
      const b = document.createElement("button");
      b.className = "tab";
      b.type = "button";
      b.setAttribute("role", "tab");
      b.textContent = form.caption;
      b.addEventListener("click", () => this.setActive(i));
      tabBar.appendChild(b);
      this.tabButtons.push(b);
    });

    const bottom = document.createElement("div");
    bottom.id = "Panel1";
    const clear = button("Button2", "クリア", () => this.clearActiveTab());
    const calc = button("Button1", "計算", () => this.calculate());
    calc.title = "計算 (F9, Ctrl+Enter)";
    bottom.append(calc, clear);
    root.appendChild(bottom);

    this.fileInput = document.createElement("input");
    this.fileInput.type = "file";
    this.fileInput.id = "openFile";
    this.fileInput.multiple = true;
    this.fileInput.accept = OPEN_ACCEPT;
    this.fileInput.hidden = true;
    this.fileInput.setAttribute("aria-label", "開く");
    this.fileInput.addEventListener("change", () => {
      const files = this.fileInput.files;
      if (files && files.length)
        void this.openFiles(Array.from(files)).finally(() => {
          this.fileInput.value = "";
          document.body.dataset.opens = String(++this.opens);
        });
    });
    root.appendChild(this.fileInput);

    document.addEventListener("keydown", (e) => this.onKey(e));
    root.addEventListener("dragover", (e) => e.preventDefault());
    root.addEventListener("drop", (e) => {
      e.preventDefault();
      if (e.dataTransfer?.files.length) void this.openFiles(Array.from(e.dataTransfer.files));
    });
    this.setActive(0);
    this.tabs.forEach((_t, k) => this.markSaved(k));
    root.addEventListener("input", () => this.updateTitle());
    root.addEventListener("change", () => this.updateTitle());
    window.addEventListener("beforeunload", (e) => {
      if (this.tabs.some((_t, k) => this.isModified(k))) e.preventDefault();
    });
    this.updateTitle();
  }

  private inputsOf(k: number): string {
    const t = this.tabs[k];
    return JSON.stringify([t.fieldTexts(), t.setting(), t.tickAllGroup()?.index ?? -1, t.ticked()]);
  }
  isModified(k: number): boolean {
    return this.inputsOf(k) !== this.saved[k];
  }
  markSaved(k: number): void {
    this.saved[k] = this.inputsOf(k);
    this.updateTitle();
  }
  // The window's title: "frame.mrm* - 骨組早見ＱＸ", "無題* - 骨組早見ＱＸ" or the
  // program's name alone.
  updateTitle(): void {
    const program = "骨組早見ＱＸ";
    const modified = this.tabs.some((_t, k) => this.isModified(k));
    let name = this.currentName;
    if (!name && !modified) {
      document.title = program;
      return;
    }
    if (!name) name = "無題";
    document.title = name + (modified ? "*" : "") + " - " + program;
  }

  get active(): TabView {
    return this.tabs[this.activeIndex];
  }

  setActive(i: number): void {
    if (i === this.activeIndex) return;
    if (this.activeIndex >= 0) {
      this.active.page.hidden = true;
      this.tabButtons[this.activeIndex].classList.remove("current");
      this.tabButtons[this.activeIndex].setAttribute("aria-selected", "false");
    }
    this.activeIndex = i;
    this.active.page.hidden = false;
    this.tabButtons[i].classList.add("current");
    this.tabButtons[i].setAttribute("aria-selected", "true");
    this.active.onShown();
    this.changed();
  }

  private changed(): void {
    for (const l of this.listeners) l();
  }

  // The active tab's input as the engine takes it.
  input(): CalcInput {
    const t = this.active;
    return { kind: t.kind, fields: t.fieldTexts(), setting: t.setting(), ticked: t.ticked() };
  }

  calculate(): void {
    const t = this.active;
    const input = this.input();
    let out;
    try {
      out = this.engine.calculate(input);
    } catch (e) {
      void errorBox(String((e as Error).message ?? e));
      return;
    }
    t.writePanels(out.writes ?? []);
    const ran = (out as { ran?: boolean }).ran;
    if (ran === undefined ? !out.error : ran) this.lastInput[t.kind] = input;
    this.changed();
    if (out.error) void errorBox(out.error);
  }

  clearActiveTab(): void {
    this.active.clear();
    this.updateTitle();
  }

  async newCommand(): Promise<void> {
    if (!(await this.maySetAside(this.active.kind))) return;
    this.clearActiveTab();
    this.engine.newProject(this.active.kind);
    this.markSaved(this.active.kind);
    this.changed();
  }

  // Asks whether a tab's unsaved inputs are saved first; false when the
  // user cancels or the save does not happen.
  async maySetAside(kind: number): Promise<boolean> {
    if (!this.isModified(kind)) return true;
    this.setActive(kind);
    const answer = await askToSave(`「${this.tabs[kind].form.caption}」タブの入力が保存されていません。`);
    if (answer === "cancel") return false;
    if (answer === "save") {
      await this.saveCommand();
      return !this.isModified(kind);
    }
    return true;
  }

  openCommand(): void {
    this.fileInput.click();
  }

  // Opens the picked files: the companions picked with the project (its
  // combinations and member design, read as the desktop reads the ones beside
  // the file) are handed over first, then the project is opened.
  async openFiles(list: File[]): Promise<void> {
    const picked = await readPicked(list);
    const companions = picked.filter((f) => companionOf(f.name));
    // A file of no kind (picked with "all files") is opened all the same, so
    // that it is refused with the desktop's words.
    const project = picked.find((f) => kindOfName(f.name) >= 0) ?? (companions.length ? undefined : picked[0]);
    if (project && kindOfName(project.name) >= 0 && !(await this.maySetAside(kindOfName(project.name)))) return;
    for (const c of companions) {
      const r = this.engine.openCompanion(c.name, c.base64);
      if (!r.ok && r.error) await errorBox(r.error);
    }
    if (!project) return;
    let res: OpenResult;
    try {
      res = this.engine.open(project.name, project.base64);
    } catch (e) {
      await errorBox(String((e as Error).message ?? e));
      return;
    }
    if (!res.ok) {
      await errorBox(res.error ?? "");
      return;
    }
    this.applyOpened(res, project.name);
    for (const text of res.errors ?? []) await errorBox(text);
  }

  private applyOpened(res: OpenResult, name: string): void {
    const kind = res.kind;
    this.setActive(kind);
    const t = this.tabs[kind];
    const lines = this.tabs[kind].form.radioLines ?? KINDS[kind].radioLines;
    // The groups in the order their lines stand in the file; each change runs
    // the group's behaviour at once.
    for (const line of lines) {
      const g = line === "Setting" ? t.settingGroup() : t.tickAllGroup();
      g?.setItemIndex(line === "Setting" ? res.setting : res.tickAll);
    }
    t.setTicked(res.ticked);
    for (const [field, text] of Object.entries(res.fields ?? {})) t.setFieldText(field, text);
    const panels = res.panels ?? {};
    const writes: PanelWrite[] = Array.isArray(panels)
      ? panels
      : Object.entries(panels).map(([panel, text]) => ({ panel, text }));
    t.writePanels(writes);
    this.currentName = baseName(String(res.name ?? name));
    this.markSaved(kind);
    this.lastInput[kind] = {
      kind,
      fields: t.fieldTexts(),
      setting: t.hasSettingGroup() ? Math.max(0, t.setting()) : 0,
      ticked: t.ticked(),
    };
    this.changed();
  }

  saveState() {
    const t = this.active;
    return {
      kind: t.kind,
      setting: t.hasSettingGroup() ? t.setting() : 0,
      tickAll: t.tickAllGroup()?.index ?? 0,
      ticked: t.ticked(),
      fields: t.fieldTexts(),
      name: this.currentName,
    };
  }

  // 上書き保存: under the current name when it belongs to this tab's kind,
  // otherwise as 名前を付けて保存.
  async saveCommand(): Promise<void> {
    const kind = this.active.kind;
    if (!this.currentName || kindOfName(this.currentName) !== kind) return this.saveAsCommand();
    await this.saveTo(this.currentName);
  }

  async saveAsCommand(): Promise<void> {
    const kind = this.active.kind;
    const initial = kindOfName(this.currentName) === kind ? this.currentName : "";
    const chosen = await askText(
      "名前を付けて保存",
      `ファイル名 (${KINDS[kind].saveCaption}, *.${KINDS[kind].extension}):`,
      initial,
    );
    if (chosen === null || !chosen.trim()) return;
    await this.saveTo(withExtension(kind, baseName(chosen.trim())));
  }

  async saveTo(name: string): Promise<boolean> {
    const state = { ...this.saveState(), name };
    let saved: SavedFile;
    try {
      saved = this.engine.save(state);
    } catch (e) {
      await errorBox(String((e as Error).message ?? e));
      return false;
    }
    if (!saved.ok || saved.error) {
      await errorBox(saved.error ?? "");
      return false;
    }
    for (const f of saved.files ?? []) download(f.name, f.base64);
    this.currentName = baseName(saved.name ?? name);
    this.markSaved(this.active.kind);
    return true;
  }

  private onKey(e: KeyboardEvent): void {
    if (document.querySelector("dialog[open]")) return;
    const ctrl = e.ctrlKey || e.metaKey;
    const k = e.key.toLowerCase();
    let run: (() => void) | null = null;
    if (e.key === "F9" || (ctrl && e.key === "Enter")) run = () => this.calculate();
    else if (ctrl && k === "o") run = () => this.openCommand();
    else if (ctrl && e.shiftKey && k === "s") run = () => void this.saveAsCommand();
    else if (ctrl && k === "s") run = () => void this.saveCommand();
    else if (ctrl && k === "n") run = () => void this.newCommand();
    if (run) {
      e.preventDefault();
      run();
    }
  }
}

function button(id: string, text: string, run: () => void): HTMLButtonElement {
  const b = document.createElement("button");
  b.type = "button";
  b.id = id;
  b.className = "push";
  b.textContent = text;
  b.addEventListener("click", run);
  return b;
}

async function start(): Promise<void> {
  const root = document.getElementById("Form1")!;
  try {
    const engine = await Engine.load();
    const app = new App(engine, root);
    (globalThis as { honegumi?: App }).honegumi = app;
    performance.mark("honegumi-tabs-built");
    document.body.dataset.ready = "1";
  } catch (e) {
    root.textContent = String((e as Error).message ?? e);
    document.body.dataset.ready = "error";
  }
}

void start();
