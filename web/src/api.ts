// The engine's module as the page sees it: the C functions of the
// WebAssembly module, JSON strings in and out, wrapped into typed calls.
// The module is the single-file build inlined into the page before this
// script; it defines the global factory createHonegumi().

export interface ControlRow {
  kind: string; // "Edit", "ResultPanel", "Label", "Box", "Line", "Sketch", "ColourPanel", "CaptionPanel", "CheckBox", "RadioGroup"
  name: string;
  x: number;
  y: number;
  w: number;
  h: number;
  text: string;
  tab: number;
  parent: string | null;
  fg: number;
  bg: number;
  fontPx: number;
  visible: boolean;
  copy?: string | number;
  items: string[];
  accessibleName?: string | string[]; // by setting: [setting 0, setting 1]
}

export interface ConditionRow {
  control: string;
  setting: number;
  text?: string | null;
  left: number;
  top: number;
  visible: number;
  when: string | number; // "Always" | "OnShow" | "OnClick" (or 0, 1, 2)
}

export interface NameRange {
  prefix: string;
  first: number;
  last: number;
}

export interface SketchPictures {
  svg: string[]; // by setting: [setting 0, setting 1]
  onSettingChange?: boolean;
}

export interface TabForm {
  kind: number;
  caption: string;
  sheet: string;
  controls: ControlRow[];
  conditions: ConditionRow[];
  clearGroups: string[];
  clearEdits: Array<NameRange | [string, number, number]>;
  clearPanels: Array<NameRange | [string, number, number]>;
  settingPanels: Array<NameRange | [string, number, number]>;
  sketches: Record<string, SketchPictures | string[]>;
  // The names the window finds its groups and boxes by (present when the
  // module gives them; otherwise the page's own table below).
  settingGroup?: string | null;
  tickAllGroup?: string;
  caseCheckBoxes?: string[];
  extension?: string;
  radioLines?: string[];
}

export interface Forms {
  tabs: TabForm[];
}

export interface PanelWrite {
  panel: string;
  text: string;
}

export interface CalcInput {
  kind: number;
  fields: Record<string, string>;
  setting: number;
  ticked: boolean[];
}

export interface CalcOutput {
  ran?: boolean;
  writes: PanelWrite[];
  error?: string | null;
}

export interface OpenResult {
  ok: boolean;
  error?: string;
  kind: number;
  setting: number;
  tickAll: number;
  ticked: boolean[];
  fields: Record<string, string>;
  panels: Record<string, string> | PanelWrite[];
  errors?: string[];
  [key: string]: unknown;
}

export interface SaveState extends CalcInput {
  tickAll: number;
  name?: string;
}

// What Save writes: the project and, where the desktop writes them, its
// companions.
export interface SavedFile {
  ok: boolean;
  name?: string;
  error?: string;
  files?: Array<{ name: string; base64: string }>;
}

interface EmModule {
  cwrap(name: string, ret: string | null, args: string[]): (...a: unknown[]) => unknown;
  ccall(name: string, ret: string | null, args: string[], vals: unknown[]): unknown;
  _malloc?: unknown;
  [key: string]: unknown;
}

declare global {
  // eslint-disable-next-line no-var
  var createHonegumi: ((opts?: object) => Promise<EmModule>) | undefined;
  // The module's WebAssembly, gzip-compressed, base64 (the page's build puts
  // it there; absent, the module carries its own).
  // eslint-disable-next-line no-var
  var honegumiWasmGzip: string | undefined;
  // hq_forms() as the build read it from the same module, packed likewise.
  // eslint-disable-next-line no-var
  var honegumiFormsGzip: string | undefined;
}

async function inflate(base64: string): Promise<ArrayBuffer> {
  const bin = atob(base64);
  const bytes = new Uint8Array(bin.length);
  for (let i = 0; i < bin.length; ++i) bytes[i] = bin.charCodeAt(i);
  const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"));
  return new Response(stream).arrayBuffer();
}

export class Engine {
  private readonly m: EmModule;
  private readonly fns = new Map<string, (...a: unknown[]) => unknown>();
  private readonly packedForms: Forms | null;

  constructor(m: EmModule, packedForms: Forms | null = null) {
    this.m = m;
    this.packedForms = packedForms;
  }

  static async load(): Promise<Engine> {
    const factory = globalThis.createHonegumi;
    if (!factory) throw new Error("計算モジュールが読み込まれていません.");
    const packed = globalThis.honegumiWasmGzip;
    if (packed && typeof DecompressionStream === "undefined")
      throw new Error("このブラウザーでは計算モジュールを展開できません. 新しい版のブラウザーで開いてください.");
    const formsText = globalThis.honegumiFormsGzip
      ? inflate(globalThis.honegumiFormsGzip).then((b) => new TextDecoder().decode(b))
      : Promise.resolve(null);
    const wasmBinary = packed ? await inflate(packed) : undefined;
    performance.mark("honegumi-inflated");
    const module = await factory(wasmBinary ? { wasmBinary } : {});
    const text = await formsText;
    const engine = new Engine(module, text ? (JSON.parse(text) as Forms) : null);
    performance.mark("honegumi-module-ready");
    return engine;
  }

  // Whether the module exports a function (the views and the report are
  // offered only when it does).
  has(name: string): boolean {
    return typeof this.m["_" + name] === "function";
  }

  private fn(name: string, args: string[]): (...a: unknown[]) => unknown {
    let f = this.fns.get(name);
    if (!f) {
      f = this.m.cwrap(name, "string", args);
      this.fns.set(name, f);
    }
    return f;
  }

  private json<T>(name: string, args: string[], ...vals: unknown[]): T {
    return JSON.parse(this.fn(name, args)(...vals) as string) as T;
  }

  version(): string {
    return this.fn("hq_version", [])() as string;
  }
  // The tabs' forms: as the build packed them, else made by the module now.
  forms(): Forms {
    return this.packedForms ?? this.formsOfModule();
  }
  formsOfModule(): Forms {
    return this.json<Forms>("hq_forms", []);
  }
  calculate(input: CalcInput): CalcOutput {
    return this.json<CalcOutput>("hq_calculate", ["string"], JSON.stringify(input));
  }
  open(name: string, base64: string): OpenResult {
    return this.json<OpenResult>("hq_open", ["string", "string"], name, base64);
  }
  save(state: SaveState): SavedFile {
    return this.json<SavedFile>("hq_save", ["string"], JSON.stringify(state));
  }
  // Hands a companion (".combo", ".design") to the module: the next Open of
  // its project reads it, as the desktop reads the one beside the file.
  openCompanion(name: string, base64: string): { ok: boolean; error?: string } {
    return this.json("hq_open_companion", ["string", "string"], name, base64);
  }
  // 新規作成 beyond the tab: the kind's combinations and member design back
  // to their defaults (a module without it keeps them).
  newProject(kind: number): void {
    if (this.has("hq_new")) this.fn("hq_new", ["number"])(kind);
  }
  // The views: a picture as SVG text.
  view(input: object, what: string): string {
    return this.fn("hq_view", ["string", "string"])(JSON.stringify(input), what) as string;
  }
  report(input: object): { pages: Array<{ svg: string }>; error?: string } {
    return this.json("hq_report", ["string"], JSON.stringify(input));
  }
}
