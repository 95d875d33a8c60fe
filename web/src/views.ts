// The 表示 menu's views: the module's pictures of the active tab's last
// calculation (or opened project) as SVG in a window of the page, as the
// desktop's diagram, combination and design windows show them:
//   応力図   the stress diagrams, M, Q or N, every case or one alone, or the
//            deflected shapes (変形) under Young's modulus E
//   検算     the stiffness check of `honegumi check`
//   荷重組合せ, 断面検定   the tables of `honegumi combos` and `honegumi design`
// Offered only when the module has them.

import type { App } from "./main";
import type { Menu } from "./menu";
import { errorBox } from "./dialog";

// Young's modulus of the displacements (N/mm²), as the diagram window keeps
// it for the drift list of the report too; kept by the browser between
// visits.
const YOUNG_KEY = "honegumi.young";
const STEEL_YOUNG = 205000;
const MIN_YOUNG = 1;
const MAX_YOUNG = 1e7;

export function currentYoung(): number {
  let stored: string | null = null;
  try {
    stored = localStorage.getItem(YOUNG_KEY);
  } catch {
    stored = null; // file:// pages may have no storage
  }
  const e = stored === null ? NaN : Number(stored);
  return Number.isFinite(e) && e >= MIN_YOUNG && e <= MAX_YOUNG ? e : STEEL_YOUNG;
}

function storeYoung(e: number): void {
  try {
    localStorage.setItem(YOUNG_KEY, String(e));
  } catch {
    // nothing kept: the value holds for this visit
  }
}

type What = "forces" | "deflection" | "check" | "combos" | "design";

interface ViewState {
  what: What;
  quantity: "M" | "Q" | "N";
  onlyCase: number; // 0: every case
  combination: number; // 0: each case; n: the n-th load combination
}

const VIEWS: Array<[string, What]> = [
  ["応力図(D)", "forces"],
  ["変形", "deflection"],
  ["検算", "check"],
  ["荷重組合せ(K)...", "combos"],
  ["断面検定(E)...", "design"],
];

export function addViewEntries(app: App, menu: Menu): void {
  if (!app.engine.has("hq_view")) return;
  for (const [text, what] of VIEWS)
    menu.add(text, () => void showView(app, what, text), what === "forces" ? "Ctrl+D" : "", "view-" + what);
  document.addEventListener("keydown", (e) => {
    if ((e.ctrlKey || e.metaKey) && e.key.toLowerCase() === "d" && !document.querySelector("dialog[open]")) {
      e.preventDefault();
      void showView(app, "forces", VIEWS[0][0]);
    }
  });
}

// The picture of a view for the active tab, with the options the page's
// window gives; throws the module's failure.
export function viewPicture(app: App, state: ViewState): string {
  const input = app.lastInput[app.active.kind];
  if (!input) throw new Error("計算を実行してください.");
  return app.engine.view(
    { ...input, young: currentYoung(), quantity: state.quantity, case: state.onlyCase, combination: state.combination },
    state.what,
  );
}

function button(text: string, pressed: boolean, run: () => void): HTMLButtonElement {
  const b = document.createElement("button");
  b.type = "button";
  b.textContent = text;
  b.setAttribute("aria-pressed", pressed ? "true" : "false");
  b.addEventListener("click", run);
  return b;
}

