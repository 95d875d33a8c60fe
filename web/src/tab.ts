// One tab of the page, built from the module's form of it: the controls at
// the window's places, and what the tab does by itself (the sketches on
// show, the setting group's relabelling, tick all, Clear). The page's
// commands reach the controls through it by their design names.

import type { ConditionRow, ControlRow, NameRange, PanelWrite, SketchPictures, TabForm } from "./api";
import { KINDS } from "./kinds";
import { copySketch, panelMenu } from "./clipboard";
import { fitLabels, measureText, placeExponents, renderLabel } from "./text_fit";

export const BTN_FACE = "#efefef";
const FONT_PX = 11;

export function colourOf(c: number): string | null {
  if (c === -1) return BTN_FACE;
  if (c < 0) return null;
  return "#" + c.toString(16).padStart(6, "0");
}

// Stacking among siblings: boxes lowest, then sketches, then labels and
// bars, then the widgets; table order within each layer.
function layerOf(kind: string): number {
  switch (kind) {
    case "Box":
      return 0;
    case "Sketch":
      return 1;
    case "Line":
    case "Label":
      return 2;
    default:
      return 3;
  }
}
const isContainer = (kind: string) => kind === "ColourPanel" || kind === "CaptionPanel";

type When = "Always" | "OnShow" | "OnClick";
function whenOf(w: string | number | undefined): When {
  if (w === 1 || w === "OnShow") return "OnShow";
  if (w === 2 || w === "OnClick") return "OnClick";
  return "Always";
}

function rangeOf(r: NameRange | [string, number, number]): NameRange {
  return Array.isArray(r) ? { prefix: r[0], first: r[1], last: r[2] } : r;
}

// One control as built: its row, its element and where it stands now.
export interface Control {
  row: ControlRow;
  el: HTMLElement;
  text: HTMLElement; // the element that holds the shown text (the control itself for most kinds)
  x: number;
  y: number;
  parent: Control | null;
  visible: boolean;
  fontPx: number;
  squeeze: number;
  width: number; // a label's width as drawn
}

class RadioGroup {
  index = -1;
  readonly inputs: HTMLInputElement[] = [];
  onChanged: ((item: number) => void) | null = null;

  // Selects an item (-1 none); runs the group's behaviour when the
  // selection changes, never when the item is chosen again.
  setItemIndex(i: number): void {
    if (i < -1) i = -1;
    if (i >= this.inputs.length) i = this.inputs.length - 1;
    if (i === this.index) return;
    this.inputs.forEach((b, k) => (b.checked = k === i));
    this.toggled(i);
  }

  toggled(i: number): void {
    if (i === this.index) return;
    this.index = i;
    this.onChanged?.(i);
  }
}

export class TabView {
  readonly form: TabForm;
  readonly kind: number;
  readonly page: HTMLElement;
  readonly controls = new Map<string, Control>();
  private readonly groups = new Map<string, RadioGroup>();
  private readonly settingGroupName: string | null;
  private readonly tickAllGroupName: string;
  readonly caseCheckBoxes: string[];
  // Accessible names by setting when the module gives them per setting.
  private shownOnce = false;

  constructor(form: TabForm, index: number) {
    this.form = form;
    this.kind = typeof form.kind === "number" ? form.kind : index;
    const info = KINDS[this.kind];
    this.settingGroupName = form.settingGroup !== undefined ? form.settingGroup : info.settingGroup;
    this.tickAllGroupName = form.tickAllGroup ?? info.tickAllGroup;
    this.caseCheckBoxes = form.caseCheckBoxes ?? info.caseCheckBoxes;
    this.page = document.createElement("div");
    this.page.className = "tabpage";
    this.page.id = form.sheet || "TabSheet" + (index + 1);
    this.page.setAttribute("role", "tabpanel");
    this.page.setAttribute("aria-label", form.caption);
    this.build();
  }

  // ---- Building ----

