// The window's tool bar of menu buttons (ファイル, ヘルプ, 表示) and their
// drop-down menus.

export class Menu {
  readonly el: HTMLDivElement;
  constructor() {
    this.el = document.createElement("div");
    this.el.className = "menu";
    this.el.setAttribute("role", "menu");
    this.el.hidden = true;
    this.el.addEventListener("keydown", (e) => {
      if (e.key !== "ArrowDown" && e.key !== "ArrowUp") return;
      e.preventDefault();
      const items = [...this.el.querySelectorAll<HTMLButtonElement>(".mitem")];
      const at = items.indexOf(document.activeElement as HTMLButtonElement);
      const next = (at + (e.key === "ArrowDown" ? 1 : items.length - 1)) % items.length;
      items[next]?.focus();
    });
  }
  get empty(): boolean {
    return !this.el.querySelector(".mitem");
  }
  add(text: string, run: () => void, shortcut = "", id = ""): HTMLButtonElement {
    const b = document.createElement("button");
    b.type = "button";
    b.className = "mitem";
    b.setAttribute("role", "menuitem");
    if (id) b.id = id;
    const t = document.createElement("span");
    t.textContent = text;
    const k = document.createElement("span");
    k.className = "mkey";
    k.textContent = shortcut;
    b.append(t, k);
    b.addEventListener("click", () => {
      closeMenus();
      run();
    });
    this.el.appendChild(b);
    return b;
  }
  separator(): void {
    const s = document.createElement("div");
    s.className = "msep";
    this.el.appendChild(s);
  }
}

const open: Menu[] = [];
function closeMenus(): void {
  for (const m of open.splice(0)) m.el.hidden = true;
}
document.addEventListener("mousedown", (e) => {
  if (!(e.target as HTMLElement).closest?.(".menu, .toolbutton")) closeMenus();
});
document.addEventListener("keydown", (e) => {
  if (e.key === "Escape") closeMenus();
});

export class MenuBar {
  readonly el: HTMLDivElement;
  constructor() {
    this.el = document.createElement("div");
    this.el.id = "CoolBar1";
    this.el.setAttribute("role", "menubar");
  }
  addButton(id: string, text: string, menu: Menu): HTMLButtonElement {
    const b = document.createElement("button");
    b.type = "button";
    b.id = id;
    b.className = "toolbutton";
    b.textContent = text;
    b.setAttribute("aria-haspopup", "menu");
    // "ファイル(F)": Alt+F opens it, as in the window.
    const key = /\((\w)\)$/.exec(text);
    if (key) b.accessKey = key[1].toLowerCase();
    b.addEventListener("click", () => {
      const wasOpen = !menu.el.hidden;
      closeMenus();
      if (wasOpen || menu.empty) return;
      menu.el.style.left = b.offsetLeft + "px";
      menu.el.hidden = false;
      open.push(menu);
      (menu.el.querySelector(".mitem") as HTMLButtonElement | null)?.focus();
    });
    this.el.append(b, menu.el);
    return b;
  }
  addSeparator(): void {
    const s = document.createElement("div");
    s.className = "toolsep";
    this.el.appendChild(s);
  }
}