async function showView(app: App, what: What, caption: string): Promise<void> {
  if (!app.lastInput[app.active.kind]) {
    await errorBox("計算を実行してください.");
    return;
  }
  const state: ViewState = { what, quantity: "M", onlyCase: 0, combination: 0 };
  const d = document.createElement("dialog");
  d.className = "viewwin";
  d.id = "view-window";
  const name = caption.replace(/\(.\)|\.\.\./g, "");
  d.setAttribute("aria-label", name);
  const title = document.createElement("div");
  title.className = "msgtitle";
  title.textContent = name;
  const bar = document.createElement("div");
  bar.className = "viewbar";
  const body = document.createElement("div");
  body.className = "viewbody";
  body.setAttribute("role", "img");
  const notes = document.createElement("div");
  notes.className = "viewnotes";
  notes.setAttribute("role", "status");

  const redraw = (): void => {
    let svg: string;
    try {
      svg = viewPicture(app, state);
    } catch (e) {
      void errorBox(String((e as Error).message ?? e));
      return;
    }
    body.innerHTML = svg;
    const picture = state.what === "forces" || state.what === "deflection";
    body.classList.toggle("picture", picture);
    // The window's lines under its picture: what it shows and the check.
    notes.hidden = !picture;
    if (picture) {
      const input = app.lastInput[app.active.kind];
      notes.textContent = app.engine.view(
        {
          ...input,
          young: currentYoung(),
          quantity: state.quantity,
          combination: state.combination,
          deformed: state.what === "deflection",
        },
        "notes",
      );
    }
    body.setAttribute(
      "aria-label",
      state.what === "forces" ? `応力図 ${state.quantity}` : state.what === "deflection" ? "変形" : name,
    );
    for (const b of bar.querySelectorAll<HTMLButtonElement>("button[data-q]"))
      b.setAttribute("aria-pressed", String(b.dataset.q === (state.what === "deflection" ? "D" : state.quantity)));
    caseBox.disabled = state.what === "deflection" || state.combination > 0;
  };

  // The diagram window's choices: the quantity or the deflected shapes,
  // one case or all, and E.
  const caseBox = document.createElement("select");
  caseBox.setAttribute("aria-label", "荷重ケース");
  if (what === "forces" || what === "deflection") {
    // The diagram window's buttons, without their access keys.
    for (const [q, text] of [
      ["M", "M 曲げモーメント"],
      ["Q", "Q せん断力"],
      ["N", "N 軸力"],
      ["D", "変形"],
    ] as const) {
      const b = button(text, false, () => {
        if (q === "D") state.what = "deflection";
        else {
          state.what = "forces";
          state.quantity = q;
        }
        redraw();
      });
      b.dataset.q = q;
      bar.appendChild(b);
    }
    caseBox.append(new Option("全ケース", "0"));
    for (let n = 1; n <= 6; ++n) caseBox.append(new Option(`ケース ${n}`, String(n)));
    caseBox.addEventListener("change", () => {
      state.onlyCase = Number(caseBox.value);
      redraw();
    });
    // The window's list: each case, or one load combination's sum.
    const comboBox = document.createElement("select");
    comboBox.setAttribute("aria-label", "荷重組合せ");
    comboBox.append(new Option("荷重ごと", "0"));
    try {
      const input = app.lastInput[app.active.kind];
      const names = JSON.parse(app.engine.view({ ...input }, "combinationNames")) as string[];
      names.forEach((n, i) => comboBox.append(new Option("組合せ: " + n, String(i + 1))));
    } catch {
      // no list: each case only
    }
    comboBox.addEventListener("change", () => {
      state.combination = Number(comboBox.value);
      redraw();
    });
    bar.append(comboBox, caseBox);
  }
  if (what !== "combos") {
    // The diagram window's field and its messages.
    const label = document.createElement("label");
    label.textContent = "ヤング係数 E ";
    const young = document.createElement("input");
    young.type = "text";
    young.size = 9;
    young.value = String(currentYoung());
    young.setAttribute("aria-label", "ヤング係数 E (N/mm²)");
    young.addEventListener("change", () => {
      const text = young.value.trim();
      const e = text === "" ? NaN : Number(text);
      if (!(Number.isFinite(e) && e >= MIN_YOUNG && e <= MAX_YOUNG)) {
        young.value = String(currentYoung());
        void errorBox(
          text === ""
            ? "ヤング係数 E を入力してください."
            : `'${text}' はヤング係数 E として使えません. ${MIN_YOUNG} から ${MAX_YOUNG} N/mm² の数値を入力してください.`,
        );
        return;
      }
      storeYoung(e);
      redraw();
    });
    label.append(young, " N/mm²");
    bar.appendChild(label);
  }

  const f = document.createElement("form");
  f.method = "dialog";
  f.className = "msgbuttons";
  const ok = document.createElement("button");
  ok.textContent = "閉じる";
  ok.className = "msgok";
  f.appendChild(ok);
  d.append(title);
  if (bar.childElementCount) d.append(bar);
  d.append(body, notes, f);
  d.addEventListener("close", () => d.remove());
  document.body.appendChild(d);
  redraw();
  d.showModal();
}

// The views' own look: the diagram pictures fit the window, the text
// views keep their size and scroll.
const style = document.createElement("style");
style.textContent = `
.viewbar { display: flex; gap: 4px; align-items: center; padding: 4px 6px 0; }
.viewbar button { min-width: 36px; height: 22px; }
.viewbar button[aria-pressed="true"] { background: #cde3f7; border-color: #308cc6; }
.viewbar label { margin-left: 8px; }
.viewbody.picture svg { display: block; width: auto; height: min(68vh, 1500px); max-width: 88vw; }
.viewnotes { white-space: pre-wrap; margin: 0 6px; max-width: 88vw; max-height: 12vh; overflow: auto; }
`;
document.head.appendChild(style);