  private build(): void {
    const rows = this.form.controls;
    const order = rows.map((r, i) => ({ r, i }));
    // Containers first so that their contents find a parent.
    const made: Control[] = [];
    const byName = (n: string | null) => (n ? this.controls.get(n) ?? null : null);
    const make = (r: ControlRow) => {
      const c = this.make(r, byName(r.parent));
      this.controls.set(r.name, c);
      made.push(c);
    };
    for (const { r } of order) if (isContainer(r.kind) && !r.parent) make(r);
    for (const { r } of order) if (isContainer(r.kind) && r.parent) make(r);
    for (const { r } of order) if (!isContainer(r.kind)) make(r);
    // Into their parents, by layer and then table order.
    const index = new Map(rows.map((r, i) => [r.name, i]));
    made.sort((a, b) => layerOf(a.row.kind) - layerOf(b.row.kind) || index.get(a.row.name)! - index.get(b.row.name)!);
    for (const c of made) (c.parent ? c.parent.el : this.page).appendChild(c.el);

    const sg = this.settingGroup();
    if (sg) sg.onChanged = () => this.onSettingChanged();
    const tg = this.groups.get(this.tickAllGroupName);
    if (tg) tg.onChanged = (item) => this.onTickAllChanged(item);
  }

  private make(r: ControlRow, parent: Control | null): Control {
    let el: HTMLElement;
    let text: HTMLElement;
    const fontPx = r.fontPx > 0 ? r.fontPx : FONT_PX;
    switch (r.kind) {
      case "Box":
        el = text = div("box");
        break;
      case "Line":
        el = text = div("bar");
        break;
      case "Label":
        el = text = div("label");
        break;
      case "Sketch":
        el = text = div("sketch");
        break;
      case "ColourPanel":
        el = text = div("cpanel");
        break;
      case "CaptionPanel":
        el = div("caption");
        text = document.createElement("span");
        text.textContent = r.text;
        el.appendChild(text);
        break;
      case "ResultPanel": {
        const o = document.createElement("output");
        o.className = "result";
        o.addEventListener("mouseenter", () => {
          o.title = o.scrollWidth > o.clientWidth ? o.textContent ?? "" : "";
        });
        o.addEventListener("contextmenu", (e) => panelMenu(e, o));
        el = text = o;
        break;
      }
      case "Edit": {
        const e = document.createElement("input");
        e.type = "text";
        e.className = "edit";
        e.autocomplete = "off";
        e.spellcheck = false;
        el = text = e;
        break;
      }
      case "CheckBox": {
        const l = document.createElement("label");
        l.className = "check";
        const b = document.createElement("input");
        b.type = "checkbox";
        b.checked = true;
        if (r.tab > 0) b.tabIndex = r.tab;
        text = document.createElement("span");
        text.textContent = r.text;
        l.append(b, text);
        el = l;
        break;
      }
      case "RadioGroup": {
        const g = new RadioGroup();
        el = div("group");
        el.setAttribute("role", "radiogroup");
        el.setAttribute("aria-label", r.text);
        const frame = div("frame");
        text = document.createElement("span");
        text.className = "gcaption";
        text.textContent = r.text;
        el.append(frame, text);
        r.items.forEach((item, i) => {
          const l = document.createElement("label");
          l.className = "ritem";
          l.style.top = 16 + 19 * i + "px";
          const b = document.createElement("input");
          b.type = "radio";
          b.name = this.form.sheet + "_" + r.name;
          if (r.tab > 0) b.tabIndex = r.tab;
          b.addEventListener("change", () => {
            if (b.checked) g.toggled(i);
          });
          const s = document.createElement("span");
          s.textContent = item;
          l.append(b, s);
          el.appendChild(l);
          g.inputs.push(b);
        });
        g.setItemIndex(0);
        this.groups.set(r.name, g);
        break;
      }
      default:
        el = text = div("label");
    }
    el.id = this.form.sheet + "." + r.name;
    el.dataset.name = r.name;
    if (r.kind === "Edit" || r.kind === "ResultPanel") {
      const n = r.accessibleName;
      if (n) el.setAttribute("aria-label", Array.isArray(n) ? n[0] : n);
      if (r.kind === "Edit" && r.tab > 0) el.tabIndex = r.tab;
    }
    if (r.kind === "Sketch" && r.copy && r.copy !== "None" && r.copy !== 0) {
      el.classList.add("copying");
      const gesture = r.copy === "Click" || r.copy === 1 ? "click" : "dblclick";
      const target = el;
      target.addEventListener(gesture, () => {
        const svg = target.querySelector("svg");
        if (svg) void copySketch(svg);
      });
    }
    if (r.fontPx > 0) el.style.fontSize = r.fontPx + "px";
    const fg = colourOf(r.fg);
    const bg = colourOf(r.bg);
    if (fg) el.style.color = fg;
    if (bg) el.style.background = bg;
    let w = r.w;
    let h = r.h;
    if (r.kind === "Edit") {
      w ||= 40;
      h ||= 21;
    } else if (r.kind === "ResultPanel") {
      w ||= 50;
      h ||= 18;
    } else if (r.kind === "Sketch") {
      w ||= 100;
      h ||= 85;
    }
    el.style.left = r.x + "px";
    el.style.top = r.y + "px";
    if (w && h) {
      el.style.width = w + "px";
      el.style.height = h + "px";
    }
    if (!r.visible) el.hidden = true;
    const c: Control = { row: r, el, text, x: r.x, y: r.y, parent, visible: r.visible, fontPx, squeeze: 1, width: 0 };
    if (r.kind === "Label") this.setLabelText(c, r.text);
    return c;
  }

