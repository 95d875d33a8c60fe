// Copies as the window does: a result panel's text from its context menu
// ("コピー(C)"), and a sketch's picture by the click or double click its row
// names, as a PNG of the picture's pixels.

export async function copyText(text: string): Promise<void> {
  try {
    await navigator.clipboard.writeText(text);
  } catch {
    // The browser refused the clipboard (no permission): nothing copied, as
    // when the window's clipboard is not there.
  }
}

export async function copySketch(svg: SVGSVGElement): Promise<void> {
  const w = Number(svg.getAttribute("width")) || svg.clientWidth;
  const h = Number(svg.getAttribute("height")) || svg.clientHeight;
  const url = URL.createObjectURL(new Blob([new XMLSerializer().serializeToString(svg)], { type: "image/svg+xml" }));
  try {
    const img = new Image();
    img.src = url;
    await img.decode();
    const canvas = document.createElement("canvas");
    canvas.width = w;
    canvas.height = h;
    canvas.getContext("2d")?.drawImage(img, 0, 0);
    const png = await new Promise<Blob | null>((r) => canvas.toBlob(r, "image/png"));
    if (png) await navigator.clipboard.write([new ClipboardItem({ "image/png": png })]);
  } catch {
    // As above: no clipboard, nothing copied.
  } finally {
    URL.revokeObjectURL(url);
  }
}

// The panels' context menu: one item, コピー(C), greyed while the panel is
// empty.
let menu: HTMLDivElement | null = null;
export function panelMenu(e: MouseEvent, panel: HTMLElement): void {
  e.preventDefault();
  menu?.remove();
  menu = document.createElement("div");
  menu.className = "menu contextmenu";
  menu.setAttribute("role", "menu");
  const item = document.createElement("button");
  item.type = "button";
  item.className = "mitem";
  item.setAttribute("role", "menuitem");
  item.textContent = "コピー(C)";
  const text = panel.textContent ?? "";
  item.disabled = text === "";
  item.addEventListener("click", () => {
    void copyText(text);
    close();
  });
  menu.appendChild(item);
  menu.style.left = e.clientX + "px";
  menu.style.top = e.clientY + "px";
  document.body.appendChild(menu);
  item.focus();
  const close = () => {
    menu?.remove();
    menu = null;
    document.removeEventListener("mousedown", away, true);
    document.removeEventListener("keydown", key, true);
  };
  const away = (ev: Event) => {
    if (!menu?.contains(ev.target as Node)) close();
  };
  const key = (ev: KeyboardEvent) => {
    if (ev.key === "Escape") close();
    else if (ev.key.toLowerCase() === "c" && !item.disabled) item.click();
  };
  document.addEventListener("mousedown", away, true);
  document.addEventListener("keydown", key, true);
}
