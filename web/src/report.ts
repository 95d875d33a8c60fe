// The report (ファイル → レポート): the module's A4 pages as SVG in the
// page's print view, printed (or saved as PDF) by the browser. Offered only
// when the module has it.

import type { App } from "./main";
import type { Menu } from "./menu";
import { errorBox } from "./dialog";

export function addReportEntry(app: App, menu: Menu): void {
  if (!app.engine.has("hq_report")) return;
  menu.separator();
  menu.add("レポート(R)", () => void showReport(app), "Ctrl+P");
}

async function showReport(app: App): Promise<void> {
  let pages: Array<{ svg: string }>;
  try {
    const r = app.engine.report(app.input());
    if (r.error) {
      await errorBox(r.error);
      return;
    }
    pages = r.pages;
  } catch (e) {
    await errorBox(String((e as Error).message ?? e));
    return;
  }
  const view = document.createElement("div");
  view.id = "printview";
  const bar = document.createElement("div");
  bar.className = "printbar";
  const print = document.createElement("button");
  print.textContent = "印刷";
  print.addEventListener("click", () => window.print());
  const close = document.createElement("button");
  close.textContent = "閉じる";
  close.addEventListener("click", () => {
    view.remove();
    document.body.classList.remove("printing");
  });
  bar.append(print, close);
  view.appendChild(bar);
  for (const p of pages) {
    const page = document.createElement("div");
    page.className = "a4";
    page.innerHTML = p.svg;
    view.appendChild(page);
  }
  document.body.appendChild(view);
  document.body.classList.add("printing");
}
