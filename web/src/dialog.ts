// The page's message boxes: modal dialogs in the manner of the window's
// (its title, an icon, the text, and OK), and the file-name question of
// Save As.

const TITLE = "骨組早見ＱＸ";

function box(kind: "error" | "info" | "warning", caption: string, text: string, input?: string): HTMLDialogElement {
  const d = document.createElement("dialog");
  d.className = "msgbox " + kind;
  d.setAttribute("aria-label", caption);
  if (kind !== "info") d.setAttribute("role", "alertdialog");
  const title = document.createElement("div");
  title.className = "msgtitle";
  title.textContent = caption;
  const body = document.createElement("div");
  body.className = "msgbody";
  const icon = document.createElement("div");
  icon.className = "msgicon";
  icon.setAttribute("aria-hidden", "true");
  icon.textContent = kind === "error" ? "×" : kind === "warning" ? "!" : "i";
  const msg = document.createElement("div");
  msg.className = "msgtext";
  msg.textContent = text;
  body.append(icon, msg);
  const buttons = document.createElement("form");
  buttons.method = "dialog";
  buttons.className = "msgbuttons";
  if (input !== undefined) {
    const field = document.createElement("input");
    field.type = "text";
    field.className = "msginput";
    field.value = input;
    field.setAttribute("aria-label", text);
    msg.appendChild(document.createElement("br"));
    msg.appendChild(field);
    const cancel = document.createElement("button");
    cancel.value = "cancel";
    cancel.textContent = "キャンセル";
    buttons.append(okButton(), cancel);
  } else {
    buttons.append(okButton());
  }
  d.append(title, body, buttons);
  document.body.appendChild(d);
  return d;
}

function okButton(): HTMLButtonElement {
  const ok = document.createElement("button");
  ok.value = "ok";
  ok.textContent = "OK";
  ok.className = "msgok";
  return ok;
}

function run(d: HTMLDialogElement): Promise<string> {
  return new Promise((resolve) => {
    d.addEventListener("close", () => {
      const v = d.returnValue;
      d.remove();
      resolve(v);
    });
    d.showModal();
    (d.querySelector(".msginput") as HTMLInputElement | null)?.select();
  });
}

// The window's error box: the program's title and the text.
export function errorBox(text: string): Promise<void> {
  return run(box("error", TITLE, text)).then(() => undefined);
}

export function infoBox(caption: string, text: string): Promise<void> {
  return run(box("info", caption, text)).then(() => undefined);
}

// The window's question before unsaved inputs are set aside.
export type SaveAnswer = "save" | "discard" | "cancel";
export async function askToSave(detail: string): Promise<SaveAnswer> {
  const d = box("warning", TITLE, "変更を保存しますか?\n" + detail);
  const buttons = d.querySelector(".msgbuttons") as HTMLFormElement;
  buttons.textContent = "";
  const make = (value: SaveAnswer, text: string) => {
    const b = document.createElement("button");
    b.value = value;
    b.textContent = text;
    b.className = "ask-" + value;
    buttons.appendChild(b);
    return b;
  };
  const save = make("save", "保存(S)");
  make("discard", "保存しない(N)");
  make("cancel", "キャンセル");
  d.addEventListener("cancel", () => (d.returnValue = "cancel"));
  const answer = run(d);
  save.focus();
  const v = await answer;
  return v === "save" || v === "discard" ? v : "cancel";
}

// Asks for a text; null when cancelled.
export async function askText(caption: string, prompt: string, initial: string): Promise<string | null> {
  const d = box("info", caption, prompt, initial);
  const field = d.querySelector(".msginput") as HTMLInputElement;
  const answer = await run(d);
  return answer === "ok" ? field.value : null;
}