  private setLabelText(c: Control, text: string): void {
    c.width = renderLabel(c.el, text, c.fontPx);
    c.el.style.width = text ? Math.ceil(c.width) + "px" : "";
  }

  // ---- The controls by name ----

  control(name: string): Control | undefined {
    return this.controls.get(name);
  }
  group(name: string): RadioGroup | undefined {
    return this.groups.get(name);
  }
  settingGroup(): RadioGroup | undefined {
    return this.settingGroupName ? this.groups.get(this.settingGroupName) : undefined;
  }
  tickAllGroup(): RadioGroup | undefined {
    return this.groups.get(this.tickAllGroupName);
  }
  hasSettingGroup(): boolean {
    return this.settingGroup() !== undefined;
  }
  // The setting group's item; -1 when there is none or nothing is selected.
  setting(): number {
    return this.settingGroup()?.index ?? -1;
  }

  ticked(): boolean[] {
    return this.caseCheckBoxes.map((n) => {
      const c = this.controls.get(n);
      return c ? (c.el.querySelector("input") as HTMLInputElement).checked : false;
    });
  }
  setTicked(t: boolean[]): void {
    this.caseCheckBoxes.forEach((n, i) => {
      const c = this.controls.get(n);
      if (c) (c.el.querySelector("input") as HTMLInputElement).checked = !!t[i];
    });
  }

  fieldTexts(): Record<string, string> {
    const out: Record<string, string> = {};
    for (const [name, c] of this.controls) if (c.row.kind === "Edit") out[name] = (c.el as HTMLInputElement).value;
    return out;
  }
  setFieldText(name: string, text: string): void {
    const c = this.controls.get(name);
    if (c && c.row.kind === "Edit") (c.el as HTMLInputElement).value = text;
  }
  setPanelText(name: string, text: string): void {
    const c = this.controls.get(name);
    if (c && c.row.kind === "ResultPanel") c.el.textContent = text;
  }
  panelText(name: string): string {
    return this.controls.get(name)?.el.textContent ?? "";
  }
  writePanels(writes: PanelWrite[]): void {
    for (const w of writes) this.setPanelText(w.panel, w.text);
  }

  // ---- What the tab does by itself ----

  // Clear: the radio groups to item 0 in order (each runs its behaviour when
  // it changes), then the Edits and result panels emptied.
  clear(): void {
    for (const g of this.form.clearGroups) this.groups.get(g)?.setItemIndex(0);
    for (const r0 of this.form.clearEdits) {
      const r = rangeOf(r0);
      for (let i = r.first; i <= r.last; ++i) this.setFieldText(r.prefix + i, "");
    }
    this.emptyPanels(this.form.clearPanels);
  }

