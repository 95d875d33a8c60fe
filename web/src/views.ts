// The 表示 menu's views (応力図, 変形, 検算, 荷重組合せ, 断面検定): the module's
// pictures of the active tab's last calculation or opened project, as SVG in
// a window of the page. Offered only when the module has them.

import type { App } from "./main";
import type { Menu } from "./menu";
import { errorBox } from "./dialog";

const VIEWS: Array<[string, string]> = [
  ["応力図(D)", "forces"],
  ["変形", "deflection"],
  ["検算", "check"],
  ["荷重組合せ(K)...", "combos"],
  ["断面検定(E)...", "design"],
];

export function addViewEntries(app: App, menu: Menu): void {
  if (!app.engine.has("hq_view")) return;
  for (const [text, what] of VIEWS) menu.add(text, () => void showView(app, what, text));
}

async function showView(app: App, what: string, caption: string): Promise<void> {
  const input = app.lastInput[app.active.kind];
  if (!input) {
    await errorBox("計算を実行してください.");
    return;
  }
  let svg: string;
  try {
    svg = app.engine.view(input, what);
  } catch (e) {
    await errorBox(String((e as Error).message ?? e));
    return;
  }
  const d = document.createElement("dialog");
  d.className = "viewwin";
  d.setAttribute("aria-label", caption);
  const title = document.createElement("div");
  title.className = "msgtitle";
  title.textContent = caption.replace(/\(.\)|\.\.\./g, "");
  const body = document.createElement("div");
  body.className = "viewbody";
  body.innerHTML = svg;
  const f = document.createElement("form");
  f.method = "dialog";
  f.className = "msgbuttons";
  const ok = document.createElement("button");
  ok.textContent = "閉じる";
  f.appendChild(ok);
  d.append(title, body, f);
  d.addEventListener("close", () => d.remove());
  document.body.appendChild(d);
  d.showModal();
}
