// The report (ファイル → レポート): the module's A4 pages as SVG in the
// page's print view, at the millimetres of the desktop's PDF; the browser
// prints them or saves them as PDF (A4, no margins). The pages that the
// desktop's output dialog adds are chosen by the boxes above the pages.
// Offered only when the module has it.

import type { App } from "./main";
import type { Menu } from "./menu";
import { errorBox } from "./dialog";

const OPTIONS: Array<[string, string]> = [
  ["diagrams", "応力図を印刷"],
  ["combinations", "荷重組合せを印刷"],
  ["designPages", "断面検定を印刷"],
];

export function addReportEntry(app: App, menu: Menu): void {
  if (!app.engine.has("hq_report")) return;
  menu.separator();
  menu.add("レポート(R)", () => void showReport(app), "Ctrl+P", "report");
  document.addEventListener("keydown", (e) => {
    if ((e.ctrlKey || e.metaKey) && e.key.toLowerCase() === "p" && !document.getElementById("printview")) {
      e.preventDefault();
      void showReport(app);
    }
  });
}

async function showReport(app: App): Promise<void> {
  const chosen: Record<string, boolean> = { diagrams: false, combinations: false, designPages: false };
  const view = document.createElement("div");
  view.id = "printview";
  view.setAttribute("role", "document");
  view.setAttribute("aria-label", "レポート");
  const bar = document.createElement("div");
  bar.className = "printbar";
  const pages = document.createElement("div");
  pages.className = "pages";
  const render = (): boolean => {
    let r: { pages: Array<{ svg: string }>; error?: string };
    try {
      r = app.engine.report({ ...app.input(), ...chosen });
    } catch (e) {
      void errorBox(String((e as Error).message ?? e));
      return false;
    }
    if (r.error) {
      void errorBox(r.error);
      return false;
    }
    pages.textContent = "";
    for (const p of r.pages) {
      const page = document.createElement("div");
      page.className = "a4";
      page.innerHTML = p.svg;
      pages.appendChild(page);
    }
    return true;
  };
  for (const [key, text] of OPTIONS) {
    const l = document.createElement("label");
    const b = document.createElement("input");
    b.type = "checkbox";
    b.addEventListener("change", () => {
      chosen[key] = b.checked;
      render();
    });
    l.append(b, text);
    bar.appendChild(l);
  }
  const print = document.createElement("button");
  print.textContent = "印刷";
  print.addEventListener("click", () => window.print());
  const close = document.createElement("button");
  close.textContent = "閉じる";
  const closeView = () => {
    view.remove();
    document.body.classList.remove("printing");
    document.removeEventListener("keydown", onKey);
  };
  const onKey = (e: KeyboardEvent) => {
    if (e.key === "Escape") closeView();
  };
  close.addEventListener("click", closeView);
  bar.append(print, close);
  if (!render()) return;
  view.append(bar, pages);
  document.body.appendChild(view);
  document.body.classList.add("printing");
  document.addEventListener("keydown", onKey);
}
