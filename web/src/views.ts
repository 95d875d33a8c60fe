// The 表示 menu's views of the active tab: 応力図 (M, Q, N, all cases or one),
// 変形, 検算, 荷重組合せ and 断面検定, each the module's SVG of the tab's last
// calculation or opened project, in a window of the page. Offered only when
// the module has them.

import type { App } from "./main";
import type { Menu } from "./menu";
import { errorBox } from "./dialog";

interface ViewKind {
  menu: string;
  title: string;
  what: string;
  key?: string;
}

const VIEWS: ViewKind[] = [
  { menu: "応力図(D)", title: "応力図", what: "forces", key: "Ctrl+D" },
  { menu: "変形", title: "変形", what: "deflection" },
  { menu: "検算", title: "検算", what: "check" },
  { menu: "荷重組合せ(K)...", title: "荷重組合せ", what: "combos" },
  { menu: "断面検定(E)...", title: "断面検定", what: "design" },
];

const QUANTITIES: Array<[string, string]> = [
  ["M", "曲げモーメント M"],
  ["Q", "せん断力 Q"],
  ["N", "軸力 N"],
];

export function addViewEntries(app: App, menu: Menu): void {
  if (!app.engine.has("hq_view")) return;
  for (const v of VIEWS) menu.add(v.menu, () => void showView(app, v), v.key ?? "", "view-" + v.what);
  document.addEventListener("keydown", (e) => {
    if ((e.ctrlKey || e.metaKey) && e.key.toLowerCase() === "d" && !document.querySelector("dialog[open]")) {
      e.preventDefault();
      void showView(app, VIEWS[0]);
    }
  });
}

function select(label: string, options: Array<[string, string]>): HTMLSelectElement {
  const s = document.createElement("select");
  s.setAttribute("aria-label", label);
  for (const [value, text] of options) {
    const o = document.createElement("option");
    o.value = value;
    o.textContent = text;
    s.appendChild(o);
  }
  return s;
}

// A picture larger than the window is shown smaller, whole.
function fit(svg: SVGSVGElement | null): void {
  if (!svg) return;
  const w = Number(svg.getAttribute("width"));
  const h = Number(svg.getAttribute("height"));
  if (!(w > 0 && h > 0)) return;
  const scale = Math.min(1, (window.innerWidth * 0.9 - 24) / w, (window.innerHeight * 0.9 - 120) / h);
  if (scale >= 1) return;
  svg.setAttribute("width", String(Math.floor(w * scale)));
  svg.setAttribute("height", String(Math.floor(h * scale)));
}

async function showView(app: App, view: ViewKind): Promise<void> {
  const d = document.createElement("dialog");
  d.className = "viewwin";
  d.id = "view-window";
  d.setAttribute("aria-label", view.title);
  const title = document.createElement("div");
  title.className = "msgtitle";
  title.textContent = `${view.title} - ${app.active.form.caption}`;
  const bar = document.createElement("div");
  bar.className = "viewbar";
  const body = document.createElement("div");
  body.className = "viewbody";
  let quantity: HTMLSelectElement | null = null;
  let only: HTMLSelectElement | null = null;
  if (view.what === "forces") {
    quantity = select("応力", QUANTITIES);
    only = select("荷重ケース", [["0", "全ケース"], ...[1, 2, 3, 4, 5, 6].map((c): [string, string] => [String(c), `ケース${c}`])]);
    bar.append(quantity, only);
  }
  const draw = (): boolean => {
    const input = {
      ...(app.lastInput[app.active.kind] ?? app.input()),
      quantity: quantity?.value ?? "M",
      case: Number(only?.value ?? 0),
    };
    try {
      body.innerHTML = app.engine.view(input, view.what);
      if (view.what === "forces" || view.what === "deflection") fit(body.querySelector("svg"));
      return true;
    } catch (e) {
      void errorBox(String((e as Error).message ?? e));
      return false;
    }
  };
  quantity?.addEventListener("change", draw);
  only?.addEventListener("change", draw);
  if (!draw()) return;
  const f = document.createElement("form");
  f.method = "dialog";
  f.className = "msgbuttons";
  const ok = document.createElement("button");
  ok.textContent = "閉じる";
  ok.className = "msgok";
  f.appendChild(ok);
  d.append(title, bar, body, f);
  d.addEventListener("close", () => d.remove());
  document.body.appendChild(d);
  d.showModal();
}