  private emptyPanels(ranges: Array<NameRange | [string, number, number]>): void {
    for (const r0 of ranges) {
      const r = rangeOf(r0);
      for (let i = r.first; i <= r.last; ++i) {
        const c = this.controls.get(r.prefix + i);
        if (!c) continue;
        if (c.row.kind === "ResultPanel") c.text.textContent = "";
        else if (c.row.kind === "Label") this.setLabelText(c, "");
      }
    }
    fitLabels(this);
  }

  // Runs on every show of the tab: the sketches and the texts and
  // visibility of the current setting.
  onShown(): void {
    this.drawSketches(true);
    this.applyConditions("OnShow");
    if (!this.shownOnce) {
      this.shownOnce = true;
      placeExponents(this);
    }
  }

  private onSettingChanged(): void {
    this.emptyPanels(this.form.settingPanels);
    this.applyConditions("OnClick");
    this.drawSketches(false);
  }

  private onTickAllChanged(item: number): void {
    const tick = item !== 1;
    for (const n of this.caseCheckBoxes) {
      const c = this.controls.get(n);
      if (c) (c.el.querySelector("input") as HTMLInputElement).checked = tick;
    }
  }

  applyConditions(trigger: When): void {
    const under = this.setting() === 1 ? 1 : 0;
    for (const row of this.form.conditions as ConditionRow[]) {
      if (row.setting !== under) continue;
      const when = whenOf(row.when);
      if (when !== "Always" && when !== trigger) continue;
      const c = this.controls.get(row.control);
      if (!c) continue;
      if (row.text !== undefined && row.text !== null) {
        if (c.row.kind === "Label") this.setLabelText(c, row.text);
        else c.text.textContent = row.text;
      }
      if (row.left >= 0 || row.top >= 0) {
        if (row.left >= 0) c.x = row.left;
        if (row.top >= 0) c.y = row.top;
        c.el.style.left = c.x + "px";
        c.el.style.top = c.y + "px";
      }
      if (row.visible >= 0) {
        c.visible = row.visible === 1;
        c.el.hidden = !c.visible;
      }
    }
    this.nameControls();
    fitLabels(this);
  }

  // The accessible names under the current setting (the window names its
  // fields and panels by the labels beside them, which the setting changes).
  private nameControls(): void {
    const s = this.setting() === 1 ? 1 : 0;
    for (const c of this.controls.values()) {
      const names = c.row.accessibleName;
      if (Array.isArray(names) && names.length > s && c.el.getAttribute("aria-label") !== names[s])
        c.el.setAttribute("aria-label", names[s]);
    }
  }

  drawSketches(all: boolean): void {
    const s = this.setting();
    for (const [image, pics0] of Object.entries(this.form.sketches ?? {})) {
      const pics: SketchPictures = Array.isArray(pics0) ? { svg: pics0 } : pics0;
      if (!all && pics.onSettingChange === false) continue;
      const c = this.controls.get(image);
      if (!c || !pics.svg.length) continue;
      const svg = pics.svg[s >= 0 && s < pics.svg.length ? s : 0];
      if (c.el.dataset.drawn !== String(s)) {
        c.el.innerHTML = svg;
        c.el.dataset.drawn = String(s);
      }
    }
  }

  // Where a control stands within the tab.
  absolute(c: Control): { x: number; y: number } {
    let x = c.x;
    let y = c.y;
    for (let p = c.parent; p; p = p.parent) {
      x += p.x;
      y += p.y;
    }
    return { x, y };
  }

  textWidth(c: Control): number {
    return c.row.kind === "Label" ? c.width : measureText(c.text.textContent ?? "", c.fontPx);
  }
}

function div(cls: string): HTMLDivElement {
  const d = document.createElement("div");
  d.className = cls;
  return d;
}
