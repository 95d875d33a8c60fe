// The report (ファイル → レポート): the module's A4 pages as SVG in the
// page's print view, one page a sheet, printed (or saved as PDF) by the
// browser with no margins of its own, so that every line lands at the
// millimetres of the desktop's PDF. The view's boxes add the pages the
// desktop's report dialog adds: the stress diagrams with the drift list,
// the load combinations and the member design. Offered only when the module
// has it.

import type { App } from "./main";
import type { Menu } from "./menu";
import { errorBox } from "./dialog";
import { currentYoung } from "./views";

export interface ReportOptions {
  diagrams: boolean; // 応力図を印刷
  combinations: boolean; // 荷重組合せを印刷
  designPages: boolean; // 断面検定を印刷
}

const chosen: ReportOptions = { diagrams: false, combinations: false, designPages: false };

export function addReportEntry(app: App, menu: Menu): void {
  if (!app.engine.has("hq_report")) return;
  menu.separator();
  menu.add("レポート(R)", () => void showReport(app), "Ctrl+P", "report");
  document.addEventListener("keydown", (e) => {
    if ((e.ctrlKey || e.metaKey) && e.key.toLowerCase() === "p" && !document.querySelector("dialog[open]")) {
      e.preventDefault();
      void showReport(app);
    }
  });
}

// The pages of the active tab's report; throws the module's failure.
export function reportPages(app: App, options: ReportOptions): string[] {
  const r = app.engine.report({ ...app.input(), young: currentYoung(), ...options });
  if (r.error) throw new Error(r.error);
  return r.pages.map((p) => p.svg);
}

function fill(view: HTMLElement, pages: string[]): void {
  for (const old of view.querySelectorAll(".a4")) old.remove();
  pages.forEach((svg, i) => {
    const page = document.createElement("div");
    page.className = "a4";
    page.setAttribute("role", "img");
    page.setAttribute("aria-label", `${i + 1} ページ`);
    page.innerHTML = svg;
    view.appendChild(page);
  });
}

export async function showReport(app: App): Promise<void> {
  let pages: string[];
  try {
    pages = reportPages(app, chosen);
  } catch (e) {
    await errorBox(String((e as Error).message ?? e));
    return;
  }
  document.getElementById("printview")?.remove();
  const view = document.createElement("div");
  view.id = "printview";
  view.setAttribute("role", "dialog");
  view.setAttribute("aria-label", "レポート");
  const bar = document.createElement("div");
  bar.className = "printbar";
  const print = document.createElement("button");
  print.textContent = "印刷";
  print.addEventListener("click", () => window.print());
  const close = document.createElement("button");
  close.textContent = "閉じる";
  const finish = (): void => {
    view.remove();
    document.body.classList.remove("printing");
    document.removeEventListener("keydown", onKey);
  };
  const onKey = (e: KeyboardEvent): void => {
    if (e.key === "Escape") finish();
  };
  close.addEventListener("click", finish);
  document.addEventListener("keydown", onKey);
  bar.append(print, close);
  for (const [key, text] of [
    ["diagrams", "応力図を印刷"],
    ["combinations", "荷重組合せを印刷"],
    ["designPages", "断面検定を印刷"],
  ] as Array<[keyof ReportOptions, string]>) {
    const label = document.createElement("label");
    const box = document.createElement("input");
    box.type = "checkbox";
    box.checked = chosen[key];
    box.addEventListener("change", () => {
      chosen[key] = box.checked;
      try {
        fill(view, reportPages(app, chosen));
      } catch (e) {
        void errorBox(String((e as Error).message ?? e));
      }
    });
    label.append(box, text);
    bar.appendChild(label);
  }
  view.appendChild(bar);
  fill(view, pages);
  document.body.appendChild(view);
  document.body.classList.add("printing");
  print.focus();
}

// The sheets on paper: no margins, one page a sheet, nothing after the last.
const style = document.createElement("style");
style.textContent = `
.printbar label { display: flex; align-items: center; gap: 2px; margin-left: 8px; }
@media print {
  html, body { margin: 0 !important; padding: 0 !important; width: 210mm; }
  .a4 { width: 210mm; height: 297mm; margin: 0 !important; padding: 0; overflow: hidden; break-after: page; break-inside: avoid; }
  .a4:last-child { break-after: auto; }
  .a4 svg { display: block; width: 210mm; height: 297mm; }
}
`;
document.head.appendChild(style);
